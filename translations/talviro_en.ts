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
