#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sheets/errors.h"
#include "tests/sheets/calculation_test_support.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"

using namespace sheets;
using calculation_tests::errorOf;
using calculation_tests::local;

namespace {

struct ExampleRow {
    const char *d1, *d2, *coefficient;
};

// Both blocks: l1 = 0.5, l2 = 0.4, H = 0.2, R = 0.15, a = 3.14.
const ExampleRow kExample[20] = {
    {"12", "40", "0.34988"}, {"11", "37", "0.34606"},   {"10", "33", "0.35418"}, {"9", "31", "0.33632"},
    {"12", "39", "0.36086"}, {"10", "34", "0.34160"},   {"11", "36", "0.35779"}, {"9", "30", "0.34988"},
    {"10", "33.5", "0.34777"}, {"12", "41", "0.33960"}, {"10", "55", "0.19927"}, {"9", "50", "0.19715"},
    {"11", "60", "0.20104"}, {"10", "54", "0.20321"},   {"12", "66", "0.19927"}, {"9", "48", "0.20593"},
    {"11", "61", "0.19753"}, {"10", "56", "0.19548"},   {"12", "65", "0.20254"}, {"10", "53", "0.20732"},
};

void setConstants(TSheet &sheet, int firstRow, const char *l1, const char *l2, const char *h, const char *r,
                  const char *a, char sep = '.')
{
    sheet.setCell(mcol::L1, firstRow, local(l1, sep));
    sheet.setCell(mcol::L2, firstRow, local(l2, sep));
    sheet.setCell(mcol::H, firstRow, local(h, sep));
    sheet.setCell(mcol::R, firstRow, local(r, sep));
    sheet.setCell(mcol::A, firstRow, local(a, sep));
}

TSheet workedExample(char sep)
{
    TSheet sheet = makeMeasurementSheet();
    fillMeasurementHeadings(sheet);
    for (int b : {1, 11})
        setConstants(sheet, b, "0.5", "0.4", "0.2", "0.15", "3.14", sep);
    for (int r = 1; r <= 20; ++r) {
        sheet.setCell(mcol::D1, r, local(kExample[r - 1].d1, sep));
        sheet.setCell(mcol::D2, r, local(kExample[r - 1].d2, sep));
    }
    return sheet;
}

// With l1 = l2 = H = R = a = 1 and D2 = 1 a row's coefficient is ln((1 + D1) / (1 - D1)), so a D1 of
// tanh(x / 2) gives the coefficient x.
void setUnitBlock(TSheet &sheet, int firstRow, const std::vector<std::string> &d1)
{
    setConstants(sheet, firstRow, "1", "1", "1", "1", "1");
    for (int k = 0; k < 10; ++k) {
        sheet.setCell(mcol::D1, firstRow + k, d1[static_cast<std::size_t>(k)]);
        sheet.setCell(mcol::D2, firstRow + k, "1");
    }
}

} // namespace

class FrictionWorkedExample : public testing::TestWithParam<char> {};

TEST_P(FrictionWorkedExample, WritesEveryCoefficientAndBothMeans)
{
    const char sep = GetParam();
    TSheet sheet = workedExample(sep);
    TSheet expected = sheet;
    for (int r = 1; r <= 20; ++r)
        expected.setCell(mcol::Coefficient, r, local(kExample[r - 1].coefficient, sep));
    expected.setCell(mcol::Mean, 5, local("0.34839", sep));
    expected.setCell(mcol::Mean, 15, local("0.20087", sep));

    computeFriction(sheet, sep);
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(sheet.cell(mcol::Coefficient, r), expected.cell(mcol::Coefficient, r)) << "row " << r;
    EXPECT_EQ(sheet, expected); // the means, and nothing else written

    computeFriction(sheet, sep); // a second run reads its own texts and writes the same
    EXPECT_EQ(sheet, expected);
}

INSTANTIATE_TEST_SUITE_P(Separators, FrictionWorkedExample, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char> &p) { return p.param == '.' ? "Point" : "Comma"; });

