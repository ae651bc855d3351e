#include "windows/report/analysis_steps.h"

#include <QStringList>
#include <cmath>

#include "windows/platform/decimal_separator.h"

namespace talviro {

namespace {

using Kind = ReportLine::Kind;

class Steps {
public:
    explicit Steps(char separator) : m_separator(separator) {}

    QString number(double value, int decimals) const { return fixedText(value, decimals, m_separator); }
    void add(Kind kind, const QString &text) { m_lines.push_back({kind, text}); }
    std::vector<ReportLine> lines() && { return std::move(m_lines); }

private:
    char m_separator;
    std::vector<ReportLine> m_lines;
};

QString quantityName(int q)
{
    const std::string_view name = sheets::kQuantityNames[static_cast<std::size_t>(q)];
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString experimentList(const std::vector<int> &rows, int firstRow)
{
    QStringList numbers;
    for (int row : rows)
        numbers << QString::number(row - firstRow + 1);
    return numbers.join(QStringLiteral(", "));
}

void seriesSteps(Steps &out, const sheets::SeriesAnalysis &s, double confidence)
{
    const auto n = [&](double v, int d) { return out.number(v, d); };
    out.add(
        Kind::Heading,
        QStringLiteral("%1: n = %2%3")
            .arg(QString::fromStdString(s.name))
            .arg(s.n)
            .arg(s.excluded.empty()
                     ? QString()
                     : QStringLiteral(" (исключены опыты %1)").arg(experimentList(s.excluded, s.firstRow))));
    const double count = static_cast<double>(s.n);
    out.add(Kind::Step,
            QStringLiteral("x̄ = Σxᵢ/n = %1/%2 = %3").arg(n(s.mean * count, 5)).arg(s.n).arg(n(s.mean, 5)));
    out.add(Kind::Step, QStringLiteral("S = √(Σ(xᵢ − x̄)²/(n − 1)) = √(%1/%2) = %3")
                            .arg(n(s.s * s.s * (count - 1.0), 7))
                            .arg(s.n - 1)
                            .arg(n(s.s, 5)));
    out.add(Kind::Step,
            QStringLiteral("S_x̄ = S/√n = %1/√%2 = %3").arg(n(s.s, 5)).arg(s.n).arg(n(s.sMean, 5)));
    out.add(Kind::Step,
            QStringLiteral("ε = t(P; n − 1)·S_x̄ = %1 · %2 = %3").arg(n(s.t, 3), n(s.sMean, 5), n(s.eps, 5)));
    if (s.gMax && s.gMin)
        out.add(
            Kind::Step,
            QStringLiteral(
                "Грубые погрешности (критерий Граббса): G_max = (x_max − x̄)/S = %1, G_min = (x̄ − x_min)/S = "
                "%2, G_T(%3; %4) = %5 — %6")
                .arg(n(*s.gMax, 3), n(*s.gMin, 3))
                .arg(s.n)
                .arg(n(1.0 - confidence, 2), n(s.grubbsCritical, 3),
                     s.suspects.empty() ? QStringLiteral("промахов нет")
                                        : QStringLiteral("подозрительны опыты %1")
                                              .arg(experimentList(s.suspects, s.firstRow))));

    QStringList parts;
    QStringList squares;
    for (int q = 0; q < sheets::kQuantityCount; ++q) {
        const double theta = s.theta[static_cast<std::size_t>(q)];
        if (theta > 0.0) {
            parts << QStringLiteral("θ_%1 = |∂x/∂%1|·Δ%1 = %2").arg(quantityName(q), n(theta, 4));
            squares << n(theta, 4) + QStringLiteral("²"); // not arg(): it would read "%1²" as %12
        }
    }
    const double k = s.instrument.factor;
    if (parts.isEmpty()) {
        out.add(Kind::Step, QStringLiteral("Погрешность прибора не задана: Θ = 0"));
    } else {
        out.add(Kind::Step, QStringLiteral("Погрешность прибора: %1").arg(parts.join(QStringLiteral("; "))));
        out.add(Kind::Step, QStringLiteral("Θ = k·√Σθ² = %1·√(%2) = %3")
                                .arg(n(k, 2), squares.join(QStringLiteral(" + ")), n(s.bigTheta, 4)));
    }

    const QString rule = QString::fromUtf8(sheets::boundRuleName(s.bound.rule));
    if (std::isfinite(s.bound.ratio))
        out.add(Kind::Step, QStringLiteral("r = Θ/S_x̄ = %1/%2 = %3")
                                .arg(n(s.bigTheta, 4), n(s.sMean, 5), n(s.bound.ratio, 1)));
    switch (s.bound.rule) {
    case sheets::BoundRule::Random:
        out.add(Kind::Step, QStringLiteral("r < 0,8: граница %1, Δ = ε = %2").arg(rule, n(s.bound.delta, 5)));
        break;
    case sheets::BoundRule::Systematic:
        out.add(Kind::Step, QStringLiteral("r > 8: граница %1, Δ = Θ = %2").arg(rule, n(s.bound.delta, 5)));
        break;
    case sheets::BoundRule::Combined: {
        const double sTheta = s.instrument.sTheta;
        const double sSum = s.bound.sSum;
        const double factor = s.bound.factor;
        out.add(Kind::Step,
                QStringLiteral("0,8 ≤ r ≤ 8: граница %1. S_Θ = Θ/(k√3) = %2; S_Σ = √(S_Θ² + S_x̄²) = %3; "
                               "K = (ε + Θ)/(S_x̄ + S_Θ) = %4; Δ = K·S_Σ = %5")
                    .arg(rule, n(sTheta, 5), n(sSum, 5), n(factor, 3), n(s.bound.delta, 5)));
        break;
    }
    }
    out.add(Kind::Statement, QString::fromStdString(s.statementText));
    for (const std::string &note : s.notes)
        out.add(Kind::Remark, QString::fromStdString(note));
}

} // namespace

std::vector<ReportLine> analysisSteps(const sheets::Analysis &analysis, char decimalSeparator)
{
    Steps out(decimalSeparator);
    for (const sheets::SeriesAnalysis &series : analysis.series)
        seriesSteps(out, series, analysis.confidence);

    out.add(Kind::Heading, QStringLiteral("Сухая лента против влажной (критерий Уэлча)"));
    if (const auto &c = analysis.comparison) {
        const sheets::SeriesAnalysis &dry = analysis.series[0];
        const sheets::SeriesAnalysis &wet = analysis.series[1];
        const auto n = [&](double v, int d) { return out.number(v, d); };
        out.add(Kind::Step, QStringLiteral("d = x̄₁ − x̄₂ = %1 − %2 = %3")
                                .arg(n(dry.mean, 5), n(wet.mean, 5), n(c->difference, 5)));
        out.add(Kind::Step, QStringLiteral("se = √(S₁²/n₁ + S₂²/n₂) = %1; t = d/se = %2; ν = %3; t_кр = %4")
                                .arg(n(c->se, 5), n(c->t, 1), n(c->dof, 1), n(c->critical, 3)));
        out.add(Kind::Step, QStringLiteral("d ± t_кр·se = [%1; %2]").arg(n(c->ciLow, 5), n(c->ciHigh, 5)));
        out.add(Kind::Step,
                QStringLiteral("F = S_бол²/S_мен² = %1; F_кр = %2").arg(n(c->f, 3), n(c->fCritical, 3)));
    }
    out.add(Kind::Statement, QString::fromStdString(analysis.comparisonSentence));
    return std::move(out).lines();
}

} // namespace talviro
