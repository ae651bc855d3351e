#pragma once
// What the CLI's tests share: documents made from their readings, and a folder of their own that
// goes when the test ends.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cli_test {

// The readings D1, D2 of both series, ten each, dry first, as typed.
struct Readings {
    std::array<std::string, 10> dryD1, dryD2, wetD1, wetD2;
    // The constants l1, l2, H, R, a of each series' first row.
    std::string dryConstants = "0.5;0.4;0.2;0.15;3.14", wetConstants = dryConstants;
};

// The readings of the lab manual's worked example.
inline Readings workedReadings()
{
    return {{"12", "11", "10", "9", "12", "10", "11", "9", "10", "12"},
            {"40", "37", "33", "31", "39", "34", "36", "30", "33.5", "41"},
            {"10", "9", "11", "10", "12", "9", "11", "10", "12", "10"},
            {"55", "50", "60", "54", "66", "48", "61", "56", "65", "53"}};
}

// Readings of a work of its own, D2 other than the worked example's; two seeds give two works whose
// series share no readings.
inline Readings ownReadings(int seed)
{
    Readings r = workedReadings();
    for (std::size_t k = 0; k < 10; ++k) {
        const int step = 30 + static_cast<int>(k * 3 + k * k % 4) + seed;
        r.dryD2[k] = std::to_string(step);
        r.wetD2[k] = std::to_string(step + 20);
    }
    return r;
}

// A measurement document holding the readings, the saved results left empty; the student's name
// recorded after the sheet unless it is empty. A separator other than '.' replaces the point in
// every number.
inline std::string documentText(const Readings &r, const std::string &student = {}, char separator = '.')
{
    const auto number = [separator](std::string text) {
        for (char &c : text)
            if (c == '.')
                c = separator;
        return text;
    };
    std::string text = "\xEF\xBB\xBF"
                       "Количество опытов;Состояние ленты;      D1;      D2;       l1;      l2;      H;       R;       a;;\n";
    for (int series = 0; series < 2; ++series)
        for (std::size_t k = 0; k < 10; ++k) {
            const auto &d1 = series == 0 ? r.dryD1 : r.wetD1;
            const auto &d2 = series == 0 ? r.dryD2 : r.wetD2;
            text += "            " + std::to_string(k + 1) + ";";
            text += k == 4 ? (series == 0 ? "Сухая, чистая" : "Влажная, чистая") : "";
            text += ";" + number(d1[k]) + ";" + number(d2[k]) + ";";
            text += k == 0 ? number(series == 0 ? r.dryConstants : r.wetConstants) : ";;;;";
            text += ";;\n";
        }
    if (!student.empty())
        text += "Студент;" + student + "\n";
    return text;
}

// A folder of the test's own under the system's temporary folder, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "talviro-cli-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    std::string operator/(const std::string &name) const { return (m_path / name).string(); }

    // Writes a file below the folder, making the folders on its way.
    std::string write(const std::string &name, const std::string &text) const
    {
        const std::filesystem::path file = m_path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

private:
    std::filesystem::path m_path;
};

inline std::string fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace cli_test
