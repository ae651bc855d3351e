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
    <name>ChartDrawing</name>
    <message>
        <source>Сухая, чистая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Влажная, чистая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент трения x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер опыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент трения ленты о барабан по опытам&lt;br&gt;&lt;small&gt;точки — xᵢ (полые — исключённые опыты), линия — x̄ опытов в обработке,&lt;br&gt;полоса — x̄ ± Δ, тёмная полоса внутри — x̄ ± ε (случайная погрешность)&lt;/small&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент трения ленты о барабан по опытам&lt;br&gt;&lt;small&gt;точки — xᵢ, линия — среднее x̄, полоса — x̄ ± Δx (только случайная погрешность при t окна обработки)&lt;/small&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: x̄ ± Δx (случайная)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: исключённые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результатов для графика пока нет: рассчитайте коэффициенты трения в окне измерений.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckSheet</name>
    <message>
        <source>ФИО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сухая лента, x̄ ± Δ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Влажная лента, x̄ ± Δ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Баллы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подпись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ведомость проверки лабораторной работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Определение коэффициента трения ленты конвейера о барабан»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Группа: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Преподаватель: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подпись: ____________________          Дата: ______________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать ведомость в файл «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось начать документ PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось завершить документ PDF</source>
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
    <message>
        <source>%1: отчёт не записан — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не таблица измерений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>результаты не сходятся</source>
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
    <message>
        <source>Профиль кафедры «%1»: %2</source>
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
    <name>LabConclusion</name>
    <message>
        <source>погрешностью отсчёта %1 (θ_%1 = %2)</source>
        <comment>bounded by</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>погрешностью постоянной %1 (θ_%1 = %2)</source>
        <comment>bounded by</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>погрешность отсчёта %1 (θ_%1 = %2)</source>
        <comment>the largest part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>погрешность постоянной %1 (θ_%1 = %2)</source>
        <comment>the largest part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: НСП не учтена (пределы погрешности не заданы), Δ = ε = %2 — доверительная граница случайной погрешности; уменьшить её можно новыми опытами (ε убывает примерно как 1/√n).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Θ/S_x̄ = %2 &gt; 8, случайной погрешностью пренебрегают: результат ограничен %3; новые опыты Δ не уменьшат — нужен более точный отсчёт или прибор.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Θ/S_x̄ = %2 &lt; %3, НСП пренебрегают: результат ограничен случайной погрешностью (ε = %4); уменьшить Δ можно новыми опытами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %8 ≤ Θ/S_x̄ = %2 ≤ 8, в Δ входят обе составляющие: случайная ε = %3 и НСП Θ = %4, больше %5; наибольший вклад в НСП — %6. %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НСП</source>
        <comment>the larger part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>случайная</source>
        <comment>the larger part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые опыты уменьшат Δ мало; сильнее — более точный отсчёт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уменьшить Δ можно прежде всего новыми опытами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вывод о влиянии состояния ленты не сделан: анализ результатов невозможен (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент трения сухой, чистой ленты о барабан %1 %2, влажной, чистой — %3 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доверительные интервалы x̄ ± Δ двух серий перекрываются.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доверительные интервалы x̄ ± Δ двух серий не перекрываются.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По критерию Уэлча разность средних значима при P = %1: состояние ленты влияет на коэффициент трения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Влажная лента даёт коэффициент в %1 раза меньше, чем сухая.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Влажная лента даёт коэффициент в %1 раза больше, чем сухая.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По критерию Уэлча разность средних при P = %1 незначима: по этим опытам влияние состояния ленты на коэффициент трения не доказано.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значимость разности не оценена: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>В серии «%1» подозрителен опыт %2 по критерию Граббса, но оставлен в серии: проверьте запись опыта.</source>
        <extracomment>%2 lists the suspect experiments (&quot;3 и 7&quot;); the count chooses the form</extracomment>
        <translation>
            <numerusform>В серии «%1» подозрителен опыт %2 по критерию Граббса, но оставлен в серии: проверьте запись опыта.</numerusform>
            <numerusform>В серии «%1» подозрительны опыты %2 по критерию Граббса, но оставлены в серии: проверьте запись опыта.</numerusform>
            <numerusform>В серии «%1» подозрительны опыты %2 по критерию Граббса, но оставлены в серии: проверьте запись опыта.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Состояние ленты</source>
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
    <message>
        <source>%1, опыт %2 (строка серым, зачёркнута): %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт «%1» из профиля кафедры не установлен; отчёт набран шрифтом «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Цель работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Определить опытным путём коэффициент трения ленты конвейера о барабан для сухой, чистой и для влажной, чистой ленты (по десять опытов), оценить случайную погрешность каждого результата и сравнить два состояния ленты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Исходные данные и результаты измерений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1 и D2 — показания, снятые в каждом опыте; l1, l2, H, R и a — постоянные установки, записанные в первой строке серии; xᵢ — коэффициент трения опыта, x̄ — среднее арифметическое серии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ опыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> искл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* x̄ — среднее опытов в обработке, без исключённых (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постоянные установки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l1 и H — постоянные, на которые в формуле умножается показание D1;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l2 и R — постоянные, на которые умножается показание D2;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a — угол обхвата барабана лентой в радианах (пол-оборота — %1; градусы × π/180).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что именно измеряют D1 и D2 и в каких единицах заданы l1, l2, H и R, — в методических указаниях к работе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пример расчёта не приведён: в опыте 1 %1 = «%2» — не число.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пример расчёта не приведён: в опыте 1 не выполнено условие R·l2·D2 &gt; H·l1·D1, и коэффициент не определён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыт 1, лента сухая, чистая: D1 = %1, D2 = %2, l1 = %3, l2 = %4, H = %5, R = %6, a = %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В таблице: x₁ = %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Расчёт коэффициента трения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Натяжения ветвей ленты, охватывающей барабан на угол a, связаны формулой Эйлера T₁ = T₂·e^(μ·a), где T₁ — натяжение набегающей ветви, T₂ — сбегающей, μ — коэффициент трения. Отсюда μ = (1/a)·ln(T₁/T₂). Отношение натяжений находят по показаниям и постоянным установки (как именно — по устройству стенда, см. методические указания к работе), и для опыта i:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент положителен, когда R·l2·D2 &gt; H·l1·D1 &gt; 0; при R·l2·D2 ≤ H·l1·D1 логарифм не определён, и расчёт останавливается с ошибкой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пример расчёта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Статистическая обработка результатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее арифметическое: x̄ = Σxᵢ/n, n = 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отклонение от среднего: Δxᵢ = xᵢ − x̄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее квадратическое отклонение результата наблюдения: S_x = √(ΣΔxᵢ²/(n−1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее квадратическое отклонение среднего арифметического: S_x̄ = S_x/√n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доверительная граница случайной погрешности: Δx = t·S_x̄, t — коэффициент Стьюдента для доверительной вероятности P и n − 1 = 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная доверительная граница: k_v = Δx/x̄·100 % (не путать с коэффициентом вариации S_x/x̄)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица окна обработки: все десять опытов серии и введённый t. Её Δx — доверительная граница случайной погрешности при этом t, а не итоговый результат: НСП (погрешность средств измерений) в Δx не входит, её учитывает анализ результатов (раздел 7). Квадраты отклонений в таблице округлены до %1, а S_x вычислено по точным квадратам.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Окно обработки считает и исключённые опыты (строки серым); результат серии по опытам в обработке — в разделах 5 и 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Вывод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициенты трения xᵢ по опытам (полые точки — исключённые опыты), среднее x̄ опытов в обработке (линия), полоса x̄ ± Δ — результат серии, тёмная полоса внутри неё — x̄ ± ε, доверительная граница случайной погрешности.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициенты трения xᵢ по опытам, среднее x̄ серии (линия) и полоса x̄ ± Δx окна обработки — только случайная погрешность при введённом t.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок 1 — Коэффициент трения ленты о барабан по опытам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать отчёт в файл «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>группа %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вариант %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось составить документ OpenDocument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось составить документ OpenDocument (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось начать документ PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось завершить документ PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось дополнить документ PDF (%1)</source>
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
    <message>
        <source>Анализ результатов невозможен: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>ru</source>
        <comment>language tag</comment>
        <extracomment>The language tag (BCP 47) of this translation, as the report PDF states its language: en, de, ...</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тальвиро</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица измерений, по которой составлен отчёт</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportResults</name>
    <message>
        <source>5. Результаты измерений</source>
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
    <message>
        <source>Результат серии — итог анализа результатов (раздел 7): x = x̄ ± Δ, P = %1, где x̄ — среднее опытов в обработке, Δ — доверительная граница погрешности результата: случайной ε и неисключённой систематической (НСП) Θ(P).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; x̄ = %1; ε = %2 — доверительная граница случайной погрешности; %3; Δ = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Θ = 0 — погрешность средств измерений не учтена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Окно обработки (t = %1, все 10 опытов): Δx = %2 — только случайная погрешность при введённом t, не итоговый результат.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δ округлено до двух значащих цифр, если его первая цифра 1 или 2, иначе до одной; x̄ — до того же разряда.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ результатов невозможен: %1 Итоговый результат с учётом НСП не определён; ниже — результат окна обработки, в нём только случайная погрешность.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента t = %1 (n = 10), доверительная вероятность %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента не введён; доверительная вероятность не определена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента: «%1» — не число; доверительная вероятность не определена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: статистическая обработка не выполнена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (только случайная погрешность)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: результат не может быть записан — x̄ или Δx не число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без округления: x̄ = %1; Δx = %2 — доверительная граница случайной погрешности при введённом t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δx округлено до двух значащих цифр, если его первая цифра 1 или 2, иначе до одной; x̄ — до того же разряда.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Анализ результатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ невозможен: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Анализ результатов (ГОСТ Р 8.736-2011), P = %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportTitle</name>
    <message>
        <source>Определение коэффициента трения ленты конвейера о барабан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт по лабораторной работе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт по лабораторной работе № %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнил: студент гр. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнил: студент %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнил: студент гр. %1 %2</source>
        <extracomment>%1 the group, %2 the student</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверил: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>the work&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по дисциплине «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата опыта: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер зачётной книжки: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата отчёта: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работу выполнил: ______________________  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работу принял: ______________________  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка ________  Дата ________</source>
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
    <name>WordConversion</name>
    <message>
        <source>для формата DOCX нужен LibreOffice (soffice), он не установлен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось завести временную папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось записать временный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice не преобразовал отчёт в DOCX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sheets</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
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
    <message>
        <source>запятая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестный знак</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с запятой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с точкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет результата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: n = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: n = %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>исключён опыт %1</source>
        <translation>
            <numerusform>исключён опыт %1</numerusform>
            <numerusform>исключены опыты %1</numerusform>
            <numerusform>исключены опыты %1</numerusform>
        </translation>
    </message>
    <message>
        <source>x̄ = Σxᵢ/n = %1/%2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S = √(Σ(xᵢ − x̄)²/(n − 1)) = √(%1/%2) = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S_x̄ = S/√n = %1/√%2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>доверительная граница случайной погрешности ε = t(P; n − 1)·S_x̄ = %1 · %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грубые погрешности (критерий Граббса): G_max = (x_max − x̄)/S = %1, G_min = (x̄ − x_min)/S = %2, G_T(%3; %4) = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все значения серии одинаковы (S = 0): проверка на грубые погрешности не проводится.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка на грубые погрешности отключена: подозрительные опыты не отмечаются.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>подозрительных опытов нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыт %1 подозрителен (%2), но оставлен в серии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыт %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исключён как промах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исключён как промах (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исключён без признаков промаха (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исключён без признаков промаха (S = 0: проверка на грубые погрешности не проводилась)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исключён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Границы неисключённой систематической погрешности θᵢ = |∂x/∂qᵢ|·Δqᵢ, производные при средних опытов серии D1 = %1, D2 = %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>θ_%1 = |∂x/∂%1|·Δ%1 = %2 · %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Погрешность средств измерений не учтена: Θ = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доверительные границы НСП: одна составляющая, Θ(P) = θ_%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доверительные границы НСП Θ(P) = k·√Σθᵢ² = %1·√(%2) = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доверительные границы НСП: k·√Σθᵢ² = %1 больше Σθᵢ, Θ(P) = Σθᵢ = %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Доверительные границы НСП Θ(P): квантиль P = %1 суммы %n равномерных распределений в границах ±θᵢ, Θ(P) = %2 (k = Θ/√Σθᵢ² = %3)</source>
        <translation>
            <numerusform>Доверительные границы НСП Θ(P): квантиль P = %1 суммы %n равномерных распределений в границах ±θᵢ, Θ(P) = %2 (k = Θ/√Σθᵢ² = %3)</numerusform>
            <numerusform>Доверительные границы НСП Θ(P): квантиль P = %1 суммы %n равномерных распределений в границах ±θᵢ, Θ(P) = %2 (k = Θ/√Σθᵢ² = %3)</numerusform>
            <numerusform>Доверительные границы НСП Θ(P): квантиль P = %1 суммы %n равномерных распределений в границах ±θᵢ, Θ(P) = %2 (k = Θ/√Σθᵢ² = %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1/%2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Θ/S_x̄ &lt; %1: НСП пренебрегают, Δ = ε = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Θ/S_x̄ &gt; 8: случайной погрешностью пренебрегают, Δ = Θ(P) = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ≤ Θ/S_x̄ ≤ 8: Δ составляется из ε и Θ(P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S_Θ = √(Σθᵢ²/3) = √((%1)/3) = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S_Σ = √(S_Θ² + S_x̄²) = √(%1² + %2²) = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K = (ε + Θ)/(S_x̄ + S_Θ) = (%1 + %2)/(%3 + %4) = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δ = K·S_Σ = %1 · %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δ = Δ/x̄·100 % = %1/%2·100 % = %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат ограничен случайной погрешностью (погрешность средств измерений не учтена); больше опытов уменьшат Δ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1: результат ограничен случайной погрешностью; больше опытов уменьшат Δ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1: результат ограничен %2 (θ_%3 = %4); новые опыты Δ не уменьшат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Θ/S_x̄ = %1: существенны обе погрешности, наибольшая составляющая НСП — %2 (θ_%3 = %4); новые опыты уменьшат только ε</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>погрешностью отсчёта %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>погрешностью %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сухая лента против влажной (критерий Уэлча)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d = x̄₁ − x̄₂ = %1 − %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se = √(S₁²/n₁ + S₂²/n₂) = %1; t = d/se = %2; ν = %3; t_кр = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d ± t_кр·se = %1 ± %2 · %3 = [%4; %5]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F = S_бол²/S_мен² = %1; F_кр = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x̄₁/x̄₂ = %1/%2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При P = %1 состояние ленты изменяет коэффициент трения: разность средних %2 значима (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При P = %1 нельзя утверждать, что состояние ленты изменяет коэффициент трения: разность средних %2 незначима (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разброс в сериях различается значимо (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Различие разброса в сериях незначимо (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение серий невозможно: в обеих сериях все значения одинаковы (S = 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В строке %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет коэффициента трения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет показания %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не задана постоянная %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доверительная вероятность может быть только %1, %2 или %3, а не %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В серии осталось опытов: %1, а для обработки нужно не меньше трёх.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значения серии выходят за пределы диапазона чисел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постоянная a равна нулю: погрешность средств измерений не определена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Погрешность средств измерений выходит за пределы диапазона чисел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При средних показаниях серии R·l2·D2 не больше H·l1·D1: погрешность средств измерений не определена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предел погрешности %1 должен быть неотрицательным числом, а не %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исключить можно только опыт в строках 1–20, а не в строке %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>В серии «%1» исключено больше %n опыта.</source>
        <translation>
            <numerusform>В серии «%1» исключено больше %n опыта.</numerusform>
            <numerusform>В серии «%1» исключено больше %n опытов.</numerusform>
            <numerusform>В серии «%1» исключено больше %n опытов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Граница погрешности серии выходит за пределы диапазона чисел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент Стьюдента должен быть больше нуля, а введено «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пусто, а нужно число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — не число; десятичный разделитель этой работы — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a = 0, а на a делится логарифм формулы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сумма коэффициентов серии выходит за пределы чисел программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значения строки так велики, что произведения в формуле выходят за пределы чисел программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R·l2·D2 + H·l1·D1 ≤ 0, логарифм не определён (нет ли отрицательных значений?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R·l2·D2 ≤ H·l1·D1, логарифм не определён (не перепутаны ли D1 и D2?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8 (недопустимый байт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>разделитель полей не определить: в записи вне кавычек есть и точка с запятой, и знак табуляции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кавычка поля не закрыта до конца файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после закрывающей кавычки поля стоит текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кавычка внутри поля без кавычек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символ возврата каретки вне кавычек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>десятичный разделитель документа — %1, а все числа в нём записаны %2; исправьте запись «Десятичный разделитель» или числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл больше 1 МиБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число полей в записи — %1, а нужно не больше %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>документ кончается, число записей — %1, а нужно %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пустая строка, а после 21 записи листа идут только записи из двух полей: ключ и его текст; пустые строки допускаются лишь в конце файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число полей в записи — %1, а после 21 записи листа нужно 2: ключ и его текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у записи пустой ключ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исключённый опыт должен быть номером строки листа от 1 до 20, а не %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>опыт %1 уже исключён в строке %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ключ «%1» повторяется, он уже был в строке %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>десятичный разделитель должен быть одним знаком: «,» или «.», а не %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>погрешность %1 должна быть неотрицательным числом, а не %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл профиля больше %1 КиБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обратная косая черта в конце строки: значение на несколько строк не поддерживается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кавычка не закрыта до конца строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка не является ни заголовком раздела [имя], ни записью «ключ=значение», ни комментарием (после «;» или «#» в начале строки)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>перед знаком «=» нет ключа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в значении ключа «%1» запятая вне кавычек: так записывается список; возьмите значение в двойные кавычки, например &quot;0,95&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в значении ключа «%1» недопустимый код символа после «\%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в значении ключа «%1» неизвестная последовательность «\%2»; обратную косую черту пишите как \\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>проверка на грубые погрешности (outlier_screen) задаётся как true или false (1 или 0), а не %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в названии %1 управляющий символ: название пишется одной строкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>баллы (%1) должны быть неотрицательным числом, а не %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>какая из работ студента засчитывается (attempt), задаётся как latest или best, а не %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>язык интерфейса (language) задаётся как ru или en, а не %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>константа %1 варианта %2 должна быть числом, а не %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в разделе варианта %1 нет константы %2: у варианта задаются l1, l2, H, R и a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оценка задаётся либо по пятибалльной шкале (mark_5, mark_4, mark_3), либо зачётом (pass), а не обеими</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в разделе [grades] нет ключа %1: пятибалльная шкала задаётся тремя порогами mark_5, mark_4 и mark_3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>порог %1 должен быть больше порога %2: пороги оценок идут по убыванию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: значение %2 в разделе [report] — %3, а должно быть числом от %4 до %5; взято %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: title_page в разделе [report] задаётся как true или false (1 или 0), а не %2; титульный лист печатается.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в заголовке раздела нет закрывающей скобки «]»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после заголовка раздела лишний текст %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у раздела варианта нет номера: пишется [variant 1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вариант %1 повторяется, он уже был в строке %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ключ «%1» раздела [%2] повторяется, он уже был в строке %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>константа %1 варианта %2 не задана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 пт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>министерства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номера работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дисциплины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>города</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>должности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>единицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кафедры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>университета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не определено</source>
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
    <message>
        <source>Результат: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ невозможен: %1</source>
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
    <name>talviro::ResultsChart</name>
    <message>
        <source>График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изображение...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить изображение в файл «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изображение сохраняется только в формате PNG (.png) или SVG (.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент трения ленты о барабан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось построить рисунок SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось построить рисунок PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>график.png</source>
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
