#pragma once
// A small writer of one-line JSON: objects, arrays, strings, numbers, booleans and null, commas placed
// by the writer. Numbers are written in the shortest form that reads back as the same double; a value
// that JSON cannot hold (infinite, not a number) is written as null. Strings are escaped as JSON asks;
// UTF-8 passes through and a byte that is not part of valid UTF-8 becomes U+FFFD, so the output is
// always valid JSON whatever a file name holds.
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The length of the valid UTF-8 sequence at the start of s (not empty), or 0 when it is not one.
std::size_t utf8Length(std::string_view s);

class JsonWriter {
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    JsonWriter &key(std::string_view name); // inside an object, before each value
    JsonWriter &value(std::string_view text);
    JsonWriter &value(const char *text) { return value(std::string_view(text)); }
    JsonWriter &value(double number);
    JsonWriter &value(int number);
    JsonWriter &value(bool flag);
    JsonWriter &null();

    const std::string &text() const { return m_text; }

private:
    void separate();
    void writeString(std::string_view text);

    std::string m_text;
    std::vector<bool> m_first; // per open container: nothing written in it yet
    bool m_afterKey = false;
};

} // namespace cli
