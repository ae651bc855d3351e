<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AtomicFile</name>
    <message>
        <source>папка «%1» не существует</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>нет права записи в папку «%1»</source>
        <translation>no permission to write to the folder “%1”</translation>
    </message>
    <message>
        <source>ошибка записи (%1)</source>
        <translation>write error (%1)</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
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
    <name>CheckSheetCommand</name>
    <message>
        <source>в отчёте нет приложенной таблицы измерений</source>
        <translation>the report carries no measurement table</translation>
    </message>
    <message>
        <source>не удаётся записать приложенную таблицу во временный файл: %1</source>
        <translation>cannot write the attached table to a temporary file: %1</translation>
    </message>
    <message>
        <source>В указанных папках нет ни одного документа (*.csv) или отчёта (*.pdf).</source>
        <translation>The folders given hold no document (*.csv) or report (*.pdf).</translation>
    </message>
    <message>
        <source>%1: студентов %2; верно %3, ошибка %4, не таблица измерений %5, результаты не сходятся %6; средний балл %7</source>
        <translation>%1: students %2; correct %3, error %4, not a measurement table %5, results differ %6; mean points %7</translation>
    </message>
    <message>
        <source>Без группы</source>
        <translation>No group</translation>
    </message>
    <message>
        <source>; оценки: </source>
        <translation>; marks: </translation>
    </message>
    <message>
        <source>Не удаётся создать папку «%1».</source>
        <translation>Cannot create the folder “%1”.</translation>
    </message>
    <message>
        <source>%1: отчёт не записан — %2</source>
        <translation>%1: no report written — %2</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>не таблица измерений</source>
        <translation>not a measurement table</translation>
    </message>
    <message>
        <source>результаты не сходятся</source>
        <translation>results differ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>для --report нужна таблица измерений (talviro --report ОТЧЁТ.pdf ТАБЛИЦА)</source>
        <translation>--report needs a measurement table (talviro --report REPORT.pdf TABLE)</translation>
    </message>
    <message>
        <source>профиль кафедры %1: %2</source>
        <translation>department profile %1: %2</translation>
    </message>
    <message>
        <source>для --check-sheet нужны работы (talviro --check-sheet ВЕДОМОСТЬ.pdf ПАПКА...)</source>
        <translation>--check-sheet needs the works (talviro --check-sheet SHEET.pdf FOLDER...)</translation>
    </message>
    <message>
        <source>для --reports нужны работы (talviro --reports ПАПКА_ОТЧЁТОВ ПАПКА...)</source>
        <translation>--reports needs the works (talviro --reports REPORT_FOLDER FOLDER...)</translation>
    </message>
    <message>
        <source>Тальвиро: коэффициент трения ленты конвейера о барабан и статистическая обработка.</source>
        <translation>Talviro: the friction coefficient of a conveyor belt on a drum, with statistical processing.</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию программы.</source>
        <translation>Show the program&apos;s version.</translation>
    </message>
    <message>
        <source>Записать отчёт о работе DOCUMENT в файл PDF (или ODT, DOCX — по расширению OUT), не показывая окон.</source>
        <translation>Write the lab report of DOCUMENT to a PDF file (or ODT, DOCX, by the extension of OUT) without showing a window.</translation>
    </message>
    <message>
        <source>Проверить работы группы (документы или папки PATH) и записать ведомость в файл PDF.</source>
        <translation>Check a group&apos;s works (documents or folders PATH) and write the check sheet to a PDF file.</translation>
    </message>
    <message>
        <source>Записать отчёт каждой работы группы (PATH) в папку OUTDIR, по имени студента и группе.</source>
        <translation>Write the report of every work of the group (PATH) to the folder OUTDIR, named by student and group.</translation>
    </message>
    <message>
        <source>Профиль кафедры для --check-sheet и --reports (иначе профиль рабочего места).</source>
        <translation>The department profile for --check-sheet and --reports (else the seat&apos;s profile).</translation>
    </message>
    <message>
        <source>С --report: десятичный разделитель (один символ), с которым читаются числа документа и пишутся числа отчёта; иначе числа документа читаются с его разделителем, а отчёта пишутся с разделителем локали.</source>
        <translation>With --report: the decimal separator (one character) the document&apos;s numbers are read with and the report&apos;s numbers are written with; else the document&apos;s numbers are read with its own separator and the report&apos;s are written with the locale&apos;s.</translation>
    </message>
    <message>
        <source>Язык окон: ru (русский) или en (английский); иначе язык из профиля кафедры или системы.</source>
        <translation>The language of the windows: ru (Russian) or en (English); else the language of the department profile or of the system.</translation>
    </message>
    <message>
        <source>Таблица измерений (.csv), которую открыть при запуске.</source>
        <translation>The measurement table (.csv) to open at start.</translation>
    </message>
    <message>
        <source>Подробнее: talviro --help</source>
        <translation>More: talviro --help</translation>
    </message>
    <message>
        <source>--lang задаётся как ru или en, а не «%1»</source>
        <translation>--lang takes ru or en, not “%1”</translation>
    </message>
    <message>
        <source>--check-sheet и --reports задаются по отдельности</source>
        <translation>--check-sheet and --reports are given separately</translation>
    </message>
    <message>
        <source>--decimal-separator задаётся только вместе с --report: работы группы читаются каждая со своим разделителем</source>
        <translation>--decimal-separator goes only with --report: the works of a group are each read with their own separator</translation>
    </message>
    <message>
        <source>ключ --profile задаётся только с --check-sheet или --reports</source>
        <translation>the option --profile goes only with --check-sheet or --reports</translation>
    </message>
    <message>
        <source>можно открыть только одну таблицу измерений</source>
        <translation>only one measurement table can be opened</translation>
    </message>
    <message>
        <source>--decimal-separator задаётся один раз, одним символом и только вместе с --report</source>
        <translation>--decimal-separator is given once, as one character, and only with --report</translation>
    </message>