// A failure leaves the rows before the failing step with their new texts and every later result cell
// as it was ("old").
TEST(FrictionFailure, StopsAtTheFailingStepAndKeepsTheRest)
{
    constexpr int kDryMean = 21, kWetMean = 22;
    const struct {
        const char *name;
        std::function<void(TSheet &)> edit;
        int failingStep; // row 1-20, or one of the means
        const char *message;
        SheetCell at; // where it stopped: the cell read, a row's arithmetic (column -1) or a mean
        char sep = '.';
    } cases[] = {
        {"a = 0 fails before anything is written", [](TSheet &s) { s.setCell(mcol::A, 1, "0"); }, 1,
         "Floating point division by zero", {1, mcol::A}},
        {"texts with a point under a comma", [](TSheet &) {}, 1, "'3.14' is not a valid floating point value", {1, mcol::A}, ','},
        {"empty D1", [](TSheet &s) { s.setCell(mcol::D1, 7, ""); }, 7, "'' is not a valid floating point value", {7, mcol::D1}},
        {"text in D2 kept as typed", [](TSheet &s) { s.setCell(mcol::D2, 3, " 33 x"); }, 3,
         "' 33 x' is not a valid floating point value", {3, mcol::D2}},
        {"wet block left empty",
         [](TSheet &s) {
             for (int r = 11; r <= 20; ++r)
                 for (int c = mcol::D1; c <= mcol::A; ++c)
                     s.setCell(c, r, "");
         },
         11, "'' is not a valid floating point value", {11, mcol::A}},
        {"D1 and D2 swapped",
         [](TSheet &s) {
             s.setCell(mcol::D1, 4, "31");
             s.setCell(mcol::D2, 4, "9");
         },
         4, "Invalid floating point operation", {4, -1}},
        {"D1 = D2 = 0",
         [](TSheet &s) {
             s.setCell(mcol::D1, 15, "0");
             s.setCell(mcol::D2, 15, "0");
         },
         15, "Invalid floating point operation", {15, -1}},
        {"Q = 0 with N != 0",
         [](TSheet &s) {
             setConstants(s, 11, "1", "1", "1", "1", "1");
             s.setCell(mcol::D1, 12, "5");
             s.setCell(mcol::D2, 12, "5");
         },
         12, "Floating point division by zero", {12, -1}},
        {"N = 0 with Q != 0: ln 0",
         [](TSheet &s) {
             setConstants(s, 11, "1", "1", "1", "1", "1");
             s.setCell(mcol::D1, 11, "-5");
             s.setCell(mcol::D2, 11, "5");
         },
         11, "Floating point division by zero", {11, -1}},
        {"coefficient too large for a double", [](TSheet &s) { s.setCell(mcol::A, 11, "1E-400"); }, 11,
         "Floating point overflow", {11, -1}},
        {"dry sum overflows", [](TSheet &s) { s.setCell(mcol::A, 1, "3.6E-308"); }, kDryMean,
         "Floating point overflow", {5, mcol::Mean}},
        {"wet sum overflows", [](TSheet &s) { s.setCell(mcol::A, 11, "3E-308"); }, kWetMean,
         "Floating point overflow", {15, mcol::Mean}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSheet sheet = workedExample('.');
        c.edit(sheet);
        for (int r = 1; r <= 20; ++r)
            sheet.setCell(mcol::Coefficient, r, "old");
        sheet.setCell(mcol::Mean, 5, "old");
        sheet.setCell(mcol::Mean, 15, "old");
        TSheet inputs = sheet;

        SheetCell at;
        EXPECT_EQ(errorOf([&] { computeFriction(sheet, c.sep, at); }), c.message);
        EXPECT_EQ(at, c.at);
        for (int r = 1; r <= 20; ++r) {
            const bool isNew = r < c.failingStep;
            EXPECT_EQ(sheet.cell(mcol::Coefficient, r) != "old", isNew) << "row " << r;
            inputs.setCell(mcol::Coefficient, r, sheet.cell(mcol::Coefficient, r));
        }
        EXPECT_EQ(sheet.cell(mcol::Mean, 5) != "old", c.failingStep == kWetMean);
        EXPECT_EQ(sheet.cell(mcol::Mean, 15), "old");
        inputs.setCell(mcol::Mean, 5, sheet.cell(mcol::Mean, 5));
        EXPECT_EQ(sheet, inputs); // no other cell touched
    }
}

// The inputs of a row are read in the order a, D1, l1, H, D2, l2, R: of two bad texts the earlier names
// the failure.
TEST(FrictionFailure, ReadOrderDecidesTheNamedText)
{
    const int order[] = {mcol::A, mcol::D1, mcol::L1, mcol::H, mcol::D2, mcol::L2, mcol::R};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k) {
        SCOPED_TRACE(k);
        TSheet sheet = workedExample('.');
        sheet.setCell(order[k + 1], 11, "second?");
        sheet.setCell(order[k], 11, "first?");
        EXPECT_EQ(errorOf([&] { computeFriction(sheet, '.'); }), "'first?' is not a valid floating point value");
        EXPECT_EQ(sheet.cell(mcol::Coefficient, 10), "0.33960");
        EXPECT_EQ(sheet.cell(mcol::Coefficient, 11), "");
    }
}

