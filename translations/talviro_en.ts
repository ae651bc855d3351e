<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ChartDrawing</name>
    <message>
        <source>Сухая, чистая</source>
        <translation>Dry, clean</translation>
    </message>
    <message>
        <source>Влажная, чистая</source>
        <translation>Wet, clean</translation>
    </message>
    <message>
        <source>Коэффициент трения x</source>
        <translation>Friction coefficient x</translation>
    </message>
    <message>
        <source>Номер опыта</source>
        <translation>Experiment number</translation>
    </message>
    <message>
        <source>Коэффициент трения ленты о барабан по опытам&lt;br&gt;&lt;small&gt;точки — xᵢ (полые — исключённые опыты), линия — x̄ опытов в обработке,&lt;br&gt;полоса — x̄ ± Δ, тёмная полоса внутри — x̄ ± ε (случайная погрешность)&lt;/small&gt;</source>
        <translation>Friction coefficient of the belt on the drum by experiment&lt;br&gt;&lt;small&gt;points — xᵢ (hollow — excluded experiments), line — x̄ of the experiments in use,&lt;br&gt;band — x̄ ± Δ, dark band inside — x̄ ± ε (random error)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Коэффициент трения ленты о барабан по опытам&lt;br&gt;&lt;small&gt;точки — xᵢ, линия — среднее x̄, полоса — x̄ ± Δx (только случайная погрешность при t окна обработки)&lt;/small&gt;</source>
        <translation>Friction coefficient of the belt on the drum by experiment&lt;br&gt;&lt;small&gt;points — xᵢ, line — mean x̄, band — x̄ ± Δx (random error only, at the processing window&apos;s t)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>: x̄ ± Δx (случайная)</source>
        <translation>: x̄ ± Δx (random)</translation>
    </message>
    <message>
        <source>: исключённые</source>
        <translation>: excluded</translation>
    </message>
    <message>
        <source>Результатов для графика пока нет: рассчитайте коэффициенты трения в окне измерений.</source>
        <translation>No results to plot yet: compute the friction coefficients in the measurement window.</translation>
    </message>
</context>
<context>
    <name>CheckSheet</name>
    <message>
        <source>ФИО</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Сухая лента, x̄ ± Δ</source>
        <translation>Dry belt, x̄ ± Δ</translation>
    </message>
    <message>
        <source>Влажная лента, x̄ ± Δ</source>
        <translation>Wet belt, x̄ ± Δ</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Баллы</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Подпись</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Ведомость проверки лабораторной работы</source>
        <translation>Laboratory Work Check Sheet</translation>
    </message>
    <message>
        <source>«Определение коэффициента трения ленты конвейера о барабан»</source>
        <translation>“Determination of the friction coefficient of a conveyor belt on the drum”</translation>
    </message>
    <message>
        <source>Группа: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Итоги</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Преподаватель: %1</source>
        <translation>Teacher: %1</translation>
    </message>
    <message>
        <source>Подпись: ____________________          Дата: ______________</source>
        <translation>Signature: ____________________          Date: ______________</translation>
    </message>
    <message>
        <source>Не удалось записать ведомость в файл «%1»</source>
        <translation>Could not write the check sheet to the file “%1”</translation>
    </message>
    <message>
        <source>не удалось начать документ PDF</source>
        <translation>the PDF document could not be started</translation>
    </message>
    <message>
        <source>не удалось завершить документ PDF</source>
        <translation>the PDF document could not be finished</translation>
    </message>
