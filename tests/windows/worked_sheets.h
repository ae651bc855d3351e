#pragma once
// The two sheets of the laboratory's worked example, produced by the real calculations: readings typed
// into the measurement sheet, then the friction calculation and the processing as the two buttons run
// them.
#include <string>
#include <utility>

#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "sheets/processing.h"
#include "sheets/summary_sheet.h"

namespace worked {

inline std::string local(std::string text, char sep)
{
    for (char &c : text)
        if (c == '.')
            c = sep;
    return text;
}

// Keeps the four label texts as the processing window would show them.
class Labels : public sheets::ProcessingIO {
public:
    explicit Labels(std::string student) : m_student(std::move(student)) {}
    std::string studentText() const override { return m_student; }
    void setResultLabel(sheets::ResultLabel label, const std::string &text) override
    {
        m_texts[static_cast<int>(label)] = text;
    }
    const std::string &text(sheets::ResultLabel label) const { return m_texts[static_cast<int>(label)]; }

private:
    std::string m_student;
    std::string m_texts[4];
};

struct Sheets {
    sheets::TSheet measurement = sheets::makeMeasurementSheet();
    sheets::TSheet summary = sheets::makeSummarySheet();
    char sep;
    Labels labels;

    // typedRows: how many rows of readings are typed in (20: the whole example, 10: the dry block only).
    explicit Sheets(char separator, int typedRows = 20, const char *student = "2.3")
        : sep(separator), labels(local(student, separator))
    {
        static const char *const readings[20][2] = {
            {"12", "40"}, {"11", "37"}, {"10", "33"}, {"9", "31"},    {"12", "39"},
            {"10", "34"}, {"11", "36"}, {"9", "30"},  {"10", "33.5"}, {"12", "41"},
            {"10", "55"}, {"9", "50"},  {"11", "60"}, {"10", "54"},   {"12", "66"},
            {"9", "48"},  {"11", "61"}, {"10", "56"}, {"12", "65"},   {"10", "53"},
        };
        static const char *const constants[5] = {"0.5", "0.4", "0.2", "0.15", "3.14"};
        sheets::fillMeasurementHeadings(measurement);
        sheets::fillSummaryHeadings(summary);
        for (int r = 1; r <= typedRows; ++r) {
            measurement.setCell(sheets::mcol::D1, r, local(readings[r - 1][0], sep));
            measurement.setCell(sheets::mcol::D2, r, local(readings[r - 1][1], sep));
        }
        for (int first : {1, 11})
            if (first <= typedRows)
                for (int c = 0; c < 5; ++c)
                    measurement.setCell(sheets::mcol::L1 + c, first, local(constants[c], sep));
    }

    // Both buttons, as the student presses them; returns false when a calculation failed.
    bool runBoth()
    {
        try {
            sheets::computeFriction(measurement, sep);
        } catch (const std::exception &) {
            runProcessingQuietly();
            return false;
        }
        return runProcessingQuietly();
    }
    bool runProcessingQuietly()
    {
        try {
            sheets::runProcessing(measurement, summary, labels, sep);
            return true;
        } catch (const std::exception &) {
            return false;
        }
    }
};

} // namespace worked
