#pragma once
// `talviro --report OUT.pdf DOCUMENT`: the lab report of a document, written without a window.
#include <QString>
#include <QStringList>
#include <optional>

#include "sheets/analysis_choices.h"
#include "sheets/department_profile.h"

namespace talviro {

class FeatureModule;
class LabSession;

// The name the Save dialog proposes for a report: "Отчёт Иванов ТМ-21.pdf" — the student's surname (the
// first word of the name that is not an initial) and the group, each left out when the document has none;
// characters a file name cannot hold become '-'.
QString proposedReportName(const sheets::WorkDetails &details);

// Why the report of the session would lack its results, as the question before writing it says:
// "Статистическая обработка не выполнена." or "Анализ результатов невозможен: …"; empty when it would not.
QString missingReportPart(const LabSession &session);

// Opens the document, runs the friction calculation and the statistical processing as the two
// "Рассчитать" buttons would — the Student coefficient being t(P, 9) for the document's confidence level
// P (0,95 when it names none), written with three decimals as the student would type it — and writes the
// report, its analysis page with the document's choices over the department profile's, to reportPath. Returns
// the first error's message (as the error box would show it), or an empty text when the report was written;
// the report's notes (a face that is not installed) go to *notes when given.
// The document's numbers are read with its own separator (its record, else its cells), or with
// documentSeparator when one is given; the report writes its numbers with decimalSeparator.
QString writeReportOf(const QString &documentPath, const QString &reportPath, FeatureModule &features,
                      char decimalSeparator, const sheets::DepartmentProfile &profile = {},
                      std::optional<char> documentSeparator = std::nullopt, QStringList *notes = nullptr);

} // namespace talviro
