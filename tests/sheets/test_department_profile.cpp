// The department profile: what each form of the INI file reads as, the message of each line that does
// not read, and how the profile's defaults sit under the document's choices.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "sheets/department_profile.h"

using namespace sheets;

namespace {

// Turns a quantity into its slot in the arrays that hold one entry per quantity: the profile's and
// the choices' instrumentError and the array labLimits gives. The tests below rely on the
// enumerators running from 0 without gaps.
constexpr std::size_t idx(Quantity q)
{
    return static_cast<std::size_t>(q);
}

// What a row of ReadsEveryWrittenForm expects, filled by position: level, screen, limits of D1, D2
// and a, department. The member defaults are the values an empty file must give, so a row whose
// text sets nothing is just {}.
struct Expected {
    std::optional<double> confidence;
    // A row that sets any later field must write true here in full: {} in this place would
    // value-initialise the bool to false and not take the default.
    bool outlierScreen = true;
    // Three of the quantities are enough for the forms of writing; that each quantity has a key of
    // its own is checked by EachQuantityHasItsKey.
    std::optional<double> d1, d2, a;
    std::string department;
};

// Builds the full profile from the short row. It starts from a default-constructed profile, so
// whatever Expected has no field for, such as the other limits, the university or the variants, is
// expected at its default.
DepartmentProfile profileOf(const Expected &e)
{
    DepartmentProfile p;
    p.confidence = e.confidence;
    p.outlierScreen = e.outlierScreen;
    p.instrumentError[idx(Quantity::D1)] = e.d1;
    p.instrumentError[idx(Quantity::D2)] = e.d2;
    p.instrumentError[idx(Quantity::A)] = e.a;
    p.department = e.department;
    return p;
}

} // namespace

namespace sheets {
// For readable failures.
void PrintTo(const DepartmentProfile &p, std::ostream *os)
{
    // gtest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
    // DepartmentProfile and not in the unnamed one. An unset number prints as a dash, which keeps
    // it apart from a limit of 0; std::to_string gives six decimals, so values closer than that
    // look alike.
    const auto number = [os](const std::optional<double> &v) { *os << (v ? std::to_string(*v) : "—"); };
    *os << "{P ";
    // The output covers the level, the screen, the limits and the two names. Profiles that differ
    // in variants, grades, report or units print the same text here.
    number(p.confidence);
    *os << ", screen " << p.outlierScreen << ", limits";
    for (const auto &limit : p.instrumentError) {
        *os << ' ';
        number(limit);
    }
    *os << ", «" << p.department << "», «" << p.university << "»}";
}
} // namespace sheets