</context>
<context>
    <name>LabConclusion</name>
    <message>
        <source>погрешностью отсчёта %1 (θ_%1 = %2)</source>
        <comment>bounded by</comment>
        <translation>the reading error of %1 (θ_%1 = %2)</translation>
    </message>
    <message>
        <source>погрешностью постоянной %1 (θ_%1 = %2)</source>
        <comment>bounded by</comment>
        <translation>the error of the constant %1 (θ_%1 = %2)</translation>
    </message>
    <message>
        <source>погрешность отсчёта %1 (θ_%1 = %2)</source>
        <comment>the largest part</comment>
        <translation>the reading error of %1 (θ_%1 = %2)</translation>
    </message>
    <message>
        <source>погрешность постоянной %1 (θ_%1 = %2)</source>
        <comment>the largest part</comment>
        <translation>the error of the constant %1 (θ_%1 = %2)</translation>
    </message>
    <message>
        <source>%1: НСП не учтена (пределы погрешности не заданы), Δ = ε = %2 — доверительная граница случайной погрешности; уменьшить её можно новыми опытами (ε убывает примерно как 1/√n).</source>
        <translation>%1: the systematic error is not taken into account (no error limits are given), Δ = ε = %2, the confidence bound of the random error; more experiments reduce it (ε falls roughly as 1/√n).</translation>
    </message>
    <message>
        <source>%1: Θ/S_x̄ = %2 &gt; 8, случайной погрешностью пренебрегают: результат ограничен %3; новые опыты Δ не уменьшат — нужен более точный отсчёт или прибор.</source>
        <translation>%1: Θ/S_x̄ = %2 &gt; 8, so the random error is neglected: the result is bounded by %3; more experiments will not reduce Δ — a more precise reading or instrument is needed.</translation>
    </message>
    <message>
        <source>%1: Θ/S_x̄ = %2 &lt; %3, НСП пренебрегают: результат ограничен случайной погрешностью (ε = %4); уменьшить Δ можно новыми опытами.</source>
        <translation>%1: Θ/S_x̄ = %2 &lt; %3, so the systematic error is neglected: the result is bounded by the random error (ε = %4); more experiments reduce Δ.</translation>
    </message>
    <message>
        <source>%1: %8 ≤ Θ/S_x̄ = %2 ≤ 8, в Δ входят обе составляющие: случайная ε = %3 и НСП Θ = %4, больше %5; наибольший вклад в НСП — %6. %7</source>
        <translation>%1: %8 ≤ Θ/S_x̄ = %2 ≤ 8, so Δ combines both parts, the random error ε = %3 and the systematic error Θ = %4, of which %5 is larger; the largest part of the systematic error is %6. %7</translation>
    </message>
    <message>
        <source>НСП</source>
        <comment>the larger part</comment>
        <translation>the systematic error</translation>
    </message>
    <message>
        <source>случайная</source>
        <comment>the larger part</comment>
        <translation>the random error</translation>
    </message>
    <message>
        <source>Новые опыты уменьшат Δ мало; сильнее — более точный отсчёт.</source>
        <translation>More experiments reduce Δ only a little; a more precise reading reduces it more.</translation>
    </message>
    <message>
        <source>Уменьшить Δ можно прежде всего новыми опытами.</source>
        <translation>Δ is reduced above all by more experiments.</translation>
    </message>
    <message>
        <source>Вывод о влиянии состояния ленты не сделан: анализ результатов невозможен (%1).</source>
        <translation>No conclusion is drawn on the effect of the belt&apos;s condition: the results cannot be analysed (%1).</translation>
    </message>
    <message>
        <source>Коэффициент трения сухой, чистой ленты о барабан %1 %2, влажной, чистой — %3 %4.</source>
        <translation>The friction coefficient of the belt on the drum is %1 %2 for the dry, clean belt and %3 %4 for the wet, clean belt.</translation>
    </message>
    <message>
        <source>Доверительные интервалы x̄ ± Δ двух серий перекрываются.</source>
        <translation>The confidence intervals x̄ ± Δ of the two series overlap.</translation>
    </message>
    <message>
        <source>Доверительные интервалы x̄ ± Δ двух серий не перекрываются.</source>
        <translation>The confidence intervals x̄ ± Δ of the two series do not overlap.</translation>
    </message>
    <message>
        <source>По критерию Уэлча разность средних значима при P = %1: состояние ленты влияет на коэффициент трения.</source>
        <translation>By the Welch test the difference of the means is significant at P = %1: the belt&apos;s condition affects the friction coefficient.</translation>
    </message>
    <message>
        <source>Влажная лента даёт коэффициент в %1 раза меньше, чем сухая.</source>
        <translation>The dry belt&apos;s coefficient is %1 times that of the wet belt.</translation>
    </message>
    <message>
        <source>Влажная лента даёт коэффициент в %1 раза больше, чем сухая.</source>
        <translation>The wet belt&apos;s coefficient is %1 times that of the dry belt.</translation>
    </message>
    <message>
        <source>По критерию Уэлча разность средних при P = %1 незначима: по этим опытам влияние состояния ленты на коэффициент трения не доказано.</source>
        <translation>By the Welch test the difference of the means is not significant at P = %1: these experiments do not show that the belt&apos;s condition affects the friction coefficient.</translation>
    </message>
    <message>
        <source>Значимость разности не оценена: %1</source>
        <translation>The significance of the difference is not assessed: %1</translation>
    </message>
    <message numerus="yes">
        <source>В серии «%1» %2 по критерию Граббса, но оставлен в серии: проверьте запись опыта.</source>
        <extracomment>%2 names the suspect experiments (&quot;подозрительны опыты 3 и 7&quot;); the count chooses the form</extracomment>
        <translation>
            <numerusform>In the series “%1”, %2 by the Grubbs test but was kept in the series: check the record of that experiment.</numerusform>
            <numerusform>In the series “%1”, %2 by the Grubbs test but were kept in the series: check the records of those experiments.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Состояние ленты</source>
        <translation>Belt condition</translation>
    </message>
    <message>
        <source>Сухая, чистая</source>
        <translation>Dry, clean</translation>
    </message>
    <message>
        <source>Влажная, чистая</source>
        <translation>Wet, clean</translation>
    </message>
    <message>
        <source>%1, опыт %2 (строка серым, зачёркнута): %3.</source>
        <translation>%1, experiment %2 (row greyed and struck through): %3.</translation>
    </message>
    <message>
        <source>Шрифт «%1» из профиля кафедры не установлен; отчёт набран шрифтом «%2».</source>
        <translation>The font “%1” of the department&apos;s profile is not installed; the report is set in “%2”.</translation>
    </message>
    <message>
        <source>1. Цель работы</source>
        <translation>1. Aim of the work</translation>
    </message>
    <message>
        <source>Определить опытным путём коэффициент трения ленты конвейера о барабан для сухой, чистой и для влажной, чистой ленты (по десять опытов), оценить случайную погрешность каждого результата и сравнить два состояния ленты.</source>
        <translation>To determine by experiment the friction coefficient of a conveyor belt on the drum for a dry, clean and for a wet, clean belt (ten experiments each), to estimate the random error of each result and to compare the two conditions of the belt.</translation>
    </message>
    <message>
        <source>2. Исходные данные и результаты измерений</source>
        <translation>2. Initial data and measurement results</translation>
    </message>
    <message>
        <source>D1 и D2 — показания, снятые в каждом опыте; l1, l2, H, R и a — постоянные установки, записанные в первой строке серии; xᵢ — коэффициент трения опыта, x̄ — среднее арифметическое серии.</source>
        <translation>D1 and D2 are the readings taken in each experiment; l1, l2, H, R and a are the constants of the stand, written in the first row of a series; xᵢ is the friction coefficient of an experiment, x̄ the arithmetic mean of the series.</translation>
    </message>
    <message>
        <source>№ опыта</source>
        <translation>Exp. no.</translation>
    </message>
    <message>
        <source> искл.</source>
        <translation> excl.</translation>
    </message>
    <message>
        <source>* x̄ — среднее опытов в обработке, без исключённых (%1).</source>
        <translation>* x̄ is the mean of the experiments in use, without the excluded ones (%1).</translation>
    </message>
    <message>
        <source>Постоянные установки</source>
        <translation>Constants of the stand</translation>
    </message>
    <message>
        <source>l1 и H — постоянные, на которые в формуле умножается показание D1;</source>
        <translation>l1 and H are the constants by which the formula multiplies the reading D1;</translation>
    </message>
    <message>
        <source>l2 и R — постоянные, на которые умножается показание D2;</source>
        <translation>l2 and R are the constants by which it multiplies the reading D2;</translation>
    </message>
    <message>
        <source>a — угол обхвата барабана лентой в радианах (пол-оборота — %1; градусы × π/180).</source>
        <translation>a is the angle of wrap of the belt around the drum in radians (half a turn is %1; degrees × π/180).</translation>
    </message>
    <message>
        <source>Что именно измеряют D1 и D2 и в каких единицах заданы l1, l2, H и R, — в методических указаниях к работе.</source>
        <translation>What exactly D1 and D2 measure and in which units l1, l2, H and R are given is stated in the instructions for the work.</translation>
    </message>
    <message>
        <source>Пример расчёта не приведён: в опыте 1 %1 = «%2» — не число.</source>
        <translation>No worked example: in experiment 1, %1 = “%2” is not a number.</translation>
    </message>
    <message>
        <source>Пример расчёта не приведён: в опыте 1 не выполнено условие R·l2·D2 &gt; H·l1·D1, и коэффициент не определён.</source>
        <translation>No worked example: in experiment 1 the condition R·l2·D2 &gt; H·l1·D1 does not hold, so the coefficient is undefined.</translation>
    </message>
    <message>
        <source>Опыт 1, лента сухая, чистая: D1 = %1, D2 = %2, l1 = %3, l2 = %4, H = %5, R = %6, a = %7.</source>
        <translation>Experiment 1, dry, clean belt: D1 = %1, D2 = %2, l1 = %3, l2 = %4, H = %5, R = %6, a = %7.</translation>
    </message>
    <message>
        <source>В таблице: x₁ = %1.</source>
        <translation>In the table: x₁ = %1.</translation>
    </message>
    <message>
        <source>3. Расчёт коэффициента трения</source>
        <translation>3. Calculation of the friction coefficient</translation>
    </message>
    <message>
        <source>Натяжения ветвей ленты, охватывающей барабан на угол a, связаны формулой Эйлера T₁ = T₂·e^(μ·a), где T₁ — натяжение набегающей ветви, T₂ — сбегающей, μ — коэффициент трения. Отсюда μ = (1/a)·ln(T₁/T₂). Отношение натяжений находят по показаниям и постоянным установки (как именно — по устройству стенда, см. методические указания к работе), и для опыта i:</source>
        <translation>The tensions in the two sides of a belt wrapped around the drum over the angle a are related by Euler&apos;s formula T₁ = T₂·e^(μ·a), where T₁ is the tension of the side running onto the drum, T₂ that of the side running off it, and μ the friction coefficient. Hence μ = (1/a)·ln(T₁/T₂). The ratio of the tensions is found from the readings and the constants of the stand (how exactly depends on the stand&apos;s design; see the instructions for the work), and for experiment i:</translation>
    </message>
    <message>
        <source>Коэффициент положителен, когда R·l2·D2 &gt; H·l1·D1 &gt; 0; при R·l2·D2 ≤ H·l1·D1 логарифм не определён, и расчёт останавливается с ошибкой.</source>
        <translation>The coefficient is positive when R·l2·D2 &gt; H·l1·D1 &gt; 0; when R·l2·D2 ≤ H·l1·D1 the logarithm is undefined and the calculation stops with an error.</translation>
    </message>
    <message>
        <source>Пример расчёта</source>
        <translation>Worked example</translation>
    </message>
    <message>
        <source>4. Статистическая обработка результатов</source>
        <translation>4. Statistical processing of the results</translation>
    </message>
    <message>
        <source>Среднее арифметическое: x̄ = Σxᵢ/n, n = 10</source>
        <translation>Arithmetic mean: x̄ = Σxᵢ/n, n = 10</translation>
    </message>
    <message>
        <source>Отклонение от среднего: Δxᵢ = xᵢ − x̄</source>
        <translation>Deviation from the mean: Δxᵢ = xᵢ − x̄</translation>
    </message>
    <message>
        <source>Среднее квадратическое отклонение результата наблюдения: S_x = √(ΣΔxᵢ²/(n−1))</source>
        <translation>Standard deviation of a single observation: S_x = √(ΣΔxᵢ²/(n−1))</translation>
    </message>
    <message>
        <source>Среднее квадратическое отклонение среднего арифметического: S_x̄ = S_x/√n</source>
        <translation>Standard deviation of the arithmetic mean: S_x̄ = S_x/√n</translation>
    </message>
    <message>
        <source>Доверительная граница случайной погрешности: Δx = t·S_x̄, t — коэффициент Стьюдента для доверительной вероятности P и n − 1 = 9</source>
        <translation>Confidence bound of the random error: Δx = t·S_x̄, where t is Student&apos;s coefficient for the confidence level P and n − 1 = 9</translation>
    </message>
    <message>
        <source>Относительная доверительная граница: k_v = Δx/x̄·100 % (не путать с коэффициентом вариации S_x/x̄)</source>
        <translation>Relative confidence bound: k_v = Δx/x̄·100 % (not to be confused with the coefficient of variation S_x/x̄)</translation>
    </message>
    <message>
        <source>Таблица окна обработки: все десять опытов серии и введённый t. Её Δx — доверительная граница случайной погрешности при этом t, а не итоговый результат: НСП (погрешность средств измерений) в Δx не входит, её учитывает анализ результатов (раздел 7). Квадраты отклонений в таблице округлены до %1, а S_x вычислено по точным квадратам.</source>
        <translation>The processing window&apos;s table: all ten experiments of a series and the t typed in. Its Δx is the confidence bound of the random error at that t, not the final result: the systematic error (the error of the measuring instruments) is not part of Δx; the analysis of the results takes it into account (section 7). The squared deviations in the table are rounded to %1, while S_x is computed from the exact squares.</translation>
    </message>
    <message>
        <source>Окно обработки считает и исключённые опыты (строки серым); результат серии по опытам в обработке — в разделах 5 и 7.</source>
        <translation>The processing window counts the excluded experiments too (grey rows); the result of a series from the experiments in use is in sections 5 and 7.</translation>
    </message>
    <message>
        <source>8. Вывод</source>
        <translation>8. Conclusion</translation>
    </message>
    <message>
        <source>6. График</source>
        <translation>6. Chart</translation>
    </message>
    <message>
        <source>Коэффициенты трения xᵢ по опытам (полые точки — исключённые опыты), среднее x̄ опытов в обработке (линия), полоса x̄ ± Δ — результат серии, тёмная полоса внутри неё — x̄ ± ε, доверительная граница случайной погрешности.</source>
        <translation>Friction coefficients xᵢ by experiment (hollow points: excluded experiments), the mean x̄ of the experiments in use (line), the band x̄ ± Δ: the result of the series, and the dark band inside it: x̄ ± ε, the confidence bound of the random error.</translation>
    </message>
    <message>
        <source>Коэффициенты трения xᵢ по опытам, среднее x̄ серии (линия) и полоса x̄ ± Δx окна обработки — только случайная погрешность при введённом t.</source>
        <translation>Friction coefficients xᵢ by experiment, the mean x̄ of the series (line) and the band x̄ ± Δx of the processing window: the random error alone, at the t typed in.</translation>
    </message>
    <message>
        <source>Рисунок 1 — Коэффициент трения ленты о барабан по опытам</source>
        <translation>Figure 1 — Friction coefficient of the belt on the drum by experiment</translation>
    </message>
    <message>
        <source>Не удалось записать отчёт в файл «%1»</source>
        <translation>Could not write the report to the file “%1”</translation>
    </message>
    <message>
        <source>Данные: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>группа %1</source>
        <translation>group %1</translation>
    </message>
    <message>
        <source>вариант %1</source>
        <translation>variant %1</translation>
    </message>
    <message>
        <source>не удалось составить документ OpenDocument</source>
        <translation>the OpenDocument text could not be made</translation>
    </message>
    <message>
        <source>не удалось составить документ OpenDocument (%1)</source>
        <translation>the OpenDocument text could not be made (%1)</translation>
    </message>
    <message>
        <source>не удалось начать документ PDF</source>
        <translation>the PDF document could not be started</translation>
    </message>
    <message>
        <source>не удалось завершить документ PDF</source>
        <translation>the PDF document could not be finished</translation>
    </message>
    <message>
        <source>не удалось дополнить документ PDF (%1)</source>
        <translation>the PDF document could not be completed (%1)</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>ru</source>
        <comment>language tag</comment>
        <extracomment>The language tag (BCP 47) of this translation, as the report PDF states its language: en, de, ...</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>Тальвиро</source>
        <translation>Talviro</translation>
    </message>
    <message>
        <source>Таблица измерений, по которой составлен отчёт</source>
        <translation>The measurement sheet the report was made from</translation>
    </message>
