/*
 * Writes out the friction coefficient of experiment 1 as a worked example, from the cell texts the
 * report shows. workedCalculation() parses seven cells, recomputes the two products, their ratio,
 * its logarithm and the coefficient, and prints each stage with its numbers. If a cell is not a
 * number or the formula has no finite result, one line with the reason replaces the example.
 */
#include "windows/report/worked_calculation.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <string_view>

#include "sheets/errors.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "windows/platform/decimal_separator.h"
#include "windows/report/report_layout.h"
#include "windows/report/report_title.h"

namespace talviro {

namespace {

struct LabReport {
    Q_DECLARE_TR_FUNCTIONS(LabReport)
};

// A working value of the worked calculation, five significant digits, with the user's separator.
QString workingValue(double value, char sep)
{
    // The 'g' format counts significant digits and turns to exponents for very large or small
    // values: 1234.567 gives 1234.6, but 123456 gives 1.2346e+05.
    return QString::number(value, 'g', 5).replace(QLatin1Char('.'), QLatin1Char(sep));
}

} // namespace

// A value with its unit: "12 дел.", or the value alone.
QString valueWithUnit(const QString &value, const LabReportTexts &texts, int column)
{
    // Units are indexed by the column's distance from D1, so texts.units must follow the column
    // order from there. A column outside that range gets its value back without a unit.
    const int quantity = column - sheets::mcol::D1;
    const QString unit = quantity >= 0 && quantity < sheets::kQuantityCount
                             ? reportText(texts.units[static_cast<std::size_t>(quantity)])
                             : QString();
    return unit.isEmpty() || value.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

// The coefficient of experiment 1 worked out with its numbers, from the texts of row 1.
void workedCalculation(ReportLayout &layout, const sheets::TSheet &m, const LabReportTexts &texts, char sep)
{
    const int row = 1;
    // This order fixes the indices used below: v, typed and shown are all read by position, so a
    // change here must be carried into the unpacking and the arg() lists.
    const int columnsUsed[] = {sheets::mcol::D1, sheets::mcol::D2, sheets::mcol::L1, sheets::mcol::L2,
                               sheets::mcol::H,  sheets::mcol::R,  sheets::mcol::A};
    double v[7] = {};
    QStringList typed, shown; // as typed, and with their units

    for (int k = 0; k < 7; ++k) {
        const QString text = reportCellText(m, columnsUsed[k], row);
        typed << text;
        shown << valueWithUnit(text, texts, columnsUsed[k]);
        const QByteArray bytes = text.toUtf8();
        try {
            v[k] = static_cast<double>(
                sheets::readNumber(std::string_view(bytes.constData(), bytes.size()), sep));
        } catch (const sheets::CalcError &) {
            // The first unreadable cell ends the example; row 0 supplies the column's heading as
            // the name in the message.
            layout.text(LabReport::tr("Пример расчёта не приведён: в опыте 1 %1 = «%2» — не число.")
                            .arg(reportCellText(m, columnsUsed[k], 0), text),
                        9.5, false, 2.0);
            return;
        }
    }
    const double d1 = v[0], d2 = v[1], l1 = v[2], l2 = v[3], h = v[4], r = v[5], a = v[6];
    const double pull = r * l2 * d2;
    const double hold = h * l1 * d1;
    // Where the calculation itself stops (a logarithm of a value not above zero, a division by zero),
    // there is nothing to work out.
    const double ratio = (pull + hold) / (pull - hold);
    // With pull = 30 and hold = 10 the ratio is 40/20 = 2 and its logarithm 0.69315; for a =
    // 3.1416 the coefficient is about 0.2206.
    const double logarithm = std::log(ratio);
    const double mu = logarithm / a;
    // Written as a negated conjunction so that NaN, which fails each comparison, is rejected too.
    // Pull 10 against hold 30 gives a ratio of -2, and equal nonzero products give an infinite
    // one; both end here.
    if (!(ratio > 0 && a != 0 && std::isfinite(ratio) && std::isfinite(mu))) {
        layout.text(LabReport::tr("Пример расчёта не приведён: в опыте 1 не выполнено условие "
                                   "R·l2·D2 > H·l1·D1, и коэффициент не определён."),
                    9.5, false, 2.0);
        return;
    }
    auto w = [sep](double value) { return workingValue(value, sep); };
    // Units appear only in the first line; the products repeat the inputs as typed. Intermediate
    // values are rounded for display alone, since the calculation carries on with the full
    // doubles.
    const QString lines[] = {
        LabReport::tr(
            "Опыт 1, лента сухая, чистая: D1 = %1, D2 = %2, l1 = %3, l2 = %4, H = %5, R = %6, a = %7.")
            .arg(shown[0], shown[1], shown[2], shown[3], shown[4], shown[5], shown[6]),
        QStringLiteral("R·l2·D2 = %1·%2·%3 = %4;   H·l1·D1 = %5·%6·%7 = %8;")
            .arg(typed[5], typed[3], typed[1], w(pull), typed[4], typed[2], typed[0], w(hold)),
        QStringLiteral("T₁/T₂ = (%1 + %2)/(%1 − %2) = %3;   ln %3 = %4;")
            .arg(w(pull), w(hold), w(ratio), w(logarithm)),
        QStringLiteral("x₁ = %1/%2 = %3.").arg(w(logarithm), typed[6], fixedText(mu, 5, sep)),
    };
    for (const QString &line : lines)
        layout.text(line, 9.5, false, 0.8);
    // The table's own value is printed beside the recomputed one for comparison, and left out when
    // the cell is empty.
    const QString inTable = reportCellText(m, sheets::mcol::Coefficient, row);
    if (!inTable.isEmpty())
        layout.text(LabReport::tr("В таблице: x₁ = %1.").arg(inTable), 9.5, false, 0.8);
    layout.space(2.0);
}

} // namespace talviro
