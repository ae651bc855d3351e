#pragma once
// `talviro --report OUT.pdf DOCUMENT`: the lab report of a document, written without a window.
#include <QString>
#include <optional>

#include "sheets/department_profile.h"

namespace talviro {

class FeatureModule;

// Opens the document, runs the friction calculation and the statistical processing as the two
// "Рассчитать" buttons would — the Student coefficient being t(P, 9) for the document's confidence level
// P (0,95 when it names none), written with three decimals as the student would type it — and writes the
// report, its analysis page with the document's choices over the department profile's, to reportPath. Returns
// the first error's message (as the error box would show it), or an empty text when the report was written.
// The document's numbers are read with its own separator (its record, else its cells), or with
// documentSeparator when one is given; the report writes its numbers with decimalSeparator.
QString writeReportOf(const QString &documentPath, const QString &reportPath, FeatureModule &features,
                      char decimalSeparator, const sheets::DepartmentProfile &profile = {},
                      std::optional<char> documentSeparator = std::nullopt);

} // namespace talviro
