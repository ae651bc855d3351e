#pragma once
// What a student chooses for the analysis of the results, and the details of the work: both are kept in
// the document after the measurement sheet, and both are plain data here, read from typed texts by the
// same rules wherever they come from (the document, the department profile).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheets {

// The quantities of the friction formula x = (1/a)·ln((R·l2·D2 + H·l1·D1)/(R·l2·D2 − H·l1·D1)), in the
// order the analysis lists their contributions to the instrument error.
enum class Quantity { D1, D2, L1, L2, H, R, A };
inline constexpr int kQuantityCount = 7;
// Their names as the sheet's headings, the document's keys ("Погрешность D1") and the JSON write them.
inline constexpr std::array<std::string_view, kQuantityCount> kQuantityNames{"D1", "D2", "l1", "l2",
                                                                             "H",  "R",  "a"};

// The quantity (its index in kQuantityNames) a name names, letter case as there; nothing for another name.
inline std::optional<int> quantityNamed(std::string_view name)
{
    for (int q = 0; q < kQuantityCount; ++q)
        if (kQuantityNames[static_cast<std::size_t>(q)] == name)
            return q;
    return std::nullopt;
}

// A number as a student or an administrator types it, with a decimal comma or a point; nothing for a
// text that is not a number either way.
std::optional<double> readTypedNumber(std::string_view text);
// A limit of error as typed: a finite number not below 0 ("-0" gives 0), or nothing.
std::optional<double> readLimitOfError(std::string_view text);

struct AnalysisChoices {
    // The confidence level P: 0.90, 0.95 or 0.99; unset means the department's default, else 0.95.
    std::optional<double> confidence;
    // The limit of error of each quantity (D1 and D2 in reading units); unset means exact.
    std::array<std::optional<double>, kQuantityCount> instrumentError{};
    // Experiments left out of the analysis, as sheet rows 1-20, ascending, each once. The measurement
    // sheet itself keeps them.
    std::vector<int> excludedRows;

    bool operator==(const AnalysisChoices &) const = default;
};

// Who did the work: shown on the report and kept in the document; empty texts are not set.
struct WorkDetails {
    std::string student;
    std::string group;
    std::string teacher;
    std::string date; // the date of the experiment, as typed
    std::string variant;
    std::string recordBook; // the student's record-book number, an identity a gradebook matches by
    std::string email;      // the student's e-mail, the identity most gradebooks match by
    std::string reportDate; // when the work was last saved or reported: "2026-12-26 09:30:00", local time

    bool operator==(const WorkDetails &) const = default;
};

} // namespace sheets