</context>
<context>
    <name>DepartmentProfileFile</name>
    <message>
        <source>это папка, а не файл.</source>
        <translation>it is a folder, not a file.</translation>
    </message>
    <message>
        <source>это именованный канал, а не файл.</source>
        <translation>it is a named pipe, not a file.</translation>
    </message>
    <message>
        <source>это устройство, а не файл.</source>
        <translation>it is a device, not a file.</translation>
    </message>
    <message>
        <source>это сокет, а не файл.</source>
        <translation>it is a socket, not a file.</translation>
    </message>
    <message>
        <source>это не обычный файл.</source>
        <translation>it is not a regular file.</translation>
    </message>
    <message>
        <source>Профиль кафедры «%1» не прочитан: %2 Программа работает без него.</source>
        <translation>The department profile “%1” was not read: %2 The program works without it.</translation>
    </message>
    <message>
        <source>Профиль кафедры «%1» не удалось открыть (%2).</source>
        <translation>The department profile “%1” could not be opened (%2).</translation>
    </message>
    <message>
        <source>Профиль кафедры «%1»: %2</source>
        <translation>Department profile “%1”: %2</translation>
    </message>
</context>
<context>
    <name>DocumentDialogs</name>
    <message>
        <source>Таблицы измерений (*.csv)</source>
        <translation>Measurement tables (*.csv)</translation>
    </message>
    <message>
        <source>Таблицы измерений Тальвиро (*.talviro.csv)</source>
        <translation>Talviro measurement tables (*.talviro.csv)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>Файл «%1» не найден.</source>
        <translation>The file “%1” was not found.</translation>
    </message>
    <message>
        <source>«%1» — это папка, а не файл.</source>
        <translation>“%1” is a folder, not a file.</translation>
    </message>
    <message>
        <source>«%1» — это не обычный файл.</source>
        <translation>“%1” is not a regular file.</translation>
    </message>
    <message>
        <source>Файл «%1» не удалось открыть: нет права чтения.</source>
        <translation>The file “%1” could not be opened: no permission to read it.</translation>
    </message>
    <message>
        <source>Файл «%1» не удалось открыть (%2).</source>
        <translation>The file “%1” could not be opened (%2).</translation>
    </message>
    <message>
        <source>Файл «%1» не удалось прочитать (%2).</source>
        <translation>The file “%1” could not be read (%2).</translation>
    </message>
    <message>
        <source>Файл «%1» не является таблицей измерений: он больше 1 МиБ.</source>
        <translation>The file “%1” is not a measurement table: it is larger than 1 MiB.</translation>
    </message>
    <message>
        <source>Файл «%1» не является таблицей измерений: %2</source>
        <translation>The file “%1” is not a measurement table: %2</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранён: таблица заняла бы больше 1 МиБ, и открыть такой файл программа не смогла бы. Сократите тексты ячеек.</source>
        <translation>The file “%1” was not saved: the table would take more than 1 MiB, and the program could not open such a file. Shorten the texts of the cells.</translation>
    </message>
    <message>
        <source>Файл «%1» не удалось сохранить</source>
        <translation>The file “%1” could not be saved</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>FeatureModule</name>
    <message>
        <source>Не удалось загрузить модуль графика, отчёта и печати «%1» (%2).</source>
        <translation>The chart, report and printing module “%1” could not be loaded (%2).</translation>
    </message>
    <message>
        <source>Модуль графика, отчёта и печати не найден. Он ищется здесь:
%1</source>
        <translation>The chart, report and printing module was not found. It is looked for here:
%1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Файл справки «%1» не найден. Он ищется здесь:
%2</source>
        <translation>The help file “%1” was not found. It is looked for here:
%2</translation>
    </message>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>The help file “%1” was not found.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удалось открыть.</source>
        <translation>The help file “%1” could not be opened.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела с номером %2.</source>
        <translation>The help file “%1” has no topic number %2.</translation>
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
        <source>В серии «%1» подозрителен опыт %2 по критерию Граббса, но оставлен в серии: проверьте запись опыта.</source>
        <extracomment>%2 lists the suspect experiments (&quot;3 и 7&quot;); the count chooses the form</extracomment>
        <translation>
            <numerusform>In the series “%1”, experiment %2 is suspect by the Grubbs test but was kept in the series: check the record of that experiment.</numerusform>
            <numerusform>In the series “%1”, experiments %2 are suspect by the Grubbs test but were kept in the series: check the records of those experiments.</numerusform>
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
    <name>ReportCommand</name>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Статистическая обработка не выполнена.</source>
        <translation>The statistical processing has not been done.</translation>
    </message>
    <message>
        <source>Анализ результатов невозможен: %1</source>
        <translation>The analysis of the results is not possible: %1</translation>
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
    <name>SheetModel</name>
    <message>
        <source>Заголовки столбцов</source>
        <translation>Column headings</translation>
    </message>
    <message>
        <source>Опыт %1, сухая чистая лента</source>
        <translation>Experiment %1, dry clean belt</translation>
    </message>
    <message>
        <source>Опыт %1, влажная чистая лента</source>
        <translation>Experiment %1, wet clean belt</translation>
    </message>
