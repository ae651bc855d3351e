<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>AtomicFile</name>
    <message>
        <source>папка «%1» не существует</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет права записи в папку «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка записи (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckSheetCommand</name>
    <message>
        <source>в отчёте нет приложенной таблицы измерений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удаётся записать приложенную таблицу во временный файл: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В указанных папках нет ни одного документа (*.csv) или отчёта (*.pdf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: студентов %2; верно %3, ошибка %4, не таблица измерений %5, результаты не сходятся %6; средний балл %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без группы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; оценки: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удаётся создать папку «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>для --report нужна таблица измерений (talviro --report ОТЧЁТ.pdf ТАБЛИЦА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>профиль кафедры %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для --check-sheet нужны работы (talviro --check-sheet ВЕДОМОСТЬ.pdf ПАПКА...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для --reports нужны работы (talviro --reports ПАПКА_ОТЧЁТОВ ПАПКА...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тальвиро: коэффициент трения ленты конвейера о барабан и статистическая обработка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать версию программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать отчёт о работе DOCUMENT в файл PDF (или ODT, DOCX — по расширению OUT), не показывая окон.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверить работы группы (документы или папки PATH) и записать ведомость в файл PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать отчёт каждой работы группы (PATH) в папку OUTDIR, по имени студента и группе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль кафедры для --check-sheet и --reports (иначе профиль рабочего места).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С --report: десятичный разделитель (один символ), с которым читаются числа документа и пишутся числа отчёта; иначе числа документа читаются с его разделителем, а отчёта пишутся с разделителем локали.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык окон: ru (русский) или en (английский); иначе язык из профиля кафедры или системы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица измерений (.csv), которую открыть при запуске.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подробнее: talviro --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang задаётся как ru или en, а не «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check-sheet и --reports задаются по отдельности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--decimal-separator задаётся только вместе с --report: работы группы читаются каждая со своим разделителем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ключ --profile задаётся только с --check-sheet или --reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>можно открыть только одну таблицу измерений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--decimal-separator задаётся один раз, одним символом и только вместе с --report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepartmentProfileFile</name>
    <message>
        <source>это папка, а не файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это именованный канал, а не файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это устройство, а не файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это сокет, а не файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль кафедры «%1» не прочитан: %2 Программа работает без него.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль кафедры «%1» не удалось открыть (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentDialogs</name>
    <message>
        <source>Таблицы измерений (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблицы измерений Тальвиро (*.talviro.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>Файл «%1» не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — это папка, а не файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — это не обычный файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не удалось открыть: нет права чтения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не удалось открыть (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не удалось прочитать (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не является таблицей измерений: он больше 1 МиБ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не является таблицей измерений: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не сохранён: таблица заняла бы больше 1 МиБ, и открыть такой файл программа не смогла бы. Сократите тексты ячеек.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не удалось сохранить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureModule</name>
    <message>
        <source>Не удалось загрузить модуль графика, отчёта и печати «%1» (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модуль графика, отчёта и печати не найден. Он ищется здесь:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл справки «%1» не найден. Он ищется здесь:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл справки «%1» не удалось открыть.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела с номером %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Отчёт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистическая обработка не выполнена.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetModel</name>
    <message>
        <source>Заголовки столбцов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыт %1, сухая чистая лента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыт %1, влажная чистая лента</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPrint</name>
    <message>
        <source>файл «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>принтер «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать невозможна: %1 недоступен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать невозможна: не удалось начать задание (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать не удалась: %1 не принял задание.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать не удалась: %1 не принял задание%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::AboutWindow</name>
    <message>
        <source>Эмблема программы: факел перед зданием с куполом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тальвиро</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Определение коэффициента трения ленты конвейера о барабан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разработчик:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кафедра подъёмно-транспортных машин</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::AnalysisWindow</name>
    <message>
        <source>Анализ результатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Условия анализа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доверительная вероятность &amp;P:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подставить t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать t(P; 9) в поле коэффициента Стьюдента окна обработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы погрешности (пусто — точно):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предел погрешности %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Промах?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сухая лента против влажной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исключён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>промах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыт %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предел погрешности %1 должен быть неотрицательным числом, а не «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В серии можно исключить не больше трёх опытов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыт %1 серии «%2» не отмечен как промах. Всё равно исключить его из анализа?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сухая, чистая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Влажная, чистая</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::GridEditing</name>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::LabSession</name>
    <message>
        <source>Числа документа записаны и с точкой, и с запятой; в таблице они показаны так, как записаны. Десятичный разделитель таблицы — %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Числа документа записаны %1; в таблице они показаны %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::MeasurementWindow</name>
    <message>
        <source>Тальвиро</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Печатать...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вызов справки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x с индексом i: коэффициент трения опыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x с чертой: среднее значение серии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обработка результатов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::ProcessingWindow</name>
    <message>
        <source>Обработка результатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Печатать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вызов справки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;О пргограмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Таблица Стьюдента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Анализ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;тчёт в PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт в &amp;ODT...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт в &amp;DOCX...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее арифметическое выборки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x с чертой равно сумме x с индексом i по i от 1 до n, делённой на n: среднее арифметическое выборки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отклонения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дельта x с индексом i равно x с индексом i минус x с чертой: отклонения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Квадраты отклонений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дельта x с индексом i в квадрате: квадраты отклонений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднеквадратическое отклонение наблюдений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S с индексом x равно корню квадратному из суммы квадратов отклонений, делённой на n минус 1: среднее квадратическое отклонение результата наблюдения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднеквадратическое отклонение результатов измерений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S с индексом x с чертой равно S с индексом x, делённому на корень квадратный из n: среднее квадратическое отклонение среднего арифметического</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ввод коэффициента  Стьюдента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимальная погрешность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дельта x равно t с индексами гамма и n, умноженному на S с индексом x с чертой: доверительная граница случайной погрешности; гамма — доверительная вероятность P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная погрешность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k с индексом v равно дельта x, делённому на x с чертой, умноженному на 100 процентов: доверительная граница в процентах от среднего</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сводная таблица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x с чертой: среднее серии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дельта x с индексом i: отклонение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дельта x с индексом i в квадрате: квадрат отклонения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S с индексом x: среднее квадратическое отклонение результата наблюдения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S с индексом x с чертой: среднее квадратическое отклонение среднего арифметического</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дельта x: доверительная граница случайной погрешности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k с индексом v: доверительная граница в процентах от среднего</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результаты измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x равно x с чертой плюс-минус дельта x: результат измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>х=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>плюс-минус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт в PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт в ODT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст OpenDocument (*.odt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт в DOCX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ Word (*.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Всё равно записать отчёт?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт записан в файл «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::RecoveryKeeper</name>
    <message>
        <source>Копия для восстановления «%1» не записана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прошлый сеанс работы программы завершился непредвиденно. Восстановить несохранённую таблицу измерений и коэффициент Стьюдента (копия от %1)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::StudentTableWindow</name>
    <message>
        <source>Столбцы ε — доверительная вероятность P: %1. Строки — число измерений n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица коэффициентов Стьюдента</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::WindowSet</name>
    <message>
        <source>В папке «%1» не удалось завести резервную копию (на диске нет места или нет права записи). Несохранённые изменения не будут защищены от сбоя программы: сохраняйте работу почаще.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Пока копия не записывается, несохранённые изменения не защищены от сбоя программы: сохраните работу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копия для восстановления снова записывается: несохранённые изменения опять защищены от сбоя программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Резервная копия прошлого сеанса повреждена, и восстановить из неё таблицу нельзя. Она не удалена и сохранена в файле «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::WorkCommands</name>
    <message>
        <source>Сведения о &amp;работе...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talviro::WorkDetailsDialog</name>
    <message>
        <source>Сведения о работе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Студент:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Преподаватель:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Дата опыта:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вариант:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Номер зачётной книжки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Электронная почта:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
