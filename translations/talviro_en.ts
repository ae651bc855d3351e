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
    <name>ReportCommand</name>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Статистическая обработка не выполнена.</source>
        <translation>The statistical processing has not been done.</translation>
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
