/*
 * Turns coded messages into readable text. A CodedText carries a code, arguments that are
 * themselves coded texts, and an optional count; the code selects a row of one constant table with
 * a name and the Russian wording. Rendering goes depth first: the arguments become strings, a
 * lookup may supply a translated template, the Russian one is used when it does not, and
 * fillTemplate puts the strings in place of the numbered marks. The table is indexed by the
 * numeric value of the code, so its rows must stand in the order of the enumeration.
 */
#include "sheets/coded_text.h"

#include <cstdlib>
#include <ostream>

#include "sheets/analysis_text.h"
#include "sheets/translatable.h"

namespace sheets {

namespace {

using C = TextCode;

// The Russian source of every text of the core. A text that agrees with a count gives its one form
// (marked for the catalogues with its count), then its few and many forms.
const std::vector<TextTemplate> kTemplates = {
    {C::Literal, "", ""},

    {C::ListItem, "list.item", QT_TRANSLATE_NOOP("sheets", "%1, %2")},
    {C::ListLast, "list.last", QT_TRANSLATE_NOOP("sheets", "%1 и %2")},
    {C::Sentences, "sentences", QT_TRANSLATE_NOOP("sheets", "%1 %2")},
    {C::Sentence, "sentence", QT_TRANSLATE_NOOP("sheets", "%1.")},
    {C::WhereWhy, "where_why", QT_TRANSLATE_NOOP("sheets", "%1: %2")},
    {C::SeriesDry, "series.dry", QT_TRANSLATE_NOOP("sheets", "Сухая, чистая")},
    {C::SeriesWet, "series.wet", QT_TRANSLATE_NOOP("sheets", "Влажная, чистая")},
    {C::SeparatorComma, "separator.comma", QT_TRANSLATE_NOOP("sheets", "запятая")},
    {C::SeparatorPoint, "separator.point", QT_TRANSLATE_NOOP("sheets", "точка")},
    {C::SeparatorUnknown, "separator.unknown", QT_TRANSLATE_NOOP("sheets", "неизвестный знак")},
    {C::WrittenWithComma, "separator.written_with_comma", QT_TRANSLATE_NOOP("sheets", "с запятой")},
    {C::WrittenWithPoint, "separator.written_with_point", QT_TRANSLATE_NOOP("sheets", "с точкой")},
    {C::NoResult, "result.none", QT_TRANSLATE_NOOP("sheets", "нет результата")},
    {C::TitledResult, "result.titled", QT_TRANSLATE_NOOP("sheets", "%1: %2")},
    {C::Undefined, "number.undefined", QT_TRANSLATE_NOOP("sheets", "не определено")},

    {C::SeriesHeading, "analysis.series", QT_TRANSLATE_NOOP("sheets", "%1: n = %2")},
    {C::SeriesHeadingExcluded, "analysis.series_excluded", QT_TRANSLATE_NOOP("sheets", "%1: n = %2 (%3)")},
    {C::ExperimentsExcluded, "analysis.experiments_excluded", QT_TRANSLATE_N_NOOP("sheets", "исключён опыт %1"),
     "исключены опыты %1", "исключены опыты %1"},
    {C::MeanStep, "analysis.mean", QT_TRANSLATE_NOOP("sheets", "x̄ = Σxᵢ/n = %1/%2 = %3")},
    {C::DeviationStep, "analysis.deviation", QT_TRANSLATE_NOOP("sheets", "S = √(Σ(xᵢ − x̄)²/(n − 1)) = √(%1/%2) = %3")},
    {C::MeanDeviationStep, "analysis.mean_deviation", QT_TRANSLATE_NOOP("sheets", "S_x̄ = S/√n = %1/√%2 = %3")},
    {C::RandomErrorStep, "analysis.random_error",
     QT_TRANSLATE_NOOP("sheets", "доверительная граница случайной погрешности ε = t(P; n − 1)·S_x̄ = %1 · %2 = %3")},
    {C::GrubbsStep, "analysis.grubbs",
     QT_TRANSLATE_NOOP("sheets", "Грубые погрешности (критерий Граббса): G_max = (x_max − x̄)/S = %1, "
                                 "G_min = (x̄ − x_min)/S = %2, G_T(%3; %4) = %5")},
    {C::GrubbsNotRun, "analysis.grubbs_not_run",
     QT_TRANSLATE_NOOP("sheets", "Все значения серии одинаковы (S = 0): проверка на грубые погрешности не проводится.")},
    {C::GrubbsOff, "analysis.grubbs_off",
     QT_TRANSLATE_NOOP("sheets", "Проверка на грубые погрешности отключена: подозрительные опыты не отмечаются.")},
    {C::NoSuspects, "analysis.no_suspects", QT_TRANSLATE_NOOP("sheets", "подозрительных опытов нет")},
    {C::SuspectKept, "analysis.suspect_kept", QT_TRANSLATE_NOOP("sheets", "Опыт %1 подозрителен (%2), но оставлен в серии.")},
    {C::ExperimentExcluded, "analysis.experiment_excluded", QT_TRANSLATE_NOOP("sheets", "Опыт %1 %2.")},
    {C::ReasonGross, "analysis.reason_gross", QT_TRANSLATE_NOOP("sheets", "исключён как промах")},
    {C::ReasonGrossWithG, "analysis.reason_gross_g", QT_TRANSLATE_NOOP("sheets", "исключён как промах (%1)")},
    {C::ReasonWithoutG, "analysis.reason_without_g", QT_TRANSLATE_NOOP("sheets", "исключён без признаков промаха (%1)")},
    {C::ReasonWithoutS0, "analysis.reason_without_s0",
     QT_TRANSLATE_NOOP("sheets", "исключён без признаков промаха (S = 0: проверка на грубые погрешности не проводилась)")},
    {C::ReasonUnknown, "analysis.reason_unknown", QT_TRANSLATE_NOOP("sheets", "исключён")},
    {C::ContributionsAt, "analysis.contributions_at",
     QT_TRANSLATE_NOOP("sheets", "Границы неисключённой систематической погрешности θᵢ = |∂x/∂qᵢ|·Δqᵢ, производные "
                                 "при средних опытов серии D1 = %1, D2 = %2:")},
    {C::ContributionStep, "analysis.contribution", QT_TRANSLATE_NOOP("sheets", "θ_%1 = |∂x/∂%1|·Δ%1 = %2 · %3 = %4")},
    {C::ThetaNone, "analysis.theta_none", QT_TRANSLATE_NOOP("sheets", "Погрешность средств измерений не учтена: Θ = 0")},
    {C::ThetaSingle, "analysis.theta_single",
     QT_TRANSLATE_NOOP("sheets", "Доверительные границы НСП: одна составляющая, Θ(P) = θ_%1 = %2")},
    {C::ThetaFactor, "analysis.theta_factor",
     QT_TRANSLATE_NOOP("sheets", "Доверительные границы НСП Θ(P) = k·√Σθᵢ² = %1·√(%2) = %3")},
    {C::ThetaSum, "analysis.theta_sum",
     QT_TRANSLATE_NOOP("sheets", "Доверительные границы НСП: k·√Σθᵢ² = %1 больше Σθᵢ, Θ(P) = Σθᵢ = %2 = %3")},
    {C::ThetaQuantile, "analysis.theta_quantile",
     QT_TRANSLATE_N_NOOP("sheets", "Доверительные границы НСП Θ(P): квантиль P = %1 суммы %n равномерных "
                                   "распределений в границах ±θᵢ, Θ(P) = %2 (k = Θ/√Σθᵢ² = %3)"),
     "Доверительные границы НСП Θ(P): квантиль P = %1 суммы %n равномерных распределений в границах ±θᵢ, Θ(P) = "
     "%2 (k = Θ/√Σθᵢ² = %3)",
     "Доверительные границы НСП Θ(P): квантиль P = %1 суммы %n равномерных распределений в границах ±θᵢ, Θ(P) = "
     "%2 (k = Θ/√Σθᵢ² = %3)"},
    {C::RatioStep, "analysis.ratio", QT_TRANSLATE_NOOP("sheets", "Θ/S_x̄ = %1/%2 = %3")},
    {C::BoundRandom, "analysis.bound_random", QT_TRANSLATE_NOOP("sheets", "Θ/S_x̄ < %1: НСП пренебрегают, Δ = ε = %2")},
    {C::BoundSystematic, "analysis.bound_systematic",
     QT_TRANSLATE_NOOP("sheets", "Θ/S_x̄ > 8: случайной погрешностью пренебрегают, Δ = Θ(P) = %1")},
    {C::BoundCombined, "analysis.bound_combined", QT_TRANSLATE_NOOP("sheets", "%1 ≤ Θ/S_x̄ ≤ 8: Δ составляется из ε и Θ(P)")},
    {C::SigmaThetaStep, "analysis.sigma_theta", QT_TRANSLATE_NOOP("sheets", "S_Θ = √(Σθᵢ²/3) = √((%1)/3) = %2")},
    {C::SigmaSumStep, "analysis.sigma_sum", QT_TRANSLATE_NOOP("sheets", "S_Σ = √(S_Θ² + S_x̄²) = √(%1² + %2²) = %3")},
    {C::CombinedFactorStep, "analysis.combined_factor",
     QT_TRANSLATE_NOOP("sheets", "K = (ε + Θ)/(S_x̄ + S_Θ) = (%1 + %2)/(%3 + %4) = %5")},
    {C::CombinedBoundStep, "analysis.combined_bound", QT_TRANSLATE_NOOP("sheets", "Δ = K·S_Σ = %1 · %2 = %3")},
    {C::RelativeStep, "analysis.relative", QT_TRANSLATE_NOOP("sheets", "δ = Δ/x̄·100 % = %1/%2·100 % = %3 %")},
    {C::DominantRandomBare, "analysis.dominant_random_bare",
     QT_TRANSLATE_NOOP("sheets", "Результат ограничен случайной погрешностью (погрешность средств измерений не учтена); "
                                 "больше опытов уменьшат Δ")},
    {C::DominantRandom, "analysis.dominant_random",
     QT_TRANSLATE_NOOP("sheets", "Θ/S_x̄ = %1: результат ограничен случайной погрешностью; больше опытов уменьшат Δ")},
    {C::DominantRatio, "analysis.dominant_ratio", QT_TRANSLATE_NOOP("sheets", "Θ/S_x̄ = %1")},
    {C::DominantSystematic, "analysis.dominant_systematic",
     QT_TRANSLATE_NOOP("sheets", "Θ/S_x̄ = %1: результат ограничен %2 (θ_%3 = %4); новые опыты Δ не уменьшат")},
    {C::DominantCombined, "analysis.dominant_combined",
     QT_TRANSLATE_NOOP("sheets", "Θ/S_x̄ = %1: существенны обе погрешности, наибольшая составляющая НСП — %2 "
                                 "(θ_%3 = %4); новые опыты уменьшат только ε")},
    {C::ErrorOfReading, "analysis.error_of_reading", QT_TRANSLATE_NOOP("sheets", "погрешностью отсчёта %1")},
    {C::ErrorOf, "analysis.error_of", QT_TRANSLATE_NOOP("sheets", "погрешностью %1")},
    {C::ComparisonHeading, "analysis.comparison", QT_TRANSLATE_NOOP("sheets", "Сухая лента против влажной (критерий Уэлча)")},
    {C::DifferenceStep, "analysis.difference", QT_TRANSLATE_NOOP("sheets", "d = x̄₁ − x̄₂ = %1 − %2 = %3")},
    {C::WelchStep, "analysis.welch",
     QT_TRANSLATE_NOOP("sheets", "se = √(S₁²/n₁ + S₂²/n₂) = %1; t = d/se = %2; ν = %3; t_кр = %4")},
    {C::IntervalStep, "analysis.interval", QT_TRANSLATE_NOOP("sheets", "d ± t_кр·se = %1 ± %2 · %3 = [%4; %5]")},
    {C::FisherStep, "analysis.fisher", QT_TRANSLATE_NOOP("sheets", "F = S_бол²/S_мен² = %1; F_кр = %2")},
    {C::MeansRatioStep, "analysis.means_ratio", QT_TRANSLATE_NOOP("sheets", "x̄₁/x̄₂ = %1/%2 = %3")},

    {C::ComparisonSignificant, "comparison.significant",
     QT_TRANSLATE_NOOP("sheets", "При P = %1 состояние ленты изменяет коэффициент трения: разность средних %2 значима (%3).")},
    {C::ComparisonNotSignificant, "comparison.not_significant",
     QT_TRANSLATE_NOOP("sheets", "При P = %1 нельзя утверждать, что состояние ленты изменяет коэффициент трения: "
                                 "разность средних %2 незначима (%3).")},
    {C::VariancesDiffer, "comparison.variances_differ", QT_TRANSLATE_NOOP("sheets", "Разброс в сериях различается значимо (%1).")},
    {C::VariancesSame, "comparison.variances_same", QT_TRANSLATE_NOOP("sheets", "Различие разброса в сериях незначимо (%1).")},
    {C::ComparisonImpossible, "comparison.impossible",
     QT_TRANSLATE_NOOP("sheets", "Сравнение серий невозможно: в обеих сериях все значения одинаковы (S = 0).")},

    {C::CellMissing, "analysis_error.cell_missing", QT_TRANSLATE_NOOP("sheets", "В строке %1 %2.")},
    {C::MissingCoefficient, "analysis_error.no_coefficient", QT_TRANSLATE_NOOP("sheets", "нет коэффициента трения")},
    {C::MissingReading, "analysis_error.no_reading", QT_TRANSLATE_NOOP("sheets", "нет показания %1")},
    {C::MissingConstant, "analysis_error.no_constant", QT_TRANSLATE_NOOP("sheets", "не задана постоянная %1")},
    {C::ConfidenceOnly, "analysis_error.confidence",
     QT_TRANSLATE_NOOP("sheets", "Доверительная вероятность может быть только %1, %2 или %3, а не %4.")},
    {C::TooFewLeft, "analysis_error.too_few",
     QT_TRANSLATE_NOOP("sheets", "В серии осталось опытов: %1, а для обработки нужно не меньше трёх.")},
    {C::SeriesOutOfRange, "analysis_error.series_out_of_range",
     QT_TRANSLATE_NOOP("sheets", "Значения серии выходят за пределы диапазона чисел.")},
    {C::ZeroConstantA, "analysis_error.zero_a",
     QT_TRANSLATE_NOOP("sheets", "Постоянная a равна нулю: погрешность средств измерений не определена.")},
    {C::InstrumentOutOfRange, "analysis_error.instrument_out_of_range",
     QT_TRANSLATE_NOOP("sheets", "Погрешность средств измерений выходит за пределы диапазона чисел.")},
    {C::InstrumentUndefined, "analysis_error.instrument_undefined",
     QT_TRANSLATE_NOOP("sheets", "При средних показаниях серии R·l2·D2 не больше H·l1·D1: погрешность средств "
                                 "измерений не определена.")},
    {C::LimitNotNonNegative, "analysis_error.limit",
     QT_TRANSLATE_NOOP("sheets", "Предел погрешности %1 должен быть неотрицательным числом, а не %2.")},
    {C::ExcludedRowOutside, "analysis_error.excluded_row",
     QT_TRANSLATE_NOOP("sheets", "Исключить можно только опыт в строках 1–20, а не в строке %1.")},
    {C::TooManyExcluded, "analysis_error.too_many_excluded",
     QT_TRANSLATE_N_NOOP("sheets", "В серии «%1» исключено больше %n опыта."), "В серии «%1» исключено больше %n опытов.",
     "В серии «%1» исключено больше %n опытов."},
    {C::SeriesBoundOutOfRange, "analysis_error.bound_out_of_range",
     QT_TRANSLATE_NOOP("sheets", "Граница погрешности серии выходит за пределы диапазона чисел.")},
    {C::StudentNotPositive, "calculation.student_not_positive",
     QT_TRANSLATE_NOOP("sheets", "Коэффициент Стьюдента должен быть больше нуля, а введено «%1»")},

    {C::WhereRow, "calculation.row", QT_TRANSLATE_NOOP("sheets", "строка %1")},
    {C::WhereRowColumn, "calculation.row_column", QT_TRANSLATE_NOOP("sheets", "строка %1, %2")},
    {C::ColumnNumber, "calculation.column", QT_TRANSLATE_NOOP("sheets", "столбец %1")},
    {C::EmptyNeedsNumber, "calculation.empty", QT_TRANSLATE_NOOP("sheets", "пусто, а нужно число")},
    {C::NotANumber, "calculation.not_a_number", QT_TRANSLATE_NOOP("sheets", "%1 — не число")},
    {C::NotANumberSeparator, "calculation.not_a_number_separator",
     QT_TRANSLATE_NOOP("sheets", "%1 — не число; десятичный разделитель этой работы — %2")},
    {C::ZeroA, "calculation.zero_a", QT_TRANSLATE_NOOP("sheets", "a = 0, а на a делится логарифм формулы")},
    {C::MeanSumOverflow, "calculation.mean_overflow",
     QT_TRANSLATE_NOOP("sheets", "сумма коэффициентов серии выходит за пределы чисел программы")},
    {C::RowOverflow, "calculation.row_overflow",
     QT_TRANSLATE_NOOP("sheets", "значения строки так велики, что произведения в формуле выходят за пределы чисел программы")},
    {C::RowNonPositive, "calculation.row_non_positive",
     QT_TRANSLATE_NOOP("sheets", "R·l2·D2 + H·l1·D1 ≤ 0, логарифм не определён (нет ли отрицательных значений?)")},
    {C::RowSwapped, "calculation.row_swapped",
     QT_TRANSLATE_NOOP("sheets", "R·l2·D2 ≤ H·l1·D1, логарифм не определён (не перепутаны ли D1 и D2?)")},

    {C::LineFault, "file.line_fault", QT_TRANSLATE_NOOP("sheets", "Строка %1: %2.")},
    {C::FileFault, "file.fault", QT_TRANSLATE_NOOP("sheets", "%1.")},
    {C::NotUtf8, "file.not_utf8", QT_TRANSLATE_NOOP("sheets", "текст не в кодировке UTF-8 (недопустимый байт)")},
    {C::FieldSeparatorAmbiguous, "document.field_separator",
     QT_TRANSLATE_NOOP("sheets", "разделитель полей не определить: в записи вне кавычек есть и точка с запятой, и знак "
                                 "табуляции")},
    {C::QuoteNotClosed, "document.quote_not_closed", QT_TRANSLATE_NOOP("sheets", "кавычка поля не закрыта до конца файла")},
    {C::TextAfterQuote, "document.text_after_quote", QT_TRANSLATE_NOOP("sheets", "после закрывающей кавычки поля стоит текст")},
    {C::QuoteInField, "document.quote_in_field", QT_TRANSLATE_NOOP("sheets", "кавычка внутри поля без кавычек")},
    {C::CarriageReturn, "document.carriage_return", QT_TRANSLATE_NOOP("sheets", "символ возврата каретки вне кавычек")},
    {C::SeparatorContradicts, "document.separator_contradicts",
     QT_TRANSLATE_NOOP("sheets", "десятичный разделитель документа — %1, а все числа в нём записаны %2; исправьте запись "
                                 "«Десятичный разделитель» или числа")},
    {C::DocumentTooLarge, "document.too_large", QT_TRANSLATE_NOOP("sheets", "Файл больше 1 МиБ")},
    {C::TooManyFields, "document.too_many_fields", QT_TRANSLATE_NOOP("sheets", "число полей в записи — %1, а нужно не больше %2")},
    {C::DocumentEnds, "document.ends", QT_TRANSLATE_NOOP("sheets", "документ кончается, число записей — %1, а нужно %2")},
    {C::BlankRecord, "document.blank_record",
     QT_TRANSLATE_NOOP("sheets", "пустая строка, а после 21 записи листа идут только записи из двух полей: ключ и его "
                                 "текст; пустые строки допускаются лишь в конце файла")},
    {C::KeyRecordFields, "document.key_record_fields",
     QT_TRANSLATE_NOOP("sheets", "число полей в записи — %1, а после 21 записи листа нужно 2: ключ и его текст")},
    {C::EmptyKey, "document.empty_key", QT_TRANSLATE_NOOP("sheets", "у записи пустой ключ")},
    {C::ExcludedRowInvalid, "document.excluded_row",
     QT_TRANSLATE_NOOP("sheets", "исключённый опыт должен быть номером строки листа от 1 до 20, а не %1")},
    {C::ExcludedTwice, "document.excluded_twice", QT_TRANSLATE_NOOP("sheets", "опыт %1 уже исключён в строке %2")},
    {C::KeyRepeated, "document.key_repeated", QT_TRANSLATE_NOOP("sheets", "ключ «%1» повторяется, он уже был в строке %2")},
    {C::SeparatorRecordInvalid, "document.separator_record",
     QT_TRANSLATE_NOOP("sheets", "десятичный разделитель должен быть одним знаком: «,» или «.», а не %1")},
    {C::ConfidenceInvalid, "file.confidence",
     QT_TRANSLATE_NOOP("sheets", "доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не %1")},
    {C::LimitInvalid, "file.limit", QT_TRANSLATE_NOOP("sheets", "погрешность %1 должна быть неотрицательным числом, а не %2")},

    {C::ProfileTooLarge, "profile.too_large", QT_TRANSLATE_NOOP("sheets", "Файл профиля больше %1 КиБ")},
    {C::ProfileContinuation, "profile.continuation",
     QT_TRANSLATE_NOOP("sheets", "обратная косая черта в конце строки: значение на несколько строк не поддерживается")},
    {C::ProfileQuoteNotClosed, "profile.quote_not_closed", QT_TRANSLATE_NOOP("sheets", "кавычка не закрыта до конца строки")},
    {C::ProfileLineUnknown, "profile.line_unknown",
     QT_TRANSLATE_NOOP("sheets", "строка не является ни заголовком раздела [имя], ни записью «ключ=значение», ни "
                                 "комментарием (после «;» или «#» в начале строки)")},
    {C::ProfileNoKey, "profile.no_key", QT_TRANSLATE_NOOP("sheets", "перед знаком «=» нет ключа")},
    {C::ProfileCommaList, "profile.comma_list",
     QT_TRANSLATE_NOOP("sheets", "в значении ключа «%1» запятая вне кавычек: так записывается список; возьмите значение "
                                 "в двойные кавычки, например \"0,95\"")},
    {C::ProfileBadCode, "profile.bad_code",
     QT_TRANSLATE_NOOP("sheets", "в значении ключа «%1» недопустимый код символа после «\\%2»")},
    {C::ProfileBadEscape, "profile.bad_escape",
     QT_TRANSLATE_NOOP("sheets", "в значении ключа «%1» неизвестная последовательность «\\%2»; обратную косую черту "
                                 "пишите как \\\\")},
    {C::ProfileScreenInvalid, "profile.outlier_screen",
     QT_TRANSLATE_NOOP("sheets", "проверка на грубые погрешности (outlier_screen) задаётся как true или false (1 или 0), "
                                 "а не %1")},
    {C::ProfileControlInName, "profile.control_in_name",
     QT_TRANSLATE_NOOP("sheets", "в названии %1 управляющий символ: название пишется одной строкой")},
    {C::ProfilePointsInvalid, "profile.points",
     QT_TRANSLATE_NOOP("sheets", "баллы (%1) должны быть неотрицательным числом, а не %2")},
    {C::ProfileAttemptInvalid, "profile.attempt",
     QT_TRANSLATE_NOOP("sheets", "какая из работ студента засчитывается (attempt), задаётся как latest или best, а не %1")},
    {C::ProfileLanguageInvalid, "profile.language",
     QT_TRANSLATE_NOOP("sheets", "язык интерфейса (language) задаётся как ru или en, а не %1")},
    {C::ProfileConstantInvalid, "profile.constant",
     QT_TRANSLATE_NOOP("sheets", "константа %1 варианта %2 должна быть числом, а не %3")},
    {C::ProfileConstantMissing, "profile.constant_missing",
     QT_TRANSLATE_NOOP("sheets", "в разделе варианта %1 нет константы %2: у варианта задаются l1, l2, H, R и a")},
    {C::ProfileMarksAndPass, "profile.marks_and_pass",
     QT_TRANSLATE_NOOP("sheets", "оценка задаётся либо по пятибалльной шкале (mark_5, mark_4, mark_3), либо зачётом "
                                 "(pass), а не обеими")},
    {C::ProfileMarkMissing, "profile.mark_missing",
     QT_TRANSLATE_NOOP("sheets", "в разделе [grades] нет ключа %1: пятибалльная шкала задаётся тремя порогами mark_5, "
                                 "mark_4 и mark_3")},
    {C::ProfileMarkOrder, "profile.mark_order",
     QT_TRANSLATE_NOOP("sheets", "порог %1 должен быть больше порога %2: пороги оценок идут по убыванию")},
    {C::ProfileReportNumber, "profile.report_number",
     QT_TRANSLATE_NOOP("sheets", "Строка %1: значение %2 в разделе [report] — %3, а должно быть числом от %4 до %5; "
                                 "взято %6.")},
    {C::ProfileTitlePage, "profile.title_page",
     QT_TRANSLATE_NOOP("sheets", "Строка %1: title_page в разделе [report] задаётся как true или false (1 или 0), а не "
                                 "%2; титульный лист печатается.")},
    {C::ProfileBracketMissing, "profile.bracket_missing",
     QT_TRANSLATE_NOOP("sheets", "в заголовке раздела нет закрывающей скобки «]»")},
    {C::ProfileTextAfterSection, "profile.text_after_section",
     QT_TRANSLATE_NOOP("sheets", "после заголовка раздела лишний текст %1")},
    {C::ProfileVariantNumber, "profile.variant_number",
     QT_TRANSLATE_NOOP("sheets", "у раздела варианта нет номера: пишется [variant 1]")},
    {C::ProfileVariantRepeated, "profile.variant_repeated",
     QT_TRANSLATE_NOOP("sheets", "вариант %1 повторяется, он уже был в строке %2")},
    {C::ProfileKeyRepeated, "profile.key_repeated",
     QT_TRANSLATE_NOOP("sheets", "ключ «%1» раздела [%2] повторяется, он уже был в строке %3")},
    {C::ProfileConstantNotSet, "profile.constant_not_set",
     QT_TRANSLATE_NOOP("sheets", "константа %1 варианта %2 не задана")},
    {C::ProfileUnitMm, "profile.unit_mm", QT_TRANSLATE_NOOP("sheets", "%1 мм")},
    {C::ProfileUnitPt, "profile.unit_pt", QT_TRANSLATE_NOOP("sheets", "%1 пт")},
    {C::NameOfFont, "profile.name.font", QT_TRANSLATE_NOOP("sheets", "шрифта")},
    {C::NameOfMinistry, "profile.name.ministry", QT_TRANSLATE_NOOP("sheets", "министерства")},
    {C::NameOfWorkNumber, "profile.name.work_number", QT_TRANSLATE_NOOP("sheets", "номера работы")},
    {C::NameOfWork, "profile.name.work_title", QT_TRANSLATE_NOOP("sheets", "работы")},
    {C::NameOfDiscipline, "profile.name.discipline", QT_TRANSLATE_NOOP("sheets", "дисциплины")},
    {C::NameOfCity, "profile.name.city", QT_TRANSLATE_NOOP("sheets", "города")},
    {C::NameOfPosition, "profile.name.teacher_position", QT_TRANSLATE_NOOP("sheets", "должности")},
    {C::NameOfUnit, "profile.name.unit", QT_TRANSLATE_NOOP("sheets", "единицы")},
    {C::NameOfDepartment, "profile.name.department", QT_TRANSLATE_NOOP("sheets", "кафедры")},
    {C::NameOfUniversity, "profile.name.university", QT_TRANSLATE_NOOP("sheets", "университета")},
};

} // namespace

// Gives the whole table by reference, so a caller can walk through the rows without copying them.
// The table is built when the static objects of this translation unit are initialised, so the
// initialiser of a static object in another translation unit cannot count on finding it filled.
const std::vector<TextTemplate> &textTemplates()
{
    return kTemplates;
}

// Finds the row by position and not by searching: the numeric value of the code is the index. A
// new code therefore needs its row at the same position as in the enumeration, and the row of
// Literal has to stay in front although renderText never asks for it. A row put in the wrong place
// raises no error here: the codes in between silently get the wording of their neighbours.
const TextTemplate &textTemplate(TextCode code)
{
    // at() throws std::out_of_range for a code past the last row, as when a code is added to the
    // end of the enumeration without a row. It cannot notice two rows that have changed places.
    return kTemplates.at(static_cast<std::size_t>(code));
}

// Goes through textTemplate, so it depends on the same order of rows and throws for a code beyond
// the table. The name is the dotted identifier of the row, such as "list.item" for ListItem; it
// does not vary with language or count, and that of Literal is empty.
std::string_view textCodeName(TextCode code)
{
    return textTemplate(code).name;
}

// Chooses the Russian wording of one row for a count. For ExperimentsExcluded a count of 1 or 21
// gives "исключён опыт %1", while 2, 5 or 11 gives "исключены опыты %1", since its few and many
// forms are the same text. The marks are still in the returned text; fillTemplate replaces them
// later.
const char *russianTemplate(const TextTemplate &entry, std::optional<long long> count)
{
    // A choice needs both a row with count forms and a count. A counted row used without a count
    // falls back to its source, which is the form for one.
    if (!entry.counted() || !count)
        return entry.source;
    // A bare pointer carries no length, so the caller reads up to the terminating zero. This works
    // because pluralForm returns one of its three arguments unchanged, each covering a whole
    // string literal of the table. If it returned a part of a text, data() would lose the end of
    // that part.
    return pluralForm(*count, entry.source, entry.few, entry.many).data();
}

// Replaces the marks in one pass from left to right, writing to a separate string. Inserted
// arguments are not scanned again, so a quoted cell text that contains "%2" comes out as it was
// typed. With the pattern "%1: %2" and the arguments "строка 4" and "пусто" the result is "строка
// 4: пусто". A mark may occur more than once and in another order, which lets a translation
// rearrange its sentence.
std::string fillTemplate(std::string_view pattern, const std::vector<std::string> &args, std::optional<long long> count)
{
    std::string text;
    // Only a starting capacity: the arguments may make the result longer than the pattern, and the
    // string then grows by itself.
    text.reserve(pattern.size());
    // Walking by bytes is enough for UTF-8: the byte of '%' never occurs inside a multibyte
    // character, so Cyrillic letters and signs such as "√" are copied byte by byte and stay whole.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The zero character stands for "nothing follows". A '%' at the very end, as in the
        // pattern of RelativeStep, then matches neither kind of mark and is copied as a percent
        // sign, without a read past the end of the pattern.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A mark is '%' with a single digit from 1 to 9, so "%10" means argument 1 followed by a
        // zero, and a template can address nine arguments at most. The size test guards the index
        // below: with two arguments "%3" is not replaced but stays visible in the text. In "100 %
        // = %1" the first '%' is followed by a space and is therefore plain text.
        if (c == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
            text += args[static_cast<std::size_t>(next - '1')];
            // Together with the loop's own increment this passes both the '%' and the digit.
            // Without it the digit would be printed after the argument.
            ++i;
        } else if (c == '%' && next == 'n' && count) {
            // The count does not use up a numbered argument: TooManyExcluded with count 5 takes
            // the series name for "%1" and 5 for "%n". Without a count "%n" stays in the text as
            // it stands.
            text += std::to_string(*count);
            ++i;
        } else {
            // Also reached by a '%' whose mark cannot be filled; the character after it is then
            // examined on its own in the next step.
            text += c;
        }
    }
    return text;
}