// Reads each text and compares the whole profile with the row's. Where a row expects {}, the text
// was accepted and yet changed nothing: [Analysis] and Confidence differ in case from the known
// names, and error_L1=x raises no error because L1 is not l1.
TEST(DepartmentProfile, ReadsEveryWrittenForm)
{
    const struct {
        const char *name;
        std::string text;
        // Numbers compare as doubles, so the limit written -0 equals the expected 0.0 whatever its
        // sign. Expected names hold UTF-8 bytes: U+0080 is C2 80 and U+00FF is C3 BF.
        Expected expected;
    } cases[] = {
        {"empty file", "", {}},
        {"every key as QSettings writes them",
         "[analysis]\nconfidence=0.99\nerror_D1=0.5\nerror_D2=0.25\nerror_a=0.01\noutlier_screen=false\n"
         "[department]\nname=Кафедра подъёмно-транспортных машин\n",
         {0.99, false, 0.5, 0.25, 0.01, "Кафедра подъёмно-транспортных машин"}},
        {"blanks around '=' and comments after values",
         "[analysis]\n  confidence =  0.90   ; 0.90, 0.95 или 0.99\nerror_D1\t=\t0.5;\n"
         "[department] ; кто мы\nname = Кафедра ПТМ   ; на отчёте\n",
         {0.90, true, 0.5, {}, {}, "Кафедра ПТМ"}},
        {"a comma in quotes",
         "[analysis]\nconfidence=\"0,95\"\nerror_D1 = \"0,5\" \n",
         {0.95, true, 0.5, {}, {}, ""}},
        {"quoted name keeps its blanks, commas, ';', '=' and escapes",
         "[department]\nname=\"  Кафедра \\\"ПТМ\\\"; корпус 2, ауд. 3\\\\4 = да \"\n",
         {{}, true, {}, {}, {}, "  Кафедра \"ПТМ\"; корпус 2, ауд. 3\\4 = да "}},
        {"quotes inside a value are taken away with the blanks after them, as QSettings does",
         "[department]\nname=Кафедра \"ПТМ\" СТФ\n",
         {{}, true, {}, {}, {}, "Кафедра ПТМСТФ"}},
        {"escapes outside quotes, hex and octal",
         "[department]\nname=A\\x2014z\\101\\\\\n",
         {{}, true, {}, {}, {}, "A—zA\\"}},
        // The edges of the escapes: U+0080 takes two bytes, and 'f' is a hex digit.
        {"escapes at the edges: \\x80 and \\xff", "[department]\nname=\\x80\\xff\n",
         {{}, true, {}, {}, {}, "\xC2\x80\xC3\xBF"}},
        // Hex digits in capitals too, 'A' and 'F' at the ends of their range.
        {"escapes in capitals: \\x4A, \\x4F and \\xFF", "[department]\nname=\\x4A\\x4F\\xFF\n",
         {{}, true, {}, {}, {}, "JO\xC3\xBF"}},
        // An escape ends at the first character that is not one of its digits, also at '@' and ':', just
        // past 'F' and '9' in other ways of counting.
        {"escapes end before '@' and ':'", "[department]\nname=\\x41@\\101:\n", {{}, true, {}, {}, {}, "A@A:"}},
        {"'=' in an unquoted value", "[department]\nname=a=b\n", {{}, true, {}, {}, {}, "a=b"}},
        {"comments and blank lines",
         "; профиль кафедры\n# второй вид комментария\n\n[analysis]\n  ; отступ\n\nconfidence=0.9\n\n",
         {0.90, true, {}, {}, {}, ""}},
        {"BOM and CRLF",
         "\xEF\xBB\xBF[analysis]\r\nconfidence=0.99\r\n[department]\r\nname=ПТМ\r\n",
         {0.99, true, {}, {}, {}, "ПТМ"}},
        {"lone CR line ends", "[analysis]\rerror_a=0.01\r", {{}, true, {}, {}, 0.01, ""}},
        {"other sections and keys, and keys outside a section, are ignored",
         "confidence=0.90\n[General]\nconfidence=0.90\n[Analysis]\nconfidence=0.90\n"
         "[analysis]\nConfidence=0.90\nerror_L1=x\nerror_=x\nfuture=1,2,\"3\"\n[window]\ngeometry=@ByteArray(\\x1)\n"
         "[department]\nname2=x\n",
         {}},
        {"empty values leave the defaults",
         "[analysis]\nconfidence=\nerror_D1=  \noutlier_screen=\n[department]\nname=\"\"\n", {}},
        {"the switch as 0", "[analysis]\noutlier_screen=0\n", {{}, false, {}, {}, {}, ""}},
        {"the switch as true", "[analysis]\noutlier_screen=true\n", {{}, true, {}, {}, {}, ""}},
        {"the switch as 1", "[analysis]\noutlier_screen=1\n", {{}, true, {}, {}, {}, ""}},
        {"the switch as True", "[analysis]\noutlier_screen=True\n", {{}, true, {}, {}, {}, ""}},
        {"the switch in capitals", "[analysis]\noutlier_screen=FALSE\n", {{}, false, {}, {}, {}, ""}},
        {"a section given twice adds to itself",
         "[analysis]\nconfidence=0.9\n[department]\nname=X\n[analysis]\nerror_D2=1\n",
         {0.90, true, {}, 1.0, {}, "X"}},
        {"numbers as a student types them", "[analysis]\nerror_D1=5E-1\nerror_D2=-0\nerror_a= .01 \n",
         {{}, true, 0.5, 0.0, 0.01, ""}},
    };
    // The rows are independent and EXPECT_EQ lets the loop go on, so one run shows all differing
    // rows. A ProfileError thrown by a row would leave the loop, and the rows after it would not
    // run.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readDepartmentProfile(c.text), profileOf(c.expected));
    }
}

