/*
 * Checks compute::findCoefficients, which turns a Design into message lengths, volumes per call
 * outcome and subscriber type, load coefficients and finally Nrc. Most tests change a few inputs
 * of the default design, call run, which turns a grid::Error into its text, and compare the result
 * grids as joined text. The results go stage by stage into an object the caller owns. A run that
 * stops therefore leaves the earlier stages updated and the later ones as they were, which the
 * CoefficientFailures tests pin down.
 */
#include "compute/coefficients.h"
#include "grid/numtext.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Rows = std::vector<std::string>;

// Joins the cells of rows from to to, both included. Empty cells still get their commas, so four
// empty rows read ",,,".
std::string column(const grid::TextGrid &g, int col, int from, int to)
{
    std::string out;
    for (int r = from; r <= to; ++r)
        out += (r > from ? "," : "") + g.cell(col, r);
    return out;
}

// Puts the end results on one line; the default design gives "230,393,401 Nrc 586".
std::string coefficients(const compute::CoefficientResults &r)
{
    return column(r.ResultKoef2_tabl, 1, 1, 3) + " Nrc " + r.Nrc;
}

// Runs the computation and returns the error text, or "" when it ran to the end.
std::string run(const compute::Design &d, compute::CoefficientResults &r)
{
    // Just grid::Error is turned into text; another exception would fail the test. What was
    // written to r before the throw stays there for the caller to inspect.
    try {
        compute::findCoefficients(d, r);
    } catch (const grid::Error &e) {
        return e.what();
    }
    return "";
}

TEST(Coefficients, DefaultDesign)
{
    const compute::Design d;
    compute::CoefficientResults r;
    ASSERT_EQ(run(d, r), "");
    EXPECT_EQ(r.ResultLenght_tabl.visibleRows(),
              (Rows{"Сообщение|Обычные абоненты|ISDN абоненты", "IAM|38|46", "ACM|18|18",
                    "ANM|16|16", "REL|20|20", "RLC|16|16", "SUS|0|17", "RES|0|17", "INF|18|18",
                    "INR|18|18", "CCL|16|16", "CON|0|18", "CPG|22|22"}));
    // The ordinary columns follow from the lengths above, with half of REL + RLC = (20 + 16) / 2 =
    // 18. "Норма" is 38 + 18 = 56 forward and 18 + 16 + 18 = 52 backward; "Занято" is 38 + 16 = 54
    // and 20; "Неответ" is 38 + 20 = 58 and 18 + 16 = 34.
    EXPECT_EQ(r.ResultV1_tabl.visibleRows(),
              (Rows{"Тип вызова|Vпр.(Обычный), байт|Vобр.(Обычный), байт|Vпр.(ISDN), байт|"
                    "Vобр.(ISDN), байт",
                    "Норма|56|52|65|53", "Занято|54|20|62|20", "Неответ|58|34|66|34"}));
    EXPECT_EQ(r.ResultV2_tabl.visibleRows(),
              (Rows{"Тип абонентов|Vпр., байт|Vобр., байт", "Обычный абонент|56|38",
                    "ISDN абонент|64|39", "Абонент GSM|56|47", "Абонент NMT-450|56|49"}));
    EXPECT_EQ(r.ResultKoef1_tabl.visibleRows(),
              (Rows{"Тип абонентов|Yo *10^6, Эрл", "Обычный абонент|150", "ISDN абонент|164",
                    "Абонент GSM|258", "Абонент NMT-450|263"}));
    EXPECT_EQ(r.ResultKoef2_tabl.visibleRows(),
              (Rows{"Тип абонентов|Ko *10^6, Эрл", "Абонент ТфОП|230", "Абонент GSM|393",
                    "Абонент NMT-450|401"}));
    EXPECT_EQ(r.Nrc, "586");
}

TEST(Coefficients, HeadersBeforeTheFirstRun)
{
    const compute::CoefficientResults r;
    // Three empty cells: the column headers are filled in by the computation, while the row labels
    // checked below exist from construction.
    EXPECT_EQ(r.ResultLenght_tabl.visibleRows()[0], "||");
    EXPECT_EQ(r.ResultV1_tabl.visibleRows()[2], "Занято||||");
    EXPECT_EQ(r.ResultKoef2_tabl.visibleRows()[3], "Абонент NMT-450|");
    EXPECT_EQ(r.Nrc, "");
}