// Renders a text and, by recursion, the texts nested in it. In WhereWhy the place and the reason
// are coded texts of their own, so each is translated by itself before it is set into "%1: %2".
// The recursion ends at literals and at texts without arguments, and it goes as deep as the
// message is nested.
std::string renderText(const CodedText &text, const TemplateLookup &lookup)
{
    // Literals, such as numbers and quoted cell texts, bypass the table, the lookup and the
    // replacement of marks, so a '%' in them is kept.
    if (text.code == TextCode::Literal)
        return text.literal;
    std::vector<std::string> args;
    args.reserve(text.args.size());
    // The arguments get the same lookup as the text around them, so the pieces of a message are
    // looked up in the same language. The rendered strings must keep the order of text.args, since
    // "%1" means the first of them. The count of an argument belongs to it alone: it is neither
    // taken from the enclosing text nor handed up to it.
    for (const CodedText &arg : text.args)
        args.push_back(renderText(arg, lookup));
    // Throws for a code beyond the table, before the lookup is asked.
    const TextTemplate &entry = textTemplate(text.code);
    // An empty lookup is not called. One that is set gets the row and the count, so that it can
    // choose among the plural forms of its own language; nullopt from it means that the Russian
    // wording is used. This is decided for each nested text separately, so one missing translation
    // gives Russian for that piece only. What the lookup returns is still a template, whose marks
    // are filled below.
    const std::optional<std::string> translated = lookup ? lookup(entry, text.count) : std::nullopt;
    // Both branches are made string_view to give the conditional one type without copying the
    // text. The view of the translation points into `translated`, which therefore has to be a
    // named local that lives until the filling is done.
    return fillTemplate(translated ? std::string_view(*translated) : std::string_view(russianTemplate(entry, text.count)),
                        args, text.count);
}