</context>
<context>
    <name>ReportResults</name>
    <message>
        <source>5. Результаты измерений</source>
        <translation>5. Measurement results</translation>
    </message>
    <message>
        <source>Сухая, чистая</source>
        <translation>Dry, clean</translation>
    </message>
    <message>
        <source>Влажная, чистая</source>
        <translation>Wet, clean</translation>
    </message>
    <message>
        <source>Результат серии — итог анализа результатов (раздел 7): x = x̄ ± Δ, P = %1, где x̄ — среднее опытов в обработке, Δ — доверительная граница погрешности результата: случайной ε и неисключённой систематической (НСП) Θ(P).</source>
        <translation>The result of a series is the outcome of the analysis of the results (section 7): x = x̄ ± Δ, P = %1, where x̄ is the mean of the experiments in use and Δ the confidence bound of the result&apos;s error, made up of the random error ε and the systematic error Θ(P).</translation>
    </message>
    <message>
        <source>; x̄ = %1; ε = %2 — доверительная граница случайной погрешности; %3; Δ = %4</source>
        <translation>; x̄ = %1; ε = %2, the confidence bound of the random error; %3; Δ = %4</translation>
    </message>
    <message>
        <source>Θ = 0 — погрешность средств измерений не учтена</source>
        <translation>Θ = 0: the error of the measuring instruments is not taken into account</translation>
    </message>
    <message>
        <source>Окно обработки (t = %1, все 10 опытов): Δx = %2 — только случайная погрешность при введённом t, не итоговый результат.</source>
        <translation>Processing window (t = %1, all 10 experiments): Δx = %2, the random error alone at the t typed in, not the final result.</translation>
    </message>
    <message>
        <source>Δ округлено до двух значащих цифр, если его первая цифра 1 или 2, иначе до одной; x̄ — до того же разряда.</source>
        <translation>Δ is rounded to two significant digits if its first digit is 1 or 2, otherwise to one; x̄ to the same decimal place.</translation>
    </message>
    <message>
        <source>Анализ результатов невозможен: %1 Итоговый результат с учётом НСП не определён; ниже — результат окна обработки, в нём только случайная погрешность.</source>
        <translation>The results cannot be analysed: %1 The final result including the systematic error is not determined; below is the result of the processing window, which holds the random error alone.</translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента t = %1 (n = 10), доверительная вероятность %2</source>
        <translation>Student&apos;s coefficient t = %1 (n = 10), confidence level %2</translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента не введён; доверительная вероятность не определена</source>
        <translation>Student&apos;s coefficient is not entered; the confidence level is undetermined</translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента: «%1» — не число; доверительная вероятность не определена</source>
        <translation>Student&apos;s coefficient: “%1” is not a number; the confidence level is undetermined</translation>
    </message>
    <message>
        <source>%1: статистическая обработка не выполнена</source>
        <translation>%1: the statistical processing has not been run</translation>
    </message>
    <message>
        <source>%1: %2 (только случайная погрешность)</source>
        <translation>%1: %2 (random error only)</translation>
    </message>
    <message>
        <source>%1: результат не может быть записан — x̄ или Δx не число</source>
        <translation>%1: the result cannot be stated: x̄ or Δx is not a number</translation>
    </message>
    <message>
        <source>без округления: x̄ = %1; Δx = %2 — доверительная граница случайной погрешности при введённом t</source>
        <translation>unrounded: x̄ = %1; Δx = %2, the confidence bound of the random error at the t typed in</translation>
    </message>
    <message>
        <source>Δx округлено до двух значащих цифр, если его первая цифра 1 или 2, иначе до одной; x̄ — до того же разряда.</source>
        <translation>Δx is rounded to two significant digits if its first digit is 1 or 2, otherwise to one; x̄ to the same decimal place.</translation>
    </message>
    <message>
        <source>7. Анализ результатов</source>
        <translation>7. Analysis of the results</translation>
    </message>
    <message>
        <source>Анализ невозможен: %1</source>
        <translation>No analysis is possible: %1</translation>
    </message>
    <message>
        <source>7. Анализ результатов (ГОСТ Р 8.736-2011), P = %1</source>
        <translation>7. Analysis of the results (GOST R 8.736-2011), P = %1</translation>
    </message>
