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

struct Sheets {
    sheets::TSheet measurement = sheets::makeMeasurementSheet();
    sheets::ProcessingResult processed; // the summary sheet and the four result texts
    sheets::TSheet &summary = processed.summary;
    char sep;
    std::string student;

    // typedRows: how many rows of readings are typed in (20: the whole example, 10: the dry block only).
    explicit Sheets(char separator, int typedRows = 20, const char *studentText = "2.3")
        : sep(separator), student(local(studentText, separator))
    {
        static const char *const readings[20][2] = {
            {"12", "40"}, {"11", "37"}, {"10", "33"}, {"9", "31"},    {"12", "39"},
            {"10", "34"}, {"11", "36"}, {"9", "30"},  {"10", "33.5"}, {"12", "41"},
            {"10", "55"}, {"9", "50"},  {"11", "60"}, {"10", "54"},   {"12", "66"},
            {"9", "48"},  {"11", "61"}, {"10", "56"}, {"12", "65"},   {"10", "53"},
        };
        static const char *const constants[5] = {"0.5", "0.4", "0.2", "0.15", "3.14"};
        sheets::fillMeasurementHeadings(measurement);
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
            processed = sheets::runProcessing(measurement, student, sep, processed);
            return true;
        } catch (const sheets::ProcessingError &stopped) {
            processed = stopped.written();
            return false;
        }
    }

    Sheets(const Sheets &) = delete; // summary refers to its own result
    Sheets &operator=(const Sheets &) = delete;
};

} // namespace worked