// Passes an empty lookup, so renderText takes the table's wording at every level, nested arguments
// included. WhereRow with the argument "4" gives "строка 4".
std::string russianText(const CodedText &text)
{
    return renderText(text, nullptr);
}

// Renders each text on its own and keeps order and number: result i belongs to text i, a text that
// renders to nothing still takes its place, and an empty input gives an empty vector.
std::vector<std::string> russianTexts(const std::vector<CodedText> &texts)
{
    std::vector<std::string> rendered;
    rendered.reserve(texts.size());
    for (const CodedText &text : texts)
        rendered.push_back(russianText(text));
    return rendered;
}

// Writes the Russian wording whatever language is shown elsewhere, as a stream operator has no
// parameter for a lookup. The message goes out as one string, so a field width set on the stream
// applies to the whole of it.
std::ostream &operator<<(std::ostream &out, const CodedText &text)
{
    return out << russianText(text);
}

// Builds the list as nested pairs from the left, so that the separators are translatable templates
// and not fixed characters as in joinedList. For {1, 5, 8} it starts with "1", wraps it as
// ListItem("1", "5") and that as ListLast(…, "8"), which renders in Russian as "1, 5 и 8". The
// numbers keep the given order, duplicates included. Each further number adds one level for
// renderText to descend.
CodedText listOf(const std::vector<int> &numbers)
{
    // front() below needs an element, so the empty list is answered first, with a default
    // CodedText.
    if (numbers.empty())
        return {};
    CodedText list(std::to_string(numbers.front()));
    // Starts at 1 because the first number is already in the list. ListLast is used only in the
    // final step: with two numbers that is the first step, giving "5 и 8" without a comma, and
    // with one number the loop does not run. The list so far is moved into the new pair before the
    // assignment gives `list` its new value, so the nested part is not needed under its old name
    // again.
    for (std::size_t i = 1; i < numbers.size(); ++i)
        list = CodedText(i + 1 == numbers.size() ? TextCode::ListLast : TextCode::ListItem,
                         {std::move(list), std::to_string(numbers[i])});
    return list;
}

} // namespace sheets