</context>
<context>
    <name>WindowPrint</name>
    <message>
        <source>файл «%1»</source>
        <translation>the file “%1”</translation>
    </message>
    <message>
        <source>принтер «%1»</source>
        <translation>the printer “%1”</translation>
    </message>
    <message>
        <source>Печать невозможна: %1 недоступен.</source>
        <translation>Cannot print: %1 is not available.</translation>
    </message>
    <message>
        <source>Печать невозможна: не удалось начать задание (%1).</source>
        <translation>Cannot print: the job could not be started (%1).</translation>
    </message>
    <message>
        <source>Печать не удалась: %1 не принял задание.</source>
        <translation>Printing failed: %1 did not accept the job.</translation>
    </message>
    <message>
        <source>Печать не удалась: %1 не принял задание%2.</source>
        <translation>Printing failed: %1 did not accept the job%2.</translation>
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
    <name>sheets</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
        <source>запятая</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>point</translation>
    </message>
    <message>
        <source>неизвестный знак</source>
        <translation>unknown character</translation>
    </message>
    <message>
        <source>с запятой</source>
        <translation>with a comma</translation>
    </message>
    <message>
        <source>с точкой</source>
        <translation>with a point</translation>
    </message>
    <message>
        <source>нет результата</source>
        <translation>no result</translation>
    </message>
    <message>
        <source>%1: n = %2</source>
        <translation>%1: n = %2</translation>
    </message>
    <message>
        <source>%1: n = %2 (%3)</source>
        <translation>%1: n = %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>исключён опыт %1</source>
        <translation>
            <numerusform>experiment %1 excluded</numerusform>
            <numerusform>experiments %1 excluded</numerusform>
        </translation>
    </message>
    <message>
        <source>x̄ = Σxᵢ/n = %1/%2 = %3</source>
        <translation>x̄ = Σxᵢ/n = %1/%2 = %3</translation>
    </message>
    <message>
        <source>S = √(Σ(xᵢ − x̄)²/(n − 1)) = √(%1/%2) = %3</source>
        <translation>S = √(Σ(xᵢ − x̄)²/(n − 1)) = √(%1/%2) = %3</translation>
    </message>
    <message>
        <source>S_x̄ = S/√n = %1/√%2 = %3</source>
        <translation>S_x̄ = S/√n = %1/√%2 = %3</translation>
    </message>
    <message>
        <source>доверительная граница случайной погрешности ε = t(P; n − 1)·S_x̄ = %1 · %2 = %3</source>
        <translation>confidence bound of the random error ε = t(P; n − 1)·S_x̄ = %1 · %2 = %3</translation>
    </message>
    <message>
        <source>Грубые погрешности (критерий Граббса): G_max = (x_max − x̄)/S = %1, G_min = (x̄ − x_min)/S = %2, G_T(%3; %4) = %5</source>
        <translation>Gross errors (Grubbs test): G_max = (x_max − x̄)/S = %1, G_min = (x̄ − x_min)/S = %2, G_T(%3; %4) = %5</translation>
    </message>
    <message>
        <source>Все значения серии одинаковы (S = 0): проверка на грубые погрешности не проводится.</source>
        <translation>All values of the series are equal (S = 0): the gross error test is not run.</translation>
    </message>
    <message>
        <source>Проверка на грубые погрешности отключена: подозрительные опыты не отмечаются.</source>
        <translation>The gross error test is off: suspect experiments are not marked.</translation>
    </message>
    <message>
        <source>подозрительных опытов нет</source>
        <translation>no suspect experiments</translation>
    </message>
    <message>
        <source>Опыт %1 подозрителен (%2), но оставлен в серии.</source>
        <translation>Experiment %1 is suspect (%2) but kept in the series.</translation>
    </message>
    <message>
        <source>Опыт %1 %2.</source>
        <translation>Experiment %1 %2.</translation>
    </message>
    <message>
        <source>исключён как промах</source>
        <translation>excluded as an outlier</translation>
    </message>
    <message>
        <source>исключён как промах (%1)</source>
        <translation>excluded as an outlier (%1)</translation>
    </message>
    <message>
        <source>исключён без признаков промаха (%1)</source>
        <translation>excluded with no sign of an outlier (%1)</translation>
    </message>
    <message>
        <source>исключён без признаков промаха (S = 0: проверка на грубые погрешности не проводилась)</source>
        <translation>excluded with no sign of an outlier (S = 0: the gross error test was not run)</translation>
    </message>
    <message>
        <source>исключён</source>
        <translation>excluded</translation>
    </message>
    <message>
        <source>Границы неисключённой систематической погрешности θᵢ = |∂x/∂qᵢ|·Δqᵢ, производные при средних опытов серии D1 = %1, D2 = %2:</source>
        <translation>Bounds of the systematic error θᵢ = |∂x/∂qᵢ|·Δqᵢ, derivatives at the means of the series&apos; experiments D1 = %1, D2 = %2:</translation>
    </message>
    <message>
        <source>θ_%1 = |∂x/∂%1|·Δ%1 = %2 · %3 = %4</source>
        <translation>θ_%1 = |∂x/∂%1|·Δ%1 = %2 · %3 = %4</translation>
    </message>
    <message>
        <source>Погрешность средств измерений не учтена: Θ = 0</source>
        <translation>Instrument error not taken into account: Θ = 0</translation>
    </message>
    <message>
        <source>Доверительные границы НСП: одна составляющая, Θ(P) = θ_%1 = %2</source>
        <translation>Confidence bounds of the systematic error: one component, Θ(P) = θ_%1 = %2</translation>
    </message>
    <message>
        <source>Доверительные границы НСП Θ(P) = k·√Σθᵢ² = %1·√(%2) = %3</source>
        <translation>Confidence bounds of the systematic error Θ(P) = k·√Σθᵢ² = %1·√(%2) = %3</translation>
    </message>
    <message>
        <source>Доверительные границы НСП: k·√Σθᵢ² = %1 больше Σθᵢ, Θ(P) = Σθᵢ = %2 = %3</source>
        <translation>Confidence bounds of the systematic error: k·√Σθᵢ² = %1 exceeds Σθᵢ, Θ(P) = Σθᵢ = %2 = %3</translation>
    </message>
    <message numerus="yes">
        <source>Доверительные границы НСП Θ(P): квантиль P = %1 суммы %n равномерных распределений в границах ±θᵢ, Θ(P) = %2 (k = Θ/√Σθᵢ² = %3)</source>
        <translation>
            <numerusform>Confidence bounds of the systematic error Θ(P): the P = %1 quantile of the sum of %n uniform distribution within ±θᵢ, Θ(P) = %2 (k = Θ/√Σθᵢ² = %3)</numerusform>
            <numerusform>Confidence bounds of the systematic error Θ(P): the P = %1 quantile of the sum of %n uniform distributions within ±θᵢ, Θ(P) = %2 (k = Θ/√Σθᵢ² = %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1/%2 = %3</source>
        <translation>Θ/S_x̄ = %1/%2 = %3</translation>
    </message>
    <message>
        <source>Θ/S_x̄ &lt; %1: НСП пренебрегают, Δ = ε = %2</source>
        <translation>Θ/S_x̄ &lt; %1: the systematic error is neglected, Δ = ε = %2</translation>
    </message>
    <message>
        <source>Θ/S_x̄ &gt; 8: случайной погрешностью пренебрегают, Δ = Θ(P) = %1</source>
        <translation>Θ/S_x̄ &gt; 8: the random error is neglected, Δ = Θ(P) = %1</translation>
    </message>
    <message>
        <source>%1 ≤ Θ/S_x̄ ≤ 8: Δ составляется из ε и Θ(P)</source>
        <translation>%1 ≤ Θ/S_x̄ ≤ 8: Δ combines ε and Θ(P)</translation>
    </message>
    <message>
        <source>S_Θ = √(Σθᵢ²/3) = √((%1)/3) = %2</source>
        <translation>S_Θ = √(Σθᵢ²/3) = √((%1)/3) = %2</translation>
    </message>
    <message>
        <source>S_Σ = √(S_Θ² + S_x̄²) = √(%1² + %2²) = %3</source>
        <translation>S_Σ = √(S_Θ² + S_x̄²) = √(%1² + %2²) = %3</translation>
    </message>
    <message>
        <source>K = (ε + Θ)/(S_x̄ + S_Θ) = (%1 + %2)/(%3 + %4) = %5</source>
        <translation>K = (ε + Θ)/(S_x̄ + S_Θ) = (%1 + %2)/(%3 + %4) = %5</translation>
    </message>
    <message>
        <source>Δ = K·S_Σ = %1 · %2 = %3</source>
        <translation>Δ = K·S_Σ = %1 · %2 = %3</translation>
    </message>
    <message>
        <source>δ = Δ/x̄·100 % = %1/%2·100 % = %3 %</source>
        <translation>δ = Δ/x̄·100 % = %1/%2·100 % = %3 %</translation>
    </message>
    <message>
        <source>Результат ограничен случайной погрешностью (погрешность средств измерений не учтена); больше опытов уменьшат Δ</source>
        <translation>The result is bounded by the random error (instrument error not taken into account); more experiments will reduce Δ</translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1: результат ограничен случайной погрешностью; больше опытов уменьшат Δ</source>
        <translation>Θ/S_x̄ = %1: the result is bounded by the random error; more experiments will reduce Δ</translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1</source>
        <translation>Θ/S_x̄ = %1</translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1: результат ограничен %2 (θ_%3 = %4); новые опыты Δ не уменьшат</source>
        <translation>Θ/S_x̄ = %1: the result is bounded by %2 (θ_%3 = %4); more experiments will not reduce Δ</translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1: существенны обе погрешности, наибольшая составляющая НСП — %2 (θ_%3 = %4); новые опыты уменьшат только ε</source>
        <translation>Θ/S_x̄ = %1: both errors matter, the largest systematic component is %2 (θ_%3 = %4); more experiments will reduce only ε</translation>
    </message>
    <message>
        <source>погрешностью отсчёта %1</source>
        <translation>the reading error of %1</translation>
    </message>
    <message>
        <source>погрешностью %1</source>
        <translation>the error of %1</translation>
    </message>
    <message>
        <source>Сухая лента против влажной (критерий Уэлча)</source>
        <translation>Dry belt against wet (Welch test)</translation>
    </message>
    <message>
        <source>d = x̄₁ − x̄₂ = %1 − %2 = %3</source>
        <translation>d = x̄₁ − x̄₂ = %1 − %2 = %3</translation>
    </message>
    <message>
        <source>se = √(S₁²/n₁ + S₂²/n₂) = %1; t = d/se = %2; ν = %3; t_кр = %4</source>
        <translation>se = √(S₁²/n₁ + S₂²/n₂) = %1; t = d/se = %2; ν = %3; t_cr = %4</translation>
    </message>
    <message>
        <source>d ± t_кр·se = %1 ± %2 · %3 = [%4; %5]</source>
        <translation>d ± t_cr·se = %1 ± %2 · %3 = [%4; %5]</translation>
    </message>
    <message>
        <source>F = S_бол²/S_мен² = %1; F_кр = %2</source>
        <translation>F = S_max²/S_min² = %1; F_cr = %2</translation>
    </message>
    <message>
        <source>x̄₁/x̄₂ = %1/%2 = %3</source>
        <translation>x̄₁/x̄₂ = %1/%2 = %3</translation>
    </message>
    <message>
        <source>При P = %1 состояние ленты изменяет коэффициент трения: разность средних %2 значима (%3).</source>
        <translation>At P = %1 the state of the belt changes the friction coefficient: the difference of the means %2 is significant (%3).</translation>
    </message>
    <message>
        <source>При P = %1 нельзя утверждать, что состояние ленты изменяет коэффициент трения: разность средних %2 незначима (%3).</source>
        <translation>At P = %1 it cannot be said that the state of the belt changes the friction coefficient: the difference of the means %2 is not significant (%3).</translation>
    </message>
    <message>
        <source>Разброс в сериях различается значимо (%1).</source>
        <translation>The spread of the series differs significantly (%1).</translation>
    </message>
    <message>
        <source>Различие разброса в сериях незначимо (%1).</source>
        <translation>The difference in the spread of the series is not significant (%1).</translation>
    </message>
    <message>
        <source>Сравнение серий невозможно: в обеих сериях все значения одинаковы (S = 0).</source>
        <translation>The series cannot be compared: all values are equal in both series (S = 0).</translation>
    </message>
    <message>
        <source>В строке %1 %2.</source>
        <translation>Row %1: %2.</translation>
    </message>
    <message>
        <source>нет коэффициента трения</source>
        <translation>no friction coefficient</translation>
    </message>
    <message>
        <source>нет показания %1</source>
        <translation>no reading %1</translation>
    </message>
    <message>
        <source>не задана постоянная %1</source>
        <translation>constant %1 not set</translation>
    </message>
    <message>
        <source>Доверительная вероятность может быть только %1, %2 или %3, а не %4.</source>
        <translation>The confidence level can only be %1, %2 or %3, not %4.</translation>
    </message>
    <message>
        <source>В серии осталось опытов: %1, а для обработки нужно не меньше трёх.</source>
        <translation>Experiments left in the series: %1; the analysis needs at least three.</translation>
    </message>
    <message>
        <source>Значения серии выходят за пределы диапазона чисел.</source>
        <translation>The values of the series are beyond the range of numbers.</translation>
    </message>
    <message>
        <source>Постоянная a равна нулю: погрешность средств измерений не определена.</source>
        <translation>The constant a is zero: the instrument error is not defined.</translation>
    </message>
    <message>
        <source>Погрешность средств измерений выходит за пределы диапазона чисел.</source>
        <translation>The instrument error is beyond the range of numbers.</translation>
    </message>
    <message>
        <source>При средних показаниях серии R·l2·D2 не больше H·l1·D1: погрешность средств измерений не определена.</source>
        <translation>At the series&apos; mean readings R·l2·D2 is not greater than H·l1·D1: the instrument error is not defined.</translation>
    </message>
    <message>
        <source>Предел погрешности %1 должен быть неотрицательным числом, а не %2.</source>
        <translation>The limit of error of %1 must be a non-negative number, not %2.</translation>
    </message>
    <message>
        <source>Исключить можно только опыт в строках 1–20, а не в строке %1.</source>
        <translation>Only an experiment in rows 1–20 can be excluded, not one in row %1.</translation>
    </message>
    <message numerus="yes">
        <source>В серии «%1» исключено больше %n опыта.</source>
        <translation>
            <numerusform>More than %n experiment excluded in the series “%1”.</numerusform>
            <numerusform>More than %n experiments excluded in the series “%1”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Граница погрешности серии выходит за пределы диапазона чисел.</source>
        <translation>The error bound of the series is beyond the range of numbers.</translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента должен быть больше нуля, а введено «%1»</source>
        <translation>Student&apos;s coefficient must be greater than zero, but «%1» was entered</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>строка %1, %2</source>
        <translation>row %1, %2</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>пусто, а нужно число</source>
        <translation>empty, a number is needed</translation>
    </message>
    <message>
        <source>%1 — не число</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 — не число; десятичный разделитель этой работы — %2</source>
        <translation>%1 is not a number; the decimal separator of this work is a %2</translation>
    </message>
    <message>
        <source>a = 0, а на a делится логарифм формулы</source>
        <translation>a = 0, and the logarithm of the formula is divided by a</translation>
    </message>
    <message>
        <source>сумма коэффициентов серии выходит за пределы чисел программы</source>
        <translation>the sum of the series&apos; coefficients is beyond the program&apos;s range of numbers</translation>
    </message>
    <message>
        <source>значения строки так велики, что произведения в формуле выходят за пределы чисел программы</source>
        <translation>the row&apos;s values are so large that the products in the formula are beyond the program&apos;s range of numbers</translation>
    </message>
    <message>
        <source>R·l2·D2 + H·l1·D1 ≤ 0, логарифм не определён (нет ли отрицательных значений?)</source>
        <translation>R·l2·D2 + H·l1·D1 ≤ 0, the logarithm is not defined (are there negative values?)</translation>
    </message>
    <message>
        <source>R·l2·D2 ≤ H·l1·D1, логарифм не определён (не перепутаны ли D1 и D2?)</source>
        <translation>R·l2·D2 ≤ H·l1·D1, the logarithm is not defined (are D1 and D2 swapped?)</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Line %1: %2.</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8 (недопустимый байт)</source>
        <translation>the text is not in UTF-8 (invalid byte)</translation>
    </message>
    <message>
        <source>разделитель полей не определить: в записи вне кавычек есть и точка с запятой, и знак табуляции</source>
        <translation>the field separator cannot be told: outside quotes the records hold both semicolons and tabs</translation>
    </message>
    <message>
        <source>кавычка поля не закрыта до конца файла</source>
        <translation>the quote of a field is not closed before the end of the file</translation>
    </message>
    <message>
        <source>после закрывающей кавычки поля стоит текст</source>
        <translation>text follows the closing quote of a field</translation>
    </message>
    <message>
        <source>кавычка внутри поля без кавычек</source>
        <translation>a quote inside an unquoted field</translation>
    </message>
    <message>
        <source>символ возврата каретки вне кавычек</source>
        <translation>a carriage return outside quotes</translation>
    </message>
    <message>
        <source>десятичный разделитель документа — %1, а все числа в нём записаны %2; исправьте запись «Десятичный разделитель» или числа</source>
        <translation>the document&apos;s decimal separator is a %1, but all its numbers are written %2; correct the record «Десятичный разделитель» or the numbers</translation>
    </message>
    <message>
        <source>Файл больше 1 МиБ</source>
        <translation>The file is larger than 1 MiB</translation>
    </message>
    <message>
        <source>число полей в записи — %1, а нужно не больше %2</source>
        <translation>the record has %1 fields, at most %2 are allowed</translation>
    </message>
    <message>
        <source>документ кончается, число записей — %1, а нужно %2</source>
        <translation>the document ends after %1 records, %2 are needed</translation>
    </message>
    <message>
        <source>пустая строка, а после 21 записи листа идут только записи из двух полей: ключ и его текст; пустые строки допускаются лишь в конце файла</source>
        <translation>an empty line, but after the sheet&apos;s 21 records only records of two fields follow: a key and its text; empty lines are allowed only at the end of the file</translation>
    </message>
    <message>
        <source>число полей в записи — %1, а после 21 записи листа нужно 2: ключ и его текст</source>
        <translation>the record has %1 fields, after the sheet&apos;s 21 records 2 are needed: a key and its text</translation>
    </message>
    <message>
        <source>у записи пустой ключ</source>
        <translation>the record&apos;s key is empty</translation>
    </message>
    <message>
        <source>исключённый опыт должен быть номером строки листа от 1 до 20, а не %1</source>
        <translation>an excluded experiment must be a sheet row number from 1 to 20, not %1</translation>
    </message>
    <message>
        <source>опыт %1 уже исключён в строке %2</source>
        <translation>experiment %1 is already excluded in line %2</translation>
    </message>
    <message>
        <source>ключ «%1» повторяется, он уже был в строке %2</source>
        <translation>the key «%1» is repeated, it was already given in line %2</translation>
    </message>
    <message>
        <source>десятичный разделитель должен быть одним знаком: «,» или «.», а не %1</source>
        <translation>the decimal separator must be one character, «,» or «.», not %1</translation>
    </message>
    <message>
        <source>доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не %1</source>
        <translation>the confidence level must be 0,90, 0,95 or 0,99, not %1</translation>
    </message>
    <message>
        <source>погрешность %1 должна быть неотрицательным числом, а не %2</source>
        <translation>the limit of error of %1 must be a non-negative number, not %2</translation>
    </message>
    <message>
        <source>Файл профиля больше %1 КиБ</source>
        <translation>The profile file is larger than %1 KiB</translation>
    </message>
    <message>
        <source>обратная косая черта в конце строки: значение на несколько строк не поддерживается</source>
        <translation>a backslash at the end of the line: values over several lines are not supported</translation>
    </message>
    <message>
        <source>кавычка не закрыта до конца строки</source>
        <translation>a quote is not closed before the end of the line</translation>
    </message>
    <message>
        <source>строка не является ни заголовком раздела [имя], ни записью «ключ=значение», ни комментарием (после «;» или «#» в начале строки)</source>
        <translation>the line is neither a section heading [name], nor a record «key=value», nor a comment (after «;» or «#» at the start of the line)</translation>
    </message>
    <message>
        <source>перед знаком «=» нет ключа</source>
        <translation>no key before «=»</translation>
    </message>
    <message>
        <source>в значении ключа «%1» запятая вне кавычек: так записывается список; возьмите значение в двойные кавычки, например &quot;0,95&quot;</source>
        <translation>a comma outside quotes in the value of the key «%1»: that is how a list is written; put the value in double quotes, e.g. &quot;0,95&quot;</translation>
    </message>
    <message>
        <source>в значении ключа «%1» недопустимый код символа после «\%2»</source>
        <translation>an invalid character code after «\%2» in the value of the key «%1»</translation>
    </message>
    <message>
        <source>в значении ключа «%1» неизвестная последовательность «\%2»; обратную косую черту пишите как \\</source>
        <translation>an unknown sequence «\%2» in the value of the key «%1»; write a backslash as \\</translation>
    </message>
    <message>
        <source>проверка на грубые погрешности (outlier_screen) задаётся как true или false (1 или 0), а не %1</source>
        <translation>the gross error test (outlier_screen) is set as true or false (1 or 0), not %1</translation>
    </message>
    <message>
        <source>в названии %1 управляющий символ: название пишется одной строкой</source>
        <translation>a control character in the name of the %1: a name is written on one line</translation>
    </message>
    <message>
        <source>баллы (%1) должны быть неотрицательным числом, а не %2</source>
        <translation>points (%1) must be a non-negative number, not %2</translation>
    </message>
    <message>
        <source>какая из работ студента засчитывается (attempt), задаётся как latest или best, а не %1</source>
        <translation>which of a student&apos;s works counts (attempt) is set as latest or best, not %1</translation>
    </message>
    <message>
        <source>язык интерфейса (language) задаётся как ru или en, а не %1</source>
        <translation>the interface language (language) is set as ru or en, not %1</translation>
    </message>
    <message>
        <source>константа %1 варианта %2 должна быть числом, а не %3</source>
        <translation>the constant %1 of variant %2 must be a number, not %3</translation>
    </message>
    <message>
        <source>в разделе варианта %1 нет константы %2: у варианта задаются l1, l2, H, R и a</source>
        <translation>the section of variant %1 has no constant %2: a variant sets l1, l2, H, R and a</translation>
    </message>
    <message>
        <source>оценка задаётся либо по пятибалльной шкале (mark_5, mark_4, mark_3), либо зачётом (pass), а не обеими</source>
        <translation>marks are set either on the five-point scale (mark_5, mark_4, mark_3) or as pass/fail (pass), not both</translation>
    </message>
    <message>
        <source>в разделе [grades] нет ключа %1: пятибалльная шкала задаётся тремя порогами mark_5, mark_4 и mark_3</source>
        <translation>the section [grades] has no key %1: the five-point scale is set by three thresholds mark_5, mark_4 and mark_3</translation>
    </message>
    <message>
        <source>порог %1 должен быть больше порога %2: пороги оценок идут по убыванию</source>
        <translation>the threshold %1 must be greater than the threshold %2: the thresholds of the marks descend</translation>
    </message>
    <message>
        <source>Строка %1: значение %2 в разделе [report] — %3, а должно быть числом от %4 до %5; взято %6.</source>
        <translation>Line %1: the value %2 in the section [report] is %3, but must be a number from %4 to %5; %6 is taken.</translation>
    </message>
    <message>
        <source>Строка %1: title_page в разделе [report] задаётся как true или false (1 или 0), а не %2; титульный лист печатается.</source>
        <translation>Line %1: title_page in the section [report] is set as true or false (1 or 0), not %2; the title page is printed.</translation>
    </message>
    <message>
        <source>в заголовке раздела нет закрывающей скобки «]»</source>
        <translation>the section heading has no closing bracket «]»</translation>
    </message>
    <message>
        <source>после заголовка раздела лишний текст %1</source>
        <translation>extra text after the section heading: %1</translation>
    </message>
    <message>
        <source>у раздела варианта нет номера: пишется [variant 1]</source>
        <translation>the variant section has no number: it is written [variant 1]</translation>
    </message>
    <message>
        <source>вариант %1 повторяется, он уже был в строке %2</source>
        <translation>variant %1 is repeated, it was already given in line %2</translation>
    </message>
    <message>
        <source>ключ «%1» раздела [%2] повторяется, он уже был в строке %3</source>
        <translation>the key «%1» of the section [%2] is repeated, it was already given in line %3</translation>
    </message>
    <message>
        <source>константа %1 варианта %2 не задана</source>
        <translation>the constant %1 of variant %2 is not set</translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 пт</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>шрифта</source>
        <translation>font</translation>
    </message>
    <message>
        <source>министерства</source>
        <translation>ministry</translation>
    </message>
    <message>
        <source>номера работы</source>
        <translation>work number</translation>
    </message>
    <message>
        <source>работы</source>
        <translation>work</translation>
    </message>
    <message>
        <source>дисциплины</source>
        <translation>discipline</translation>
    </message>
    <message>
        <source>города</source>
        <translation>city</translation>
    </message>
    <message>
        <source>должности</source>
        <translation>position</translation>
    </message>
    <message>
        <source>единицы</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>кафедры</source>
        <translation>department</translation>
    </message>
    <message>
        <source>университета</source>
        <translation>university</translation>
    </message>
    <message>
        <source>не определено</source>
        <translation>undefined</translation>
    </message>
</context>
<context>
    <name>talviro::AboutWindow</name>
    <message>
        <source>Эмблема программы: факел перед зданием с куполом</source>
        <translation>Program emblem: a torch before a domed building</translation>
    </message>
    <message>
        <source>Тальвиро</source>
        <translation>Talviro</translation>
    </message>
    <message>
        <source>Определение коэффициента трения ленты конвейера о барабан</source>
        <translation>Friction coefficient of a conveyor belt on a drum</translation>
    </message>
    <message>
        <source>Разработчик:</source>
        <translation>Developer:</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Кафедра подъёмно-транспортных машин</source>
        <translation>Department of Hoisting and Conveying Machines</translation>
    </message>
</context>
<context>
    <name>talviro::AnalysisWindow</name>
    <message>
        <source>Анализ результатов</source>
        <translation>Analysis of results</translation>
    </message>
    <message>
        <source>Условия анализа</source>
        <translation>Analysis settings</translation>
    </message>
    <message>
        <source>Доверительная вероятность &amp;P:</source>
        <translation>Confidence level &amp;P:</translation>
    </message>
    <message>
        <source>Подставить t</source>
        <translation>Insert t</translation>
    </message>
    <message>
        <source>Записать t(P; 9) в поле коэффициента Стьюдента окна обработки</source>
        <translation>Write t(P; 9) into the Student&apos;s coefficient field of the processing window</translation>
    </message>
    <message>
        <source>Пределы погрешности (пусто — точно):</source>
        <translation>Limits of error (empty: exact):</translation>
    </message>
    <message>
        <source>Предел погрешности %1</source>
        <translation>Limit of error of %1</translation>
    </message>
    <message>
        <source>Промах?</source>
        <translation>Outlier?</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>Exclude</translation>
    </message>
    <message>
        <source>Сухая лента против влажной</source>
        <translation>Dry belt against wet belt</translation>
    </message>
    <message>
        <source>исключён</source>
        <translation>excluded</translation>
    </message>
    <message>
        <source>промах</source>
        <translation>outlier</translation>
    </message>
    <message>
        <source>Опыт %1 %2</source>
        <translation>Experiment %1 %2</translation>
    </message>
    <message>
        <source>Предел погрешности %1 должен быть неотрицательным числом, а не «%2».</source>
        <translation>The limit of error of %1 must be a number not below 0, not “%2”.</translation>
    </message>
    <message>
        <source>В серии можно исключить не больше трёх опытов.</source>
        <translation>At most three experiments of a series can be excluded.</translation>
    </message>
    <message>
        <source>Опыт %1 серии «%2» не отмечен как промах. Всё равно исключить его из анализа?</source>
        <translation>Experiment %1 of the series “%2” is not marked as an outlier. Exclude it from the analysis anyway?</translation>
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
        <source>Результат: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Анализ невозможен: %1</source>
        <translation>No analysis is possible: %1</translation>
    </message>
</context>
<context>
    <name>talviro::GridEditing</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>talviro::LabSession</name>
    <message>
        <source>Числа документа записаны и с точкой, и с запятой; в таблице они показаны так, как записаны. Десятичный разделитель таблицы — %1.</source>
        <translation>The document&apos;s numbers are written both with a point and with a comma; the table shows them as written. The table&apos;s decimal separator is %1.</translation>
    </message>
    <message>
        <source>Числа документа записаны %1; в таблице они показаны %2.</source>
        <translation>The document&apos;s numbers are written %1; the table shows them %2.</translation>
    </message>
</context>
<context>
    <name>talviro::MeasurementWindow</name>
    <message>
        <source>Тальвиро</source>
        <translation>Talviro</translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Сохранить...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>&amp;Печатать...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Вызов справки</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>x с индексом i: коэффициент трения опыта</source>
        <translation>x sub i: friction coefficient of the experiment</translation>
    </message>
    <message>
        <source>x с чертой: среднее значение серии</source>
        <translation>x bar: mean of the series</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Measurement table</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Обработка результатов</source>
        <translation>Processing of results</translation>
    </message>
</context>
<context>
    <name>talviro::ProcessingWindow</name>
    <message>
        <source>Обработка результатов</source>
        <translation>Processing of results</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Печатать</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Вызов справки</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;О пргограмме</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Таблица Стьюдента</source>
        <translation>&amp;Student&apos;s table</translation>
    </message>
    <message>
        <source>&amp;График</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>&amp;Анализ</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>О&amp;тчёт в PDF...</source>
        <translation>&amp;Report as PDF...</translation>
    </message>
    <message>
        <source>Отчёт в &amp;ODT...</source>
        <translation>Report as OD&amp;T...</translation>
    </message>
    <message>
        <source>Отчёт в &amp;DOCX...</source>
        <translation>Report as &amp;DOCX...</translation>
    </message>
    <message>
        <source>Среднее арифметическое выборки:</source>
        <translation>Arithmetic mean of the sample:</translation>
    </message>
    <message>
        <source>x с чертой равно сумме x с индексом i по i от 1 до n, делённой на n: среднее арифметическое выборки</source>
        <translation>x bar equals the sum of x sub i over i from 1 to n, divided by n: the arithmetic mean of the sample</translation>
    </message>
    <message>
        <source>Отклонения:</source>
        <translation>Deviations:</translation>
    </message>
    <message>
        <source>дельта x с индексом i равно x с индексом i минус x с чертой: отклонения</source>
        <translation>delta x sub i equals x sub i minus x bar: the deviations</translation>
    </message>
    <message>
        <source>Квадраты отклонений</source>
        <translation>Squared deviations</translation>
    </message>
    <message>
        <source>дельта x с индексом i в квадрате: квадраты отклонений</source>
        <translation>delta x sub i squared: the squared deviations</translation>
    </message>
    <message>
        <source>Среднеквадратическое отклонение наблюдений</source>
        <translation>Standard deviation of the observations</translation>
    </message>
    <message>
        <source>S с индексом x равно корню квадратному из суммы квадратов отклонений, делённой на n минус 1: среднее квадратическое отклонение результата наблюдения</source>
        <translation>S sub x equals the square root of the sum of the squared deviations divided by n minus 1: the standard deviation of an observation</translation>
    </message>
    <message>
        <source>Среднеквадратическое отклонение результатов измерений</source>
        <translation>Standard deviation of the mean</translation>
    </message>
    <message>
        <source>S с индексом x с чертой равно S с индексом x, делённому на корень квадратный из n: среднее квадратическое отклонение среднего арифметического</source>
        <translation>S sub x bar equals S sub x divided by the square root of n: the standard deviation of the arithmetic mean</translation>
    </message>
    <message>
        <source>Ввод коэффициента  Стьюдента</source>
        <translation>Student&apos;s coefficient</translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента t</source>
        <translation>Student&apos;s coefficient t</translation>
    </message>
    <message>
        <source>Максимальная погрешность</source>
        <translation>Maximum error</translation>
    </message>
    <message>
        <source>дельта x равно t с индексами гамма и n, умноженному на S с индексом x с чертой: доверительная граница случайной погрешности; гамма — доверительная вероятность P</source>
        <translation>delta x equals t sub gamma, n times S sub x bar: the confidence bound of the random error; gamma is the confidence level P</translation>
    </message>
    <message>
        <source>Относительная погрешность</source>
        <translation>Relative error</translation>
    </message>
    <message>
        <source>k с индексом v равно дельта x, делённому на x с чертой, умноженному на 100 процентов: доверительная граница в процентах от среднего</source>
        <translation>k sub v equals delta x divided by x bar, times 100 percent: the confidence bound in percent of the mean</translation>
    </message>
    <message>
        <source>Сводная таблица</source>
        <translation>Summary table</translation>
    </message>
    <message>
        <source>x с чертой: среднее серии</source>
        <translation>x bar: mean of the series</translation>
    </message>
    <message>
        <source>дельта x с индексом i: отклонение</source>
        <translation>delta x sub i: deviation</translation>
    </message>
    <message>
        <source>дельта x с индексом i в квадрате: квадрат отклонения</source>
        <translation>delta x sub i squared: squared deviation</translation>
    </message>
    <message>
        <source>S с индексом x: среднее квадратическое отклонение результата наблюдения</source>
        <translation>S sub x: standard deviation of an observation</translation>
    </message>
    <message>
        <source>S с индексом x с чертой: среднее квадратическое отклонение среднего арифметического</source>
        <translation>S sub x bar: standard deviation of the arithmetic mean</translation>
    </message>
    <message>
        <source>дельта x: доверительная граница случайной погрешности</source>
        <translation>delta x: confidence bound of the random error</translation>
    </message>
    <message>
        <source>k с индексом v: доверительная граница в процентах от среднего</source>
        <translation>k sub v: confidence bound in percent of the mean</translation>
    </message>
    <message>
        <source>Результаты измерения</source>
        <translation>Measurement results</translation>
    </message>
    <message>
        <source>x равно x с чертой плюс-минус дельта x: результат измерения</source>
        <translation>x equals x bar plus or minus delta x: the measurement result</translation>
    </message>
    <message>
        <source>х=</source>
        <translation>x=</translation>
    </message>
    <message>
        <source>плюс-минус</source>
        <translation>plus or minus</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Отчёт в PDF</source>
        <translation>Report as PDF</translation>
    </message>
    <message>
        <source>Отчёт PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Отчёт в ODT</source>
        <translation>Report as ODT</translation>
    </message>
    <message>
        <source>Текст OpenDocument (*.odt)</source>
        <translation>OpenDocument text (*.odt)</translation>
    </message>
    <message>
        <source>Отчёт в DOCX</source>
        <translation>Report as DOCX</translation>
    </message>
    <message>
        <source>Документ Word (*.docx)</source>
        <translation>Word document (*.docx)</translation>
    </message>
    <message>
        <source> Всё равно записать отчёт?</source>
        <translation> Write the report anyway?</translation>
    </message>
    <message>
        <source>Отчёт записан в файл «%1».</source>
        <translation>The report was written to the file “%1”.</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>talviro::RecoveryKeeper</name>
    <message>
        <source>Копия для восстановления «%1» не записана</source>
        <translation>The recovery copy “%1” was not written</translation>
    </message>
    <message>
        <source>Прошлый сеанс работы программы завершился непредвиденно. Восстановить несохранённую таблицу измерений и коэффициент Стьюдента (копия от %1)?</source>
        <translation>The program&apos;s last session ended unexpectedly. Restore the unsaved measurement table and Student&apos;s coefficient (copy of %1)?</translation>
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
<context>
    <name>talviro::StudentTableWindow</name>
    <message>
        <source>Столбцы ε — доверительная вероятность P: %1. Строки — число измерений n.</source>
        <translation>Columns ε: the confidence level P: %1. Rows: the number of measurements n.</translation>
    </message>
    <message>
        <source>Таблица коэффициентов Стьюдента</source>
        <translation>Table of Student&apos;s coefficients</translation>
    </message>
</context>
<context>
    <name>talviro::WindowSet</name>
    <message>
        <source>В папке «%1» не удалось завести резервную копию (на диске нет места или нет права записи). Несохранённые изменения не будут защищены от сбоя программы: сохраняйте работу почаще.</source>
        <translation>No recovery copy can be kept in the folder “%1” (the disk is full or there is no permission to write). Unsaved changes will not be protected against a crash of the program: save your work often.</translation>
    </message>
    <message>
        <source> Пока копия не записывается, несохранённые изменения не защищены от сбоя программы: сохраните работу.</source>
        <translation> While no copy is written, unsaved changes are not protected against a crash of the program: save your work.</translation>
    </message>
    <message>
        <source>Копия для восстановления снова записывается: несохранённые изменения опять защищены от сбоя программы.</source>
        <translation>The recovery copy is written again: unsaved changes are protected against a crash of the program again.</translation>
    </message>
    <message>
        <source>Резервная копия прошлого сеанса повреждена, и восстановить из неё таблицу нельзя. Она не удалена и сохранена в файле «%1».</source>
        <translation>The recovery copy of the last session is damaged, and the table cannot be restored from it. It was not deleted and is kept in the file “%1”.</translation>
    </message>
</context>
<context>
    <name>talviro::WorkCommands</name>
    <message>
        <source>Сведения о &amp;работе...</source>
        <translation>&amp;Work details...</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
</context>
<context>
    <name>talviro::WorkDetailsDialog</name>
    <message>
        <source>Сведения о работе</source>
        <translation>Work details</translation>
    </message>
    <message>
        <source>&amp;Студент:</source>
        <translation>&amp;Student:</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>&amp;Преподаватель:</source>
        <translation>&amp;Teacher:</translation>
    </message>
    <message>
        <source>&amp;Дата опыта:</source>
        <translation>&amp;Date of experiment:</translation>
    </message>
    <message>
        <source>&amp;Вариант:</source>
        <translation>&amp;Variant:</translation>
    </message>
    <message>
        <source>&amp;Номер зачётной книжки:</source>
        <translation>&amp;Record book number:</translation>
    </message>
    <message>
        <source>&amp;Электронная почта:</source>
        <translation>&amp;E-mail:</translation>
    </message>
</context>
</TS>