</context>
<context>
    <name>ReportTitle</name>
    <message>
        <source>Определение коэффициента трения ленты конвейера о барабан</source>
        <translation>Determination of the friction coefficient of a conveyor belt on the drum</translation>
    </message>
    <message>
        <source>Отчёт по лабораторной работе</source>
        <translation>Laboratory Work Report</translation>
    </message>
    <message>
        <source>Отчёт по лабораторной работе № %1</source>
        <translation>Laboratory Work Report No. %1</translation>
    </message>
    <message>
        <source>Выполнил: студент гр. %1</source>
        <translation>Done by: a student of group %1</translation>
    </message>
    <message>
        <source>Выполнил: студент %1</source>
        <translation>Done by: %1</translation>
    </message>
    <message>
        <source>Выполнил: студент гр. %1 %2</source>
        <extracomment>%1 the group, %2 the student</extracomment>
        <translation>Done by: %2, group %1</translation>
    </message>
    <message>
        <source>Проверил: %1</source>
        <translation>Checked by: %1</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>the work&apos;s title</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>по дисциплине «%1»</source>
        <translation>in the course “%1”</translation>
    </message>
    <message>
        <source>Вариант: %1</source>
        <translation>Variant: %1</translation>
    </message>
    <message>
        <source>Дата опыта: %1</source>
        <translation>Date of the experiment: %1</translation>
    </message>
    <message>
        <source>Номер зачётной книжки: %1</source>
        <translation>Student ID: %1</translation>
    </message>
    <message>
        <source>Дата отчёта: %1</source>
        <translation>Report date: %1</translation>
    </message>
    <message>
        <source>Работу выполнил: ______________________  %1</source>
        <translation>Done by: ______________________  %1</translation>
    </message>
    <message>
        <source>Работу принял: ______________________  %1</source>
        <translation>Accepted by: ______________________  %1</translation>
    </message>
    <message>
        <source>Оценка ________  Дата ________</source>
        <translation>Mark ________  Date ________</translation>
    </message>