// The university's name, for the report's title block, reads by the rules of the department's.
TEST(DepartmentProfile, UniversityBesideTheDepartment)
{
    // The name has to be in quotes because of its comma; outside quotes a comma marks a list and
    // is refused, as RejectsALineThatDoesNotRead checks.
    const DepartmentProfile p = readDepartmentProfile(
        "[department]\nuniversity = \"Уральский технический университет, СТФ\"\nname=Кафедра ПТМ\n");
    EXPECT_EQ(p.university, "Уральский технический университет, СТФ");
    EXPECT_EQ(p.department, "Кафедра ПТМ");
    // The key counts only inside [department]. In [analysis] it is an unknown key, ignored without
    // an error.
    EXPECT_EQ(readDepartmentProfile("[analysis]\nuniversity=X\n").university, "");
    try {
        // The file holds a backslash and a t, which the reader turns into a tab. The check on
        // control characters therefore has to look at the value after its escapes are resolved,
        // not at the raw line.
        readDepartmentProfile("[department]\nuniversity=\"A\\tB\"\n");
        ADD_FAILURE() << "a control character was accepted";
    } catch (const ProfileError &error) {
        // Both sides are C strings, so EXPECT_STREQ is needed to compare the characters; EXPECT_EQ
        // would compare two pointers.
        EXPECT_STREQ(error.what(),
                     "Строка 2: в названии университета управляющий символ: название пишется одной строкой.");
    }
}

TEST(DepartmentProfile, EachQuantityHasItsKey)
{
    // Writes one key per quantity with its index plus 1 as the value, so the quantity at index 2
    // gets 3. As the values all differ, two keys mapped to each other's slots would show, and a
    // key that was not read leaves an empty optional, which equals no number.
    std::string text = "[analysis]\n";
    for (int q = 0; q < kQuantityCount; ++q)
        text += "error_" + std::string(kQuantityNames[static_cast<std::size_t>(q)]) + "=" + std::to_string(q + 1) + "\n";
    const DepartmentProfile p = readDepartmentProfile(text);
    for (int q = 0; q < kQuantityCount; ++q)
        EXPECT_EQ(p.instrumentError[static_cast<std::size_t>(q)], q + 1.0) << kQuantityNames[static_cast<std::size_t>(q)];
}