TEST(Coefficients, FactorsAndPercentages)
{
    struct Case
    {
        const char *name;
        std::function<void(compute::Design &)> change;
        const char *expected;
    };
    // CheckBox1 switches bit stuffing and CheckBox4 the additional factor. The latter raises 151
    // to 226, about one and a half times, and the former 151 to 153. Nrc moves the other way:
    // higher coefficients leave fewer. The ISDN share changes just the first coefficient, from 229
    // at 0 % to 250 at 100 %.
    const Case cases[] = {
        {"both factors off",
         [](compute::Design &d) { d.checkBoxes.CheckBox1 = d.checkBoxes.CheckBox4 = false; },
         "151,258,263 Nrc 893"},
        {"only the additional factor", [](compute::Design &d) { d.checkBoxes.CheckBox1 = false; },
         "226,387,394 Nrc 596"},
        {"only bit stuffing", [](compute::Design &d) { d.checkBoxes.CheckBox4 = false; },
         "153,262,267 Nrc 880"},
        {"no ISDN subscribers", [](compute::Design &d) { d.fields.Wisdn = "0"; },
         "229,393,401 Nrc 587"},
        {"only ISDN subscribers", [](compute::Design &d) { d.fields.Wisdn = "100"; },
         "250,393,401 Nrc 575"},
        {"user-to-user and roaming 10",
         [](compute::Design &d) { d.fields.Wuser = d.fields.Wrouming = "10"; },
         "231,433,441 Nrc 543"},
        {"display texts are not read",
         [](compute::Design &d) {
             // Were these fields read, "x" and the empty text would stop the run and the others
             // would shift the result; the expected line is that of the default design.
             d.fields.Kdobav = "7";
             d.fields.Wbitstafing = "x";
             d.fields.Ymax = "";
             d.fields.Lenght_MTP = "20";
             d.fields.Lenght_Chet = "0";
         },
         "230,393,401 Nrc 586"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d;
        c.change(d);
        compute::CoefficientResults r;
        ASSERT_EQ(run(d, r), "");
        EXPECT_EQ(coefficients(r), c.expected);
    }
}

TEST(Coefficients, LengthCellTexts)
{
    // A number gets 14 added, so "05" gives 19 and "+3" gives 17. The exact text "0" means no
    // message and gives 0, whereas "00" is taken as a number and gives 14: the text is compared,
    // not its value. Cell [2, 8] is the ISDN length of INF.
    struct Case
    {
        const char *text;
        const char *length;
    };
    const Case cases[] = {
        {"0", "0"},  {"00", "14"}, {"05", "19"}, {"Отключено", "0"}, {"Не поддерживается", "0"},
        {"+3", "17"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        compute::Design d;
        d.Lenght_ISUP.setCell(2, 8, c.text);
        compute::CoefficientResults r;
        ASSERT_EQ(run(d, r), "");
        EXPECT_EQ(r.ResultLenght_tabl.cell(2, 8), c.length);
    }
}

TEST(Coefficients, HalvesOfTheReleasePairGoToEven)
{
    // The two cases together exclude other roundings. Rounding halves up would turn 18.5 into 19
    // and the first forward volume into 57; cutting off would turn 19.5 into 19 and the second
    // into 57.
    struct Case
    {
        // The cell text before 14 is added: "7" makes REL 21 bytes long, "9" makes it 23.
        const char *rel;
        const char *forward; // row 1 ordinary forward = IAM 38 + R
        // The backward volume of "Занято" is REL alone, not halved, so it shows the length itself.
        const char *busyBackward;
    };
    // REL + RLC = 21 + 16 = 37 gives 18; 23 + 16 = 39 gives 20.
    const Case cases[] = {{"7", "56", "21"}, {"9", "58", "23"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rel);
        compute::Design d;
        d.Lenght_ISUP.setCell(1, 4, c.rel);
        compute::CoefficientResults r;
        ASSERT_EQ(run(d, r), "");
        EXPECT_EQ(r.ResultV1_tabl.cell(1, 1), c.forward);
        EXPECT_EQ(r.ResultV1_tabl.cell(2, 2), c.busyBackward);
    }
}

TEST(Coefficients, SupplementaryMessagesEnterOnlyTheirDirections)
{
    compute::Design d;
    // CCL at 50 % adds 50 (ordinary, 100 bytes) and 8 (ISDN, 16 bytes) forward to "Норма" only;
    // CON at 50 % adds 21 (ISDN, 42 bytes) backward.
    d.Lenght_ISUP.setCell(1, 10, "86");
    // The cell above holds 86, which makes 86 + 14 = 100 bytes; the CON cell below makes 28 + 14 =
    // 42.
    d.fields.Wccl = "50";
    d.fields.Wcon = "50";
    d.Lenght_ISUP.setCell(2, 11, "28");
    compute::CoefficientResults r;
    ASSERT_EQ(run(d, r), "");
    // The header is taken from the result itself, so just the data rows are tested: 56 + 50 = 106,
    // 65 + 8 = 73 and 53 + 21 = 74. The ordinary backward volume stays 52, since CON has length 0
    // for ordinary subscribers.
    EXPECT_EQ(r.ResultV1_tabl.visibleRows(),
              (Rows{r.ResultV1_tabl.visibleRows()[0], "Норма|106|52|73|74", "Занято|54|20|62|20",
                    "Неответ|58|34|66|34"}));
}

TEST(CoefficientFailures, LengthCellStopsAtTheCell)
{
    compute::Design d;
    compute::CoefficientResults r;
    // A complete first run fills the results, so that values left over from it can be told from
    // new ones below.
    ASSERT_EQ(run(d, r), "");
    d.Lenght_ISUP.setCell(1, 1, "30"); // IAM 44 instead of 38
    d.Lenght_ISUP.setCell(2, 5, "");
    EXPECT_EQ(run(d, r), "'' is not a valid integer value");
    EXPECT_EQ(column(r.ResultLenght_tabl, 1, 1, 3), "44,18,16");
    EXPECT_EQ(column(r.ResultLenght_tabl, 2, 1, 6), "46,18,16,20,16,17"); // [2, 5] keeps 16
    // Still the volume of the first run; computed from the new IAM length it would be 44 + 18 =
    // 62.
    EXPECT_EQ(r.ResultV1_tabl.cell(1, 1), "56");
    EXPECT_EQ(r.Nrc, "586");
}

TEST(CoefficientFailures, EachStageKeepsWhatWasWrittenBefore)
{
    struct Case
    {
        const char *name;
        std::function<void(compute::Design &)> change;
        // A nonzero volume over a zero duration is a division by zero, while zero over zero is an
        // invalid operation. In the last case 2147483640 + 14 = 2147483654 exceeds the 32-bit
        // limit of 2147483647.
        const char *message;
        Rows v2;
        const char *koef1;
        const char *koef2;
    };
    // In the first case the emptied share is needed for the GSM row. The ISDN row is blank as well
    // although it stands above, which shows that it is written after GSM. Rows 2 and 3 of
    // DLIT_tabl feed the third and fourth coefficients, so the first two are present when one of
    // those cells is bad.
    const Case cases[] = {
        {"emptied outcome share: rows are written 1, 3, 4, 2",
         [](compute::Design &d) { d.ISHOD_tabl.setCell(2, 2, ""); },
         "'' is not a valid integer value",
         {"Обычный абонент|56|38", "ISDN абонент||", "Абонент GSM||", "Абонент NMT-450||"},
         ",,,",
         ",,"},
        {"zero duration",
         [](compute::Design &d) { d.DLIT_tabl.setCell(1, 2, "0"); },
         "Floating point division by zero",
         {"Обычный абонент|56|38", "ISDN абонент|64|39", "Абонент GSM|56|47",
          "Абонент NMT-450|56|49"},
         "150,164,,",
         ",,"},
        {"zero duration and zero volume",
         [](compute::Design &d) {
             d.DLIT_tabl.setCell(1, 2, "0");
             for (int r = 1; r <= 3; ++r)
                 d.ISHOD_tabl.setCell(2, r, "0");
         },
         "Invalid floating point operation",
         {"Обычный абонент|56|38", "ISDN абонент|64|39", "Абонент GSM|0|0",
          "Абонент NMT-450|56|49"},
         "150,164,,",
         ",,"},
        {"emptied duration",
         [](compute::Design &d) { d.DLIT_tabl.setCell(1, 3, ""); },
         "'' is not a valid integer value",
         {"Обычный абонент|56|38", "ISDN абонент|64|39", "Абонент GSM|56|47",
          "Абонент NMT-450|56|49"},
         "150,164,258,",
         ",,"},
        {"all coefficients zero",
         [](compute::Design &d) {
             // With all shares zero the volumes and coefficients are valid zeros; just the last
             // step, Nrc, divides by them and fails.
             for (int c = 1; c <= 3; ++c)
                 for (int r = 1; r <= 3; ++r)
                     d.ISHOD_tabl.setCell(c, r, "0");
         },
         "Floating point division by zero",
         {"Обычный абонент|0|0", "ISDN абонент|0|0", "Абонент GSM|0|0", "Абонент NMT-450|0|0"},
         "0,0,0,0",
         "0,0,0"},
        {"a length beyond 32 bits",
         [](compute::Design &d) { d.Lenght_ISUP.setCell(1, 1, "2147483640"); },
         "Integer overflow",
         {"Обычный абонент||", "ISDN абонент||", "Абонент GSM||", "Абонент NMT-450||"},
         ",,,",
         ",,"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d;
        c.change(d);
        compute::CoefficientResults r;
        EXPECT_EQ(run(d, r), c.message);
        Rows v2 = r.ResultV2_tabl.visibleRows();
        // Drops the header, as the cases list data rows only.
        v2.erase(v2.begin());
        EXPECT_EQ(v2, c.v2);
        EXPECT_EQ(column(r.ResultKoef1_tabl, 1, 1, 4), c.koef1);
        EXPECT_EQ(column(r.ResultKoef2_tabl, 1, 1, 3), c.koef2);
        // Nrc is written last, so in new results it is still empty after a failure at any of these
        // stages.
        EXPECT_EQ(r.Nrc, "");
    }
}

TEST(CoefficientFailures, NrcKeepsItsFormerText)
{
    compute::Design d;
    // The same results object serves both runs. After the second, the zero coefficients are new
    // but Nrc belongs to the first run, so the returned error is what tells a caller that the
    // values do not belong together.
    compute::CoefficientResults r;
    ASSERT_EQ(run(d, r), "");
    for (int c = 1; c <= 3; ++c)
        for (int row = 1; row <= 3; ++row)
            d.ISHOD_tabl.setCell(c, row, "0");
    EXPECT_EQ(run(d, r), "Floating point division by zero");
    EXPECT_EQ(column(r.ResultKoef2_tabl, 1, 1, 3), "0,0,0");
    EXPECT_EQ(r.Nrc, "586");
}

} // namespace
