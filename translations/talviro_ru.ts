<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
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
</TS>
