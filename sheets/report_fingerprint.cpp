/*
 * Feeds the sheet's cell texts and then the work details through one running hash, folds its 64
 * bits to 32 and prints them in hexadecimal, while the form check looks only at a text's shape and
 * computes no hash.
 */
#include "sheets/report_fingerprint.h"

#include <cstdint>

#include "sheets/measurement_sheet.h"

namespace sheets {

namespace {

// FNV-1a, 64 bits, over each text followed by a 0 byte so that "1" "23" and "12" "3" differ.
class Hash {
public:
    void add(std::string_view text)
    {
        for (char c : text)
            addByte(static_cast<unsigned char>(c));
        addByte(0);
    }
    std::uint64_t value() const { return m_hash; }

private:
    void addByte(unsigned char byte)
    {
        m_hash ^= byte;
        // Unsigned overflow wraps modulo 2^64, as the hash needs.
        m_hash *= 0x100000001B3ULL;
    }
    std::uint64_t m_hash = 0xCBF29CE484222325ULL;
};

} // namespace

std::string reportFingerprint(const TSheet &measurement, const WorkDetails &details)
{
    Hash hash;
    // Row 0 stays out; visiting cells in another order would change the fingerprint of an
    // unchanged sheet.
    for (int row = 1; row < kMeasurementRows; ++row)
        for (int column = 0; column < kMeasurementColumns; ++column)
            hash.add(measurement.cell(column, row));
    for (const std::string *text : {&details.student, &details.group, &details.teacher, &details.date, &details.variant})
        hash.add(*text);
    // The two halves folded into 32 bits: enough to tell one student's document from another's.
    const std::uint64_t full = hash.value();
    const auto folded = static_cast<std::uint32_t>(full ^ (full >> 32));
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // Highest digit first, from a shift of 28 down to 0: folded 0x2 gives "0000-0002".
    for (int k = 7; k >= 0; --k) {
        text += kDigits[(folded >> (4 * k)) & 0xF];
        if (k == 4)
            text += '-';
    }
    return text;
}

bool isReportFingerprint(std::string_view text)
{
    // The length is tested first, so text[4] exists when read.
    if (text.size() != 9 || text[4] != '-')
        return false;
    // Lowercase a-f is refused.
    for (std::size_t k = 0; k < text.size(); ++k)
        if (k != 4 && !((text[k] >= '0' && text[k] <= '9') || (text[k] >= 'A' && text[k] <= 'F')))
            return false;
    return true;
}

} // namespace sheets
