#include "windows/report/lab_conclusion.h"

#include "windows/platform/decimal_separator.h"

namespace talviro {

QString labConclusion(const LabReportTexts &texts, char sep)
{
    if (!texts.analysis) {
        QString why = texts.analysisFailure.trimmed();
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        return QStringLiteral(
                   "Вывод о влиянии состояния ленты не сделан: анализ результатов невозможен (%1).")
            .arg(why);
    }
    const sheets::Analysis &a = *texts.analysis;
    const sheets::SeriesAnalysis &dry = a.series[0];
    const sheets::SeriesAnalysis &wet = a.series[1];
    const QString p = fixedText(a.confidence, 2, sep);
    QString text =
        QStringLiteral("Коэффициент трения сухой, чистой ленты о барабан %1, влажной, чистой — %2.")
            .arg(QString::fromStdString(dry.statementText), QString::fromStdString(wet.statementText));
    if (dry.mean > 0 && wet.mean > 0) {
        const bool less = wet.mean < dry.mean;
        const double times = less ? dry.mean / wet.mean : wet.mean / dry.mean;
        if (times < 1.005)
            text +=
                QStringLiteral(" Средние двух серий различаются меньше чем на 0%15 %.").arg(QLatin1Char(sep));
        else
            text += QStringLiteral(" Влажная лента даёт коэффициент в %1 раза %2, чем сухая.")
                        .arg(fixedText(times, 2, sep),
                             less ? QStringLiteral("меньше") : QStringLiteral("больше"));
    }
    const double dryLow = dry.mean - dry.bound.delta, dryHigh = dry.mean + dry.bound.delta;
    const double wetLow = wet.mean - wet.bound.delta, wetHigh = wet.mean + wet.bound.delta;
    const bool overlap = dryLow <= wetHigh && wetLow <= dryHigh;
    text += overlap ? QStringLiteral(" Доверительные интервалы x̄ ± Δ двух серий перекрываются.")
                    : QStringLiteral(" Доверительные интервалы x̄ ± Δ двух серий не перекрываются.");
    if (a.comparison) {
        text +=
            a.comparison->significant
                ? QStringLiteral(" По критерию Уэлча разность средних значима при P = %1: состояние ленты "
                                 "влияет на коэффициент трения.")
                      .arg(p)
                : QStringLiteral(" По критерию Уэлча разность средних при P = %1 незначима: по этим опытам "
                                 "влияние состояния ленты на коэффициент трения не доказано.")
                      .arg(p);
    } else {
        text += QStringLiteral(" Значимость разности не оценена: %1")
                    .arg(QString::fromStdString(a.comparisonSentence));
    }
    return text;
}

} // namespace talviro
