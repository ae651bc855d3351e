/*
 * Composes the closing paragraph of the report from an analysis that is already worked out; the
 * arithmetic left here is comparing two intervals and dividing one mean by the other.
 * labConclusion() appends sentences to one string in a fixed order: both results, suspect
 * experiments, the error that bounds each series, overlap of the intervals, significance. The
 * helpers word one piece for one series and return it without a surrounding space, so the caller
 * puts the spaces between sentences. Without an analysis the whole conclusion is a single sentence
 * with the reason.
 */
#include "windows/report/lab_conclusion.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "sheets/analysis_description.h"
#include "sheets/analysis_text.h"
#include "windows/platform/core_text.h"
#include "windows/platform/decimal_separator.h"

namespace talviro {

namespace {

// Gives the free functions here a tr() with the context LabConclusion. Translations are looked up
// by that context name, so renaming the struct loses them until the translation files follow.
struct LabConclusion {
    Q_DECLARE_TR_FUNCTIONS(LabConclusion)
};

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// The largest θᵢ of a series: its quantity, or -1 when every θᵢ is 0.
int largestComponent(const sheets::SeriesAnalysis &s)
{
    // Starting from -1 lets the first positive θ win whatever its size. The comparison is strict,
    // so of equal components the first stays: θ = {0, 0.02, 0.02} gives 1.
    int largest = -1;
    for (int q = 0; q < sheets::kQuantityCount; ++q)
        if (s.theta[static_cast<std::size_t>(q)] > 0.0 &&
            (largest < 0 || s.theta[static_cast<std::size_t>(q)] > s.theta[static_cast<std::size_t>(largest)]))
            largest = q;
    return largest;
}

// "погрешностью отсчёта D1 (θ_D1 = 0,0199)" — what a result is bounded by — or, as the largest part of the
// systematic error, "погрешность отсчёта D1 (θ_D1 = 0,0199)": D1 and D2 are read in each experiment, the
// rest are the stand's constants.
enum class Use { BoundedBy, Largest };
// q must be the result of largestComponent() for the same series: the name is taken from q but the
// number from f.largestTheta, and a q of -1 would index outside the name table. The second
// argument of tr() keeps apart phrases that differ in grammatical case, so a translator can word
// each one for its own sentence.
QString componentWords(const sheets::SeriesFigures &f, int q, char sep, Use use)
{
    // A string_view need not end in a zero byte, so the length goes along with the pointer.
    const std::string_view name = sheets::kQuantityNames[static_cast<std::size_t>(q)];
    const QString shown = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const bool reading = q == int(sheets::Quantity::D1) || q == int(sheets::Quantity::D2);
    const QString theta = fromUtf8(f.largestTheta.text(sep));
    if (use == Use::BoundedBy)
        return reading ? LabConclusion::tr("погрешностью отсчёта %1 (θ_%1 = %2)", "bounded by").arg(shown, theta)
                       : LabConclusion::tr("погрешностью постоянной %1 (θ_%1 = %2)", "bounded by").arg(shown, theta);
    return reading ? LabConclusion::tr("погрешность отсчёта %1 (θ_%1 = %2)", "the largest part").arg(shown, theta)
                   : LabConclusion::tr("погрешность постоянной %1 (θ_%1 = %2)", "the largest part").arg(shown, theta);
}

// Which error bounds the result of a series and what would make Δ smaller.
QString dominantError(const sheets::SeriesAnalysis &s, const sheets::SeriesFigures &f, char sep)
{
    const QString name = coreText(s.title);
    const int largest = largestComponent(s);
    // Written as !(Θ > 0), the second test also catches a NaN. Returning here guarantees that
    // largest is a valid index in the branches below.
    if (largest < 0 || !(s.bigTheta > 0.0))
        return LabConclusion::tr("%1: НСП не учтена (пределы погрешности не заданы), Δ = ε = %2 — доверительная "
                              "граница случайной погрешности; уменьшить её можно новыми опытами (ε убывает "
                              "примерно как 1/√n).")
            .arg(name, fromUtf8(f.eps.text(sep)));
    // A ratio with a zero S_x̄ is infinite; the sign ∞ then stands in the sentence instead of a
    // formatted number.
    const QString ratio = std::isfinite(s.bound.ratio) ? fromUtf8(f.ratio.text(sep)) : QStringLiteral("∞");
    // The rule was chosen by the analysis and is only put into words here. The limits 0.8 and 8 in
    // the sentences are fixed text, so they have to be kept equal to those the analysis applies.
    switch (s.bound.rule) {
    case sheets::BoundRule::Systematic:
        return LabConclusion::tr("%1: Θ/S_x̄ = %2 > 8, случайной погрешностью пренебрегают: результат ограничен "
                              "%3; новые опыты Δ не уменьшат — нужен более точный отсчёт или прибор.")
            .arg(name, ratio, componentWords(f, largest, sep, Use::BoundedBy));
    case sheets::BoundRule::Random:
        return LabConclusion::tr("%1: Θ/S_x̄ = %2 < %3, НСП пренебрегают: результат ограничен случайной "
                              "погрешностью (ε = %4); уменьшить Δ можно новыми опытами.")
            .arg(name, ratio, fixedText(0.8, 1, sep), fromUtf8(f.eps.text(sep)));
    case sheets::BoundRule::Combined:
        break;
    }
    // Decides both the word for the larger part and the advice that ends the sentence, so the two
    // cannot disagree. With Θ = 0.03 and ε = 0.02 the НСП is named and a finer reading advised;
    // equal parts count as random, and new experiments are advised.
    const bool systematicLarger = s.bigTheta > s.eps;
    // All eight values go into one arg() call, which fills the markers in a single pass, so a
    // percent sign inside a title is not taken for a marker. Position decides the number: the
    // limit 0.8 is the last argument and hence %8, though it is printed near the start.
    return LabConclusion::tr("%1: %8 ≤ Θ/S_x̄ = %2 ≤ 8, в Δ входят обе составляющие: случайная ε = %3 и НСП "
                          "Θ = %4, больше %5; наибольший вклад в НСП — %6. %7")
        .arg(name, ratio, fromUtf8(f.eps.text(sep)), fromUtf8(f.theta.text(sep)),
             systematicLarger ? LabConclusion::tr("НСП", "the larger part") : LabConclusion::tr("случайная", "the larger part"),
             componentWords(f, largest, sep, Use::Largest),
             systematicLarger ? LabConclusion::tr("Новые опыты уменьшат Δ мало; сильнее — более точный отсчёт.")
                              : LabConclusion::tr("Уменьшить Δ можно прежде всего новыми опытами."),
             fixedText(0.8, 1, sep));
}

// "(n = 9, исключён опыт 5)" or "(n = 10)".
QString seriesCount(const sheets::SeriesAnalysis &s)
{
    QString text = QStringLiteral("n = %1").arg(s.n);
    if (!s.excluded.empty())
        text += QStringLiteral(", ") + coreText(sheets::excludedExperiments(s));
    return QStringLiteral("(%1)").arg(text);
}

} // namespace

QString labConclusion(const LabReportTexts &texts, char sep)
{
    if (!texts.analysis) {
        QString why = texts.analysisFailure.trimmed();
        // The sentence closes with its own bracket and full stop, so one final stop of the reason
        // is dropped: "нет данных." becomes "(нет данных).".
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        return LabConclusion::tr(
                   "Вывод о влиянии состояния ленты не сделан: анализ результатов невозможен (%1).")
            .arg(why);
    }
    const sheets::Analysis &a = *texts.analysis;
    const sheets::SeriesAnalysis &dry = a.series[0];
    const sheets::SeriesAnalysis &wet = a.series[1];
    const QString p = fixedText(a.confidence, 2, sep);
    QString text = LabConclusion::tr("Коэффициент трения сухой, чистой ленты о барабан %1 %2, влажной, чистой — %3 %4.")
                       .arg(fromUtf8(dry.statementText), seriesCount(dry), fromUtf8(wet.statementText),
                            seriesCount(wet));
    // Suspects are kept as sheet rows, so the first row of the series is passed along to turn them
    // into experiment numbers.
    for (const sheets::SeriesAnalysis *s : {&dry, &wet})
        if (!s->suspects.empty())
            //: %2 lists the suspect experiments ("3 и 7"); the count chooses the form
            text += QLatin1Char(' ') +
                    LabConclusion::tr("В серии «%1» подозрителен опыт %2 по критерию Граббса, но оставлен в серии: "
                                      "проверьте запись опыта.",
                                      nullptr, static_cast<int>(s->suspects.size()))
                        .arg(coreText(s->title),
                             coreText(sheets::listOf(sheets::experimentNumbers(s->suspects, s->firstRow))));
    // dominantError() takes the rule from its first argument and the printed numbers from its
    // second, so both must describe the same series.
    text += QLatin1Char(' ') + dominantError(dry, sheets::seriesFigures(dry, a.confidence, a.outlierScreen), sep) +
            QLatin1Char(' ') + dominantError(wet, sheets::seriesFigures(wet, a.confidence, a.outlierScreen), sep);

    const double dryLow = dry.mean - dry.bound.delta, dryHigh = dry.mean + dry.bound.delta;
    const double wetLow = wet.mean - wet.bound.delta, wetHigh = wet.mean + wet.bound.delta;
    // Two intervals meet when each begins no later than the other ends; touching ends count as an
    // overlap. 0.40 ± 0.02 and 0.30 ± 0.03 give 0.38–0.42 and 0.27–0.33: 0.38 ≤ 0.33 fails, so
    // they do not overlap.
    const bool overlap = dryLow <= wetHigh && wetLow <= dryHigh;
    text += QLatin1Char(' ') + (overlap ? LabConclusion::tr("Доверительные интервалы x̄ ± Δ двух серий перекрываются.")
                                        : LabConclusion::tr("Доверительные интервалы x̄ ± Δ двух серий не перекрываются."));
    // The overlap above and this test are reported independently: intervals may overlap while the
    // difference of the means is still significant.
    if (a.comparison) {
        if (a.comparison->significant) {
            text += QLatin1Char(' ') + LabConclusion::tr("По критерию Уэлча разность средних значима при P = %1: "
                                                         "состояние ленты влияет на коэффициент трения.")
                                           .arg(p);
            // How many times the means differ is said only for a difference that is real.
            if (dry.mean > 0 && wet.mean > 0) {
                // The larger mean is divided by the smaller, so the factor is never below 1 and
                // the wording carries the direction. Dry 0.40 and wet 0.32 give 1.25 and "меньше".
                // The check for positive means keeps out a zero divisor and a negative factor.
                const bool less = wet.mean < dry.mean;
                const double times = less ? dry.mean / wet.mean : wet.mean / dry.mean;
                text += QLatin1Char(' ') +
                        (less ? LabConclusion::tr("Влажная лента даёт коэффициент в %1 раза меньше, чем сухая.")
                              : LabConclusion::tr("Влажная лента даёт коэффициент в %1 раза больше, чем сухая."))
                            .arg(fixedText(times, 2, sep));
            }
        } else {
            text += QLatin1Char(' ') + LabConclusion::tr("По критерию Уэлча разность средних при P = %1 незначима: по "
                                                         "этим опытам влияние состояния ленты на коэффициент трения "
                                                         "не доказано.")
                                           .arg(p);
        }
    } else {
        text += QLatin1Char(' ') + LabConclusion::tr("Значимость разности не оценена: %1").arg(coreText(a.comparisonSentence));
    }
    return text;
}

} // namespace talviro