// The recheck's points: every deduction has its key; unset ones keep the defaults, under which the
// warnings cost nothing.
TEST(DepartmentProfile, GradeRuleHasAKeyForEveryProblem)
{
    // An empty file must give exactly the default rule, so a profile without [grades] grades as if
    // there were no profile.
    EXPECT_EQ(readDepartmentProfile("").grades, GradeRule{});
    EXPECT_EQ(GradeRule{}.deduction[static_cast<std::size_t>(CheckProblem::CopiedReadings)], 0.0);

    // The full points are written with a decimal comma in quotes, so 20.5 below also shows that
    // [grades] reads numbers by the same rules as [analysis].
    std::string text = "[grades]\npoints=\"20,5\"\n";
    // The keys are built from kCheckProblemNames, so a problem added there is covered without a
    // change here. The deductions count up from 0 and differ from one another, which shows a value
    // stored under the wrong problem.
    for (int k = 0; k < kCheckProblemCount; ++k)
        text += "deduct_" + std::string(kCheckProblemNames[static_cast<std::size_t>(k)]) + "=" + std::to_string(k) + "\n";
    const GradeRule rule = readDepartmentProfile(text).grades;
    EXPECT_EQ(rule.fullPoints, 20.5);
    for (int k = 0; k < kCheckProblemCount; ++k)
        EXPECT_EQ(rule.deduction[static_cast<std::size_t>(k)], k) << kCheckProblemNames[static_cast<std::size_t>(k)];

    // A known key with a bad value stops the reading: points below 0, or a deduction that is no
    // number. Compare deduct_later=x below, whose name belongs to no problem.
    for (const char *bad : {"[grades]\npoints=-1\n", "[grades]\ndeduct_error=много\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(readDepartmentProfile(bad), ProfileError);
    }
    // An unknown deduct_ key is passed over before its value is looked at, so x does no harm, and
    // points outside [grades] means nothing. Both leave the default rule.
    EXPECT_EQ(readDepartmentProfile("[grades]\ndeduct_later=x\n[analysis]\npoints=x\n").grades, GradeRule{});
}

// The lab's variants with their constants and own limits, the limits of every variant, the marks of
// either scale and the attempt rule.
TEST(DepartmentProfile, VariantsLimitsMarksAndAttempts)
{
    // The two variants differ in form on purpose. The second has extra blanks in its heading and
    // its constants in reverse order, and the marks in [grades] are out of order too: constants
    // and thresholds must be assigned by key, not by their place in the file.
    const DepartmentProfile p = readDepartmentProfile("[variant 2]\nl1=0.5\nl2=0.4\nH=0.2\nR=0.15\na=\"2,09\"\n"
                                                      "error_D1=1\n[limits]\nerror_D1=0.5\nerror_D2=\"0,5\"\n"
                                                      "[variant  10а ]\na=3\nR=4\nH=5\nl2=6\nl1=7\n"
                                                      "[grades]\nmark_3=5\nmark_5=9\nmark_4=\"7,5\"\nattempt=best\n");
    // An ASSERT, because the lines below index both elements and keep pointers to them.
    ASSERT_EQ(p.variants.size(), 2u);
    // The constants are held in the order l1, l2, H, R, a. The last braces fill the first limit
    // slot, D1, with 1.0 and leave the others unset; the 0.5 from [limits] is not copied into the
    // variant.
    EXPECT_EQ(p.variants[0], (LabVariant{"2", {0.5, 0.4, 0.2, 0.15, 2.09}, {1.0}}));
    // Written as a=3, R=4, H=5, l2=6, l1=7, and stored as 7, 6, 5, 4, 3.
    EXPECT_EQ(p.variants[1], (LabVariant{"10а", {7, 6, 5, 4, 3}, {}}));
    // The lookup ignores blanks around the name and returns a pointer into p.variants, so the
    // result is valid while p lives and its vector is not changed. The next two lines show that a
    // name must match as a whole and that an empty or unknown one gives null.
    EXPECT_EQ(findVariant(p, " 10а "), &p.variants[1]);
    EXPECT_EQ(findVariant(p, "10"), nullptr);
    EXPECT_EQ(findVariant(p, ""), nullptr);
    // A variant's own limit over [limits]; [limits] where the variant has none, and for no variant.
    const auto lab2 = labLimits(p, &p.variants[0]), labNone = labLimits(p, nullptr);
    EXPECT_EQ(lab2[idx(Quantity::D1)], 1.0);
    EXPECT_EQ(lab2[idx(Quantity::D2)], 0.5);
    EXPECT_EQ(labNone[idx(Quantity::D1)], 0.5);
    EXPECT_EQ(labNone[idx(Quantity::H)], std::nullopt);
    EXPECT_EQ(p.attempt, AttemptRule::Best);
    EXPECT_EQ(readDepartmentProfile("").attempt, AttemptRule::Latest);
    // The windows' language: ru or en in [interface]; the same key elsewhere, or an empty one, leaves it
    // to the system.
    EXPECT_EQ(readDepartmentProfile("").language, InterfaceLanguage::System);
    EXPECT_EQ(readDepartmentProfile("[interface]\nlanguage=en\n").language, InterfaceLanguage::English);
    EXPECT_EQ(readDepartmentProfile("[interface]\nlanguage = ru ; seat 4\n").language, InterfaceLanguage::Russian);
    EXPECT_EQ(readDepartmentProfile("[interface]\nlanguage=\n").language, InterfaceLanguage::System);
    EXPECT_EQ(readDepartmentProfile("[report]\nlanguage=en\n").language, InterfaceLanguage::System);
    EXPECT_TRUE(readDepartmentProfile("").variants.empty());

    // One table serves both scales. The points sit on the thresholds 9, 7.5 and 5 and just beside
    // them: 8.99 is still a 4, 7.5 already one, and 4.5 falls below mark_3 and gives 2.
    const struct {
        double points;
        const char *five, *pass;
    } marks[] = {
        {10, "5", "зачтено"}, {9, "5", "зачтено"},  {8.99, "4", "зачтено"},    {7.5, "4", "зачтено"},
        {6, "3", "зачтено"},  {5, "3", "не зачтено"}, {4.5, "2", "не зачтено"}, {0, "2", "не зачтено"},
    };
    // The scale follows from the keys present: the three mark_ thresholds make it five-point, pass
    // alone makes it pass or fail.
    const MarkRule pass = readDepartmentProfile("[grades]\npass=6\n").marks;
    EXPECT_EQ(p.marks.scale, MarkScale::FivePoint);
    EXPECT_EQ(pass.scale, MarkScale::PassFail);
    for (const auto &m : marks) {
        SCOPED_TRACE(m.points);
        EXPECT_EQ(markOf(p.marks, m.points), m.five);
        // The pass threshold is 6, so the row of 5 points is replaced by 5.99 here to test right
        // below it, while the five-point scale still gets 5, its own edge. The row of 6 tests the
        // threshold itself, which passes.
        EXPECT_EQ(markOf(pass, m.points == 6 ? 6.0 : m.points == 5 ? 5.99 : m.points), m.pass);
    }
    // With no thresholds given there is no scale, and even full points give an empty mark.
    EXPECT_EQ(markOf(MarkRule{}, 10), "");
}

// Checks the line number and the complete message of each refusal, since the text is what tells
// the user where to look. Changing the wording in the table of texts means changing it here as
// well.
TEST(DepartmentProfile, RejectsALineThatDoesNotRead)
{
    // 63 characters, all ASCII, so that substr(0, 40) below cuts at 40 characters and not inside a
    // UTF-8 sequence. The message shows those 40 and an ellipsis.
    const std::string longText = "0,9" + std::string(60, '5');
    const struct {
        const char *name;
        std::string text;
        int line;
        std::string message;
    } cases[] = {
        {"no '='", "[analysis]\nconfidence 0.95\n", 2,
         "Строка 2: строка не является ни заголовком раздела [имя], ни записью «ключ=значение», ни комментарием "
         "(после «;» или «#» в начале строки)."},
        {"'=' only in the comment", "[analysis]\nconfidence ; =0.95\n", 2,
         "Строка 2: строка не является ни заголовком раздела [имя], ни записью «ключ=значение», ни комментарием "
         "(после «;» или «#» в начале строки)."},
        {"a broken line in another section too", "[future]\nнечто\n", 2,
         "Строка 2: строка не является ни заголовком раздела [имя], ни записью «ключ=значение», ни комментарием "
         "(после «;» или «#» в начале строки)."},
        {"no ']'", "[analysis\nconfidence=0.95\n", 1, "Строка 1: в заголовке раздела нет закрывающей скобки «]»."},
        {"text after the heading", "[analysis] confidence=0.95\n", 1,
         "Строка 1: после заголовка раздела лишний текст «confidence=0.95»."},
        {"no key", "[analysis]\n = 0.95\n", 2, "Строка 2: перед знаком «=» нет ключа."},
        {"quote not closed", "[department]\nname=\"Кафедра\n", 2, "Строка 2: кавычка не закрыта до конца строки."},
        {"backslash last", "[department]\nname=Кафедра\\\n", 2,
         "Строка 2: обратная косая черта в конце строки: значение на несколько строк не поддерживается."},
        {"unknown escape", "[department]\nname=C:\\temp\\q\n", 2,
         "Строка 2: в значении ключа «name» неизвестная последовательность «\\q»; обратную косую черту пишите как "
         "\\\\."},
        {"\\x without digits", "[department]\nname=a\\xZ\n", 2,
         "Строка 2: в значении ключа «name» недопустимый код символа после «\\x»."},
        {"a surrogate", "[department]\nname=\\xD800\n", 2,
         "Строка 2: в значении ключа «name» недопустимый код символа после «\\x»."},
        {"a control character in the name", "[department]\nname=\"ПТМ\\nСТФ\"\n", 2,
         "Строка 2: в названии кафедры управляющий символ: название пишется одной строкой."},
        {"a comma outside quotes", "[analysis]\nconfidence=0,95\n", 2,
         "Строка 2: в значении ключа «confidence» запятая вне кавычек: так записывается список; возьмите значение "
         "в двойные кавычки, например \"0,95\"."},
        {"a comma outside quotes in the name", "[department]\nname=Кафедра ПТМ, СТФ\n", 2,
         "Строка 2: в значении ключа «name» запятая вне кавычек: так записывается список; возьмите значение "
         "в двойные кавычки, например \"0,95\"."},
        {"level not one of three", "[analysis]\nconfidence=0.93\n", 2,
         "Строка 2: доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не «0.93»."},
        {"level in per cent", "[analysis]\nconfidence=95\n", 2,
         "Строка 2: доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не «95»."},
        {"long text shown cut", "[analysis]\nconfidence=\"" + longText + "\"\n", 2,
         "Строка 2: доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не «" + longText.substr(0, 40) +
             "…»."},
        {"negative limit", "[analysis]\nerror_D2=-0.1\n", 2,
         "Строка 2: погрешность D2 должна быть неотрицательным числом, а не «-0.1»."},
        {"limit with a unit", "[analysis]\nerror_l1=0.1 мм\n", 2,
         "Строка 2: погрешность l1 должна быть неотрицательным числом, а не «0.1 мм»."},
        {"limit beyond a double", "[analysis]\nerror_a=1E400\n", 2,
         "Строка 2: погрешность a должна быть неотрицательным числом, а не «1E400»."},
        {"switch as a word", "[analysis]\noutlier_screen=да\n", 2,
         "Строка 2: проверка на грубые погрешности (outlier_screen) задаётся как true или false (1 или 0), а не "
         "«да»."},
        {"a key given twice, the first empty", "[analysis]\nconfidence=\nerror_H=1\n[analysis]\nconfidence=0.9\n", 5,
         "Строка 5: ключ «confidence» раздела [analysis] повторяется, он уже был в строке 2."},
        {"not UTF-8", "[department]\r\n\r\nname=\xCF\xD2\xCC\r\n", 3,
         "Строка 3: текст не в кодировке UTF-8 (недопустимый байт)."},
        {"lines counted through CR and CRLF", "\xEF\xBB\xBF[analysis]\r\rconfidence=1\r\n", 3,
         "Строка 3: доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не «1»."},
        {"a file over the size", std::string(kMaxProfileBytes + 1, '\n'), 0, "Файл профиля больше 64 КиБ."},
        {"a variant without a constant", "[variant 1]\nl1=1\nl2=1\nH=1\nR=1\n[limits]\n", 1,
         "Строка 1: в разделе варианта 1 нет константы a: у варианта задаются l1, l2, H, R и a."},
        {"the last variant without a constant", "[variant 1]\nl1=1\nl2=1\nH=1\nR=1\na=1\n\n[variant 2]\nl2=1\n", 8,
         "Строка 8: в разделе варианта 2 нет константы l1: у варианта задаются l1, l2, H, R и a."},
        {"an empty constant", "[variant 1]\nl1=\n", 2, "Строка 2: константа l1 варианта 1 не задана."},
        {"a constant that is not a number", "[variant 3]\nl1=1\nH=0.2 м\n", 3,
         "Строка 3: константа H варианта 3 должна быть числом, а не «0.2 м»."},
        {"a constant given twice", "[variant 3]\na=1\na=2\n", 3,
         "Строка 3: ключ «a» раздела [variant 3] повторяется, он уже был в строке 2."},
        {"a variant given twice", "[variant 2]\nl1=1\nl2=1\nH=1\nR=1\na=1\n[variant  2]\n", 7,
         "Строка 7: вариант 2 повторяется, он уже был в строке 1."},
        {"a variant without a name", "[variant]\n", 1, "Строка 1: у раздела варианта нет номера: пишется [variant 1]."},
        {"a lab limit below 0", "[limits]\nerror_D1=-1\n", 2,
         "Строка 2: погрешность D1 должна быть неотрицательным числом, а не «-1»."},
        {"marks not descending", "[grades]\nmark_5=9\nmark_4=9\nmark_3=5\n", 3,
         "Строка 3: порог mark_5 должен быть больше порога mark_4: пороги оценок идут по убыванию."},
        {"marks out of order, the later line named", "[grades]\nmark_3=8\nmark_4=7\nmark_5=9\n", 3,
         "Строка 3: порог mark_4 должен быть больше порога mark_3: пороги оценок идут по убыванию."},
        {"a mark missing", "; marks\n[grades]\nmark_5=9\nmark_3=5\n", 2,
         "Строка 2: в разделе [grades] нет ключа mark_4: пятибалльная шкала задаётся тремя порогами mark_5, mark_4 "
         "и mark_3."},
        {"both scales", "[grades]\nmark_5=9\nmark_4=7\nmark_3=5\npass=6\n", 5,
         "Строка 5: оценка задаётся либо по пятибалльной шкале (mark_5, mark_4, mark_3), либо зачётом (pass), а не "
         "обеими."},
        {"a threshold below 0", "[grades]\npass=-1\n", 2,
         "Строка 2: баллы (pass) должны быть неотрицательным числом, а не «-1»."},
        {"an attempt rule of another name", "[grades]\nattempt=first\n", 2,
         "Строка 2: какая из работ студента засчитывается (attempt), задаётся как latest или best, а не «first»."},
        {"a language other than ru or en", "[interface]\nlanguage=English\n", 2,
         "Строка 2: язык интерфейса (language) задаётся как ru или en, а не «English»."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readDepartmentProfile(c.text);
            // Reached when no exception came. An exception of another type is not caught here and
            // would end the test.
            ADD_FAILURE() << "accepted";
        } catch (const ProfileError &e) {
            EXPECT_EQ(e.line(), c.line);
            // what() is a C string but the row's message is a std::string, so this compares the
            // characters.
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The limit is inclusive: a file of exactly kMaxProfileBytes reads, one byte more is refused
    // in the table above. Newlines alone make the content valid, so the size is the one thing
    // under test.
    EXPECT_NO_THROW(readDepartmentProfile(std::string(kMaxProfileBytes, '\n')));
}

// The document's level and limits win where set, a limit of 0 among them; the profile fills the rest;
// the excluded rows are the document's alone.
TEST(DepartmentProfile, SitsUnderTheDocumentsChoices)
{
    // The three limits cover the three cases: D1 is set on both sides with different values, D2 by
    // the profile alone, and H on both sides with 0 in the document.
    DepartmentProfile profile;
    profile.confidence = 0.99;
    profile.instrumentError[idx(Quantity::D1)] = 0.5;
    profile.instrumentError[idx(Quantity::D2)] = 0.5;
    profile.instrumentError[idx(Quantity::H)] = 0.001;

    AnalysisChoices document;
    document.instrumentError[idx(Quantity::D1)] = 0.25;
    // A limit of 0 is a set value, not an absent one. If the merge tested the number and not the
    // optional, the profile's 0.001 would replace it.
    document.instrumentError[idx(Quantity::H)] = 0.0;
    document.excludedRows = {5, 12};

    // Starts as a copy of the document's choices, then takes what the profile must add: the level
    // 0.99 and the limit 0.5 for D2. D1 stays at 0.25, H at 0 and the excluded rows at 5 and 12.
    AnalysisChoices expected = document;
    expected.confidence = 0.99;
    expected.instrumentError[idx(Quantity::D2)] = 0.5;
    EXPECT_EQ(effectiveChoices(document, profile), expected);

    // Once the document has a level of its own, the profile's 0.99 gives way and the rest of the
    // merge stays the same.
    document.confidence = 0.90;
    expected.confidence = 0.90;
    EXPECT_EQ(effectiveChoices(document, profile), expected);

    // An empty profile adds nothing: D2, which neither side sets now, has to stay unset and not
    // turn into 0.
    EXPECT_EQ(effectiveChoices(document, DepartmentProfile{}), document);
    // The screen does not go through effectiveChoices; it reaches the analysis by analysisOptions,
    // from the profile alone, and is on unless the profile turns it off.
    EXPECT_TRUE(analysisOptions(DepartmentProfile{}).outlierScreen);
    profile.outlierScreen = false;
    EXPECT_FALSE(analysisOptions(profile).outlierScreen);
}

// [report] and [units]: every key read for what it is; what a profile does not give stays as the defaults
// (the usual rules: 30/15/20/20 mm, 12 pt, 1,5 lines, a title page) or empty.
TEST(DepartmentProfile, ReportStyleAndUnits)
{
    // Comparing with ReportStyle{} alone would still hold if a default were changed, so some
    // defaults are also checked as numbers.
    const DepartmentProfile none = readDepartmentProfile("");
    EXPECT_EQ(none.report, ReportStyle{});
    EXPECT_EQ(none.report.marginLeftMm, 30.0);
    EXPECT_EQ(none.report.fontSize, 12.0);
    EXPECT_TRUE(none.report.titlePage);
    EXPECT_TRUE(none.notes.empty());

    // The margins, type size, spacing and title page switch all differ from their defaults
    // (margin_top is 15 where the default is 20), so a key that was ignored would show. The comma
    // in margin_right needs its quotes.
    const DepartmentProfile p = readDepartmentProfile(
        "[report]\nmargin_left=25\nmargin_right=\"12,5\"\nmargin_top=15\nmargin_bottom=25\n"
        "font_family=Times New Roman\nfont_size=14\nline_spacing=1\ntitle_page=false\n"
        "ministry=Министерство науки\nwork_number=3\nwork_title=Трение\ndiscipline=ТММ\ncity=Екатеринбург\n"
        "teacher_position=доц.\n"
        "[units]\nD1=дел.\nD2=дел.\nl1=м\na=рад\n");
    ReportStyle expected;
    expected.marginLeftMm = 25;
    expected.marginRightMm = 12.5;
    expected.marginTopMm = 15;
    expected.marginBottomMm = 25;
    expected.fontFamily = "Times New Roman";
    expected.fontSize = 14;
    expected.lineSpacing = 1;
    expected.titlePage = false;
    expected.ministry = "Министерство науки";
    // The work number is kept as text, so it is printed as written and needs no number check.
    expected.workNumber = "3";
    expected.workTitle = "Трение";
    expected.discipline = "ТММ";
    expected.city = "Екатеринбург";
    expected.teacherPosition = "доц.";
    EXPECT_EQ(p.report, expected);
    // Units sit in the order of the quantities: l1 is at index 2 and a at index 6. The quantities
    // between them have no key in the text and stay empty, with no default unit put in.
    const std::array<std::string, kQuantityCount> units{"дел.", "дел.", "м", "", "", "", "рад"};
    EXPECT_EQ(p.units, units);
    EXPECT_TRUE(p.notes.empty());
}

// A [report] value of the wrong kind leaves its default and a note naming the line; the rest still reads.
TEST(DepartmentProfile, ReportValueOfTheWrongKindIsANote)
{
    // The layout is no reason to refuse a profile, so these values fall back where a bad value in
    // [analysis] or [grades] throws. The numbers lie outside their ranges, 120 above 50 mm, 8
    // below 10 pt and 0.5 below 1, and the note gives the range and the value used instead.
    const struct {
        const char *name;
        const char *line;
        const char *note;
    } cases[] = {
        {"margin not a number", "margin_left=широкое",
         "Строка 2: значение margin_left в разделе [report] — «широкое», а должно быть числом от 0 до 50 мм; "
         "взято 30 мм."},
        {"margin past the page", "margin_top=120",
         "Строка 2: значение margin_top в разделе [report] — «120», а должно быть числом от 0 до 50 мм; взято 20 мм."},
        {"type too small to read", "font_size=8",
         "Строка 2: значение font_size в разделе [report] — «8», а должно быть числом от 10 до 16 пт; взято 12 пт."},
        {"spacing below single", "line_spacing=0.5",
         "Строка 2: значение line_spacing в разделе [report] — «0.5», а должно быть числом от 1 до 3; взято 1,5."},
        {"switch", "title_page=может быть",
         "Строка 2: title_page в разделе [report] задаётся как true или false (1 или 0), а не «может быть»; "
         "титульный лист печатается."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DepartmentProfile p =
            readDepartmentProfile(std::string("[report]\n") + c.line + "\ncity=Пермь\n[department]\nname=ПТМ\n");
        EXPECT_EQ(p.report.city, "Пермь");
        EXPECT_EQ(p.department, "ПТМ");
        // The default style with just the city set: the refused value must leave no trace, not
        // even one clamped to the nearest end of its range.
        ReportStyle expected;
        expected.city = "Пермь";
        EXPECT_EQ(p.report, expected);
        // An ASSERT, because the next line takes the first note. Exactly one also means that the
        // good lines raise no notes.
        ASSERT_EQ(p.notes.size(), 1u);
        EXPECT_EQ(sheets::russianText(p.notes[0]), c.note);
    }
    // A text with a control character, or a key given twice, is a fault of the file as in every section.
    EXPECT_THROW(readDepartmentProfile("[units]\nD1=\"дел.\\n\"\n"), ProfileError);
    // Neither line reads as a number or switch of the wrong kind, so neither becomes a note: the
    // repeated city throws although both values are good texts.
    EXPECT_THROW(readDepartmentProfile("[report]\ncity=А\ncity=Б\n"), ProfileError);
}

// The language a locale name or a LANGUAGE entry asks for, as both programs read the desktop's choice.
TEST(DepartmentProfile, InterfaceLanguageOfALocaleName)
{
    // The code before the first _, -, . or @ decides, in either case of letters: EN-us gives en.
    // It must match as a whole, so eng is not English, and any other language, such as de, gets
    // Russian. nullopt means that the entry names no language, as with an empty one, C, POSIX or
    // _US, whose code is empty; the caller can then look further.
    const std::pair<const char *, std::optional<InterfaceLanguage>> cases[] = {
        {"en", InterfaceLanguage::English},     {"en_GB.UTF-8", InterfaceLanguage::English},
        {"EN-us", InterfaceLanguage::English},  {"en@euro", InterfaceLanguage::English},
        {"ru_RU.UTF-8", InterfaceLanguage::Russian}, {"de", InterfaceLanguage::Russian},
        {"eng", InterfaceLanguage::Russian},    {"", std::nullopt},
        {"C", std::nullopt},                    {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},                {"_US", std::nullopt},
    };
    for (const auto &[entry, language] : cases)
        EXPECT_EQ(interfaceLanguageOf(entry), language) << entry;
}