</context>
<context>
    <name>WordConversion</name>
    <message>
        <source>для формата DOCX нужен LibreOffice (soffice), он не установлен</source>
        <translation>the DOCX format needs LibreOffice (soffice), which is not installed</translation>
    </message>
    <message>
        <source>не удалось завести временную папку</source>
        <translation>a temporary folder could not be made</translation>
    </message>
    <message>
        <source>не удалось записать временный файл</source>
        <translation>the temporary file could not be written</translation>
    </message>
    <message>
        <source>LibreOffice не преобразовал отчёт в DOCX</source>
        <translation>LibreOffice did not convert the report to DOCX</translation>
    </message>
</context>
<context>
    <name>talviro::ResultsChart</name>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Сохранить изображение...</source>
        <translation>Save Image...</translation>
    </message>
    <message>
        <source>Не удалось сохранить изображение в файл «%1»</source>
        <translation>Could not save the image to the file “%1”</translation>
    </message>
    <message>
        <source>изображение сохраняется только в формате PNG (.png) или SVG (.svg)</source>
        <translation>an image is saved only as PNG (.png) or SVG (.svg)</translation>
    </message>
    <message>
        <source>Коэффициент трения ленты о барабан</source>
        <translation>Friction coefficient of the belt on the drum</translation>
    </message>
    <message>
        <source>не удалось построить рисунок SVG</source>
        <translation>the SVG picture could not be made</translation>
    </message>
    <message>
        <source>не удалось построить рисунок PNG</source>
        <translation>the PNG picture could not be made</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>график.png</source>
        <translation>chart.png</translation>
    </message>
</context>
</TS>