TEST(Friction, ZeroReadingGivesZeroWhateverTheSignOfA)
{
    TSheet sheet = workedExample('.');
    sheet.setCell(mcol::D1, 1, "0");
    sheet.setCell(mcol::A, 1, "-3.14");
    sheet.setCell(mcol::H, 11, "0");
    computeFriction(sheet, '.');
    EXPECT_EQ(sheet.cell(mcol::Coefficient, 1), "0.00000"); // -0 is written without a sign
    EXPECT_EQ(sheet.cell(mcol::Coefficient, 2), "-0.34606"); // a negative a flips the sign
    EXPECT_EQ(sheet.cell(mcol::Coefficient, 11), "0.00000");
    EXPECT_EQ(sheet.cell(mcol::Coefficient, 20), "0.00000");
    EXPECT_EQ(sheet.cell(mcol::Mean, 15), "0.00000");
}

TEST(Friction, ReadsConstantsOnlyFromTheFirstRowAndNeverTheTypedResults)
{
    TSheet sheet = workedExample('.');
    for (int r : {2, 5, 10, 12, 20})
        for (int c = mcol::L1; c <= mcol::A; ++c)
            sheet.setCell(c, r, "junk");
    sheet.setCell(mcol::Coefficient, 3, "9999"); // replaced before the mean reads column 9
    sheet.setCell(mcol::Mean, 3, "typed");      // never read, never written
    computeFriction(sheet, '.');
    EXPECT_EQ(sheet.cell(mcol::Coefficient, 3), "0.35418");
    EXPECT_EQ(sheet.cell(mcol::Mean, 5), "0.34839");
    EXPECT_EQ(sheet.cell(mcol::Mean, 15), "0.20087");
    EXPECT_EQ(sheet.cell(mcol::Mean, 3), "typed");
}

// The coefficient is rounded to a double before it is written: ln((1 + D1) / (1 - D1)) here is
// 0.1234550000000000011 in extended precision (written 0.12346), but 0.12345499999999999530 as a double.
TEST(FrictionRounding, CoefficientIsRoundedToDoubleFirst)
{
    TSheet sheet = workedExample('.');
    setUnitBlock(sheet, 1, std::vector<std::string>(10, "0.06164921953235975618"));
    computeFriction(sheet, '.');
    EXPECT_EQ(sheet.cell(mcol::Coefficient, 1), "0.12345");
}

// The mean is the mean of the five-decimal texts: six coefficients of 0.3000049 (written 0.30000) and
// four of 0.3000149 (written 0.30001) give 0.30000, where the unrounded coefficients would give 0.30001.
TEST(FrictionRounding, MeanIsFormedFromTheWrittenTexts)
{
    TSheet sheet = workedExample('.');
    std::vector<std::string> d1(6, "0.148887429313899");
    d1.insert(d1.end(), 4, "0.148892318472926");
    setUnitBlock(sheet, 1, d1);
    computeFriction(sheet, '.');
    EXPECT_EQ(sheet.cell(mcol::Coefficient, 1), "0.30000");
    EXPECT_EQ(sheet.cell(mcol::Coefficient, 10), "0.30001");
    EXPECT_EQ(sheet.cell(mcol::Mean, 5), "0.30000");
}

// These ten texts add up to 3.07265. Held as a double after every addition the sum lies just below it
// and the mean is written 0.30726; an extended sum, or a mean rounded to a double, would give 0.30727.
TEST(FrictionRounding, BlockSumIsHeldAsDouble)
{
    TSheet sheet = workedExample('.');
    setUnitBlock(sheet, 11,
                 {"0.161810190984", "0.1594916169", "0.154629597865", "0.163217027297", "0.13365058402",
                  "0.14155302343", "0.103972889425", "0.19044608333", "0.161522901128", "0.15336042686"});
    computeFriction(sheet, '.');
    const char *texts[] = {"0.32649", "0.32173", "0.31176", "0.32938", "0.26891",
                           "0.28502", "0.20870", "0.38560", "0.32590", "0.30916"};
    for (int k = 0; k < 10; ++k)
        ASSERT_EQ(sheet.cell(mcol::Coefficient, 11 + k), texts[k]) << "row " << 11 + k;
    EXPECT_EQ(sheet.cell(mcol::Mean, 15), "0.30726");
}
