/*
 * Checks the rules applied to what a user types, pastes or switches. Keystrokes and pasted cells
 * are judged without a design; the other rules rewrite the outcome table, text fields, length
 * cells and enabled states of a compute::Design, and the tests read those back. Warnings go to an
 * object passed in, so a test can record them or look at the design at the moment one arrives.
 * Whether a box is ticked and whether it is enabled are kept apart, and deriveEnabledStates must
 * arrive at the states the switches have set.
 */
#include "compute/inputrules.h"
#include "grid/numtext.h"

#include <gtest/gtest.h>

namespace {

TEST(DigitFilter, OnlyDigitsBackspaceAndEnterPass)
{
    struct Case
    {
        char32_t typed;
        char32_t entered;
        size_t warnings;
    };
    // 8 is Backspace and 13 is Enter, which pass silently; 27, Escape, is a control character too
    // but is refused. A refused character becomes '0' instead of being dropped.
    const Case cases[] = {{U'0', U'0', 0}, {U'7', U'7', 0}, {U'9', U'9', 0}, {8, 8, 0},
                          {13, 13, 0},     {U'.', U'0', 1}, {U'-', U'0', 1}, {U'a', U'0', 1},
                          {U'Ж', U'0', 1}, {U' ', U'0', 1}, {27, U'0', 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.typed));
        compute::RecordedWarnings w;
        EXPECT_EQ(compute::filterDigit(c.typed, w), c.entered);
        ASSERT_EQ(w.texts.size(), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(w.texts[0], "Допускается ввод только числовых значений");
        }
    }
}

TEST(PasteCells, WholeNumbersTheEmptyTextAndEachGridsMarkers)
{
    using compute::GridCells;
    const grid::TextGrid g(4, 4, 1, 1);
    struct Case
    {
        GridCells kind;
        int col, row;
        std::string text;
        bool accepted;
    };
    // Digits are judged as characters, not as a number, so "007" and the empty text pass while
    // "-5" does not. Text over a fixed cell is accepted even when it is no number. Lengths adds
    // its two marker words in exact case; Distances adds "-" on the diagonal alone, so [2, 2]
    // takes it and [2, 3] does not.
    const Case cases[] = {
        {GridCells::Digits, 1, 1, "120", true},
        {GridCells::Digits, 1, 1, "", true},
        {GridCells::Digits, 1, 1, "007", true},
        {GridCells::Digits, 1, 1, "12a", false},
        {GridCells::Digits, 1, 1, "5 7", false},
        {GridCells::Digits, 1, 1, " 5", false},
        {GridCells::Digits, 1, 1, "-5", false},
        {GridCells::Digits, 1, 1, "1.5", false},
        {GridCells::Digits, 1, 1, "٣", false},     // an Arabic-Indic digit
        {GridCells::Digits, 0, 2, "МнТС-1", true}, // fixed column
        {GridCells::Digits, 2, 0, "xyz", true},    // fixed row
        {GridCells::Digits, 1, 1, "Отключено", false},
        {GridCells::Lengths, 1, 1, "Отключено", true},
        {GridCells::Lengths, 2, 3, "Не поддерживается", true},
        {GridCells::Lengths, 1, 1, "отключено", false},
        {GridCells::Lengths, 1, 1, "-", false},
        {GridCells::Distances, 2, 2, "-", true},
        {GridCells::Distances, 2, 3, "-", false},
        {GridCells::Distances, 3, 3, "Отключено", false},
        {GridCells::Free, 1, 1, "12a", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(compute::cellAccepts(c.kind, g, c.col, c.row, c.text), c.accepted);
    }
}

TEST(PasteCells, RefusedPasteNamesItsCells)
{
    EXPECT_EQ(compute::pasteRefusedMessage({{2, 3, "12a"}}),
              "Вставка не выполнена: в ячейке [2, 3] не число: «12a»");
    EXPECT_EQ(compute::pasteRefusedMessage({{2, 3, "12a"}, {2, 4, "xyz"}}),
              "Вставка не выполнена: в ячейках [2, 3], [2, 4] не числа: «12a», «xyz»");
    // Eleven cells are one more than the message lists: the first ten are named and "…" stands for
    // the rest, in the cell list and in the text list.
    std::vector<compute::RefusedCell> many;
    for (int r = 1; r <= 11; ++r)
        many.push_back({1, r, "x"});
    EXPECT_EQ(compute::pasteRefusedMessage(many),
              "Вставка не выполнена: в ячейках [1, 1], [1, 2], [1, 3], [1, 4], [1, 5], [1, 6], "
              "[1, 7], [1, 8], [1, 9], [1, 10], … не числа: «x», «x», «x», «x», «x», «x», «x», "
              "«x», «x», «x», …");
}

TEST(OutcomeShares, EachWrongColumnIsRewrittenThenReported)
{
    struct Case
    {
        const char *name;
        // The outer index is the column, so a case reads as three columns of shares, while the
        // expected texts are rows.
        std::vector<std::vector<const char *>> columns; // columns 1..3, rows 1..3
        std::vector<std::string> expected;              // rows 1..3 after the rule
        size_t warnings;
    };
    // A column whose sum is not 100 becomes 50, 25, 25 as a whole, and the others stay. The last
    // case misses on both sides, with sums of 0, 101 and -100 + 100 + 99 = 99.
    const Case cases[] = {
        {"defaults",
         {{"51", "34", "15"}, {"75", "6", "19"}, {"87", "4", "9"}},
         {"Норма|51|75|87", "Занят|34|6|4", "Неответ|15|19|9"},
         0},
        {"fixed network sums to 110",
         {{"50", "30", "30"}, {"75", "6", "19"}, {"87", "4", "9"}},
         {"Норма|50|75|87", "Занят|25|6|4", "Неответ|25|19|9"},
         1},
        {"all three wrong",
         {{"0", "0", "0"}, {"100", "1", "0"}, {"-100", "100", "99"}},
         {"Норма|50|50|50", "Занят|25|25|25", "Неответ|25|25|25"},
         3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d;
        for (int col = 1; col <= 3; ++col)
            for (int row = 1; row <= 3; ++row)
                d.ISHOD_tabl.setCell(col, row, c.columns[col - 1][row - 1]);
        compute::RecordedWarnings w;
        compute::checkOutcomeShares(d, w);
        auto rows = d.ISHOD_tabl.visibleRows();
        rows.erase(rows.begin());
        EXPECT_EQ(rows, c.expected);
        EXPECT_EQ(w.texts, std::vector<std::string>(
                               c.warnings, "Сумма по всем исходностям должна быть равна 100%"));
    }
}

TEST(OutcomeShares, WarningComesAfterItsColumnIsRewritten)
{
    // Reads the first data row at the moment a warning arrives, which shows the order of rewriting
    // and warning. It holds the design by reference, because a copy would keep the shares from
    // before the rule ran.
    struct Snapshot : compute::Warnings
    {
        explicit Snapshot(const compute::Design &d) : design(d) {}
        void show(const std::string &) override
        {
            seen.push_back(design.ISHOD_tabl.visibleRows()[1]);
        }
        const compute::Design &design;
        std::vector<std::string> seen;
    };
    compute::Design d;
    d.ISHOD_tabl.setCell(1, 1, "1");
    d.ISHOD_tabl.setCell(3, 1, "1");
    Snapshot w(d);
    compute::checkOutcomeShares(d, w);
    // With the first share set to 1, columns 1 and 3 sum to 50 and 14. The first warning finds
    // column 1 repaired and column 3 still at 1; the second finds both repaired, so columns are
    // handled one at a time.
    EXPECT_EQ(w.seen, (std::vector<std::string>{"Норма|50|75|1", "Норма|50|75|50"}));
}

TEST(OutcomeShares, EmptyCellStopsTheRuleAfterEarlierColumns)
{
    compute::Design d;
    d.ISHOD_tabl.setCell(1, 1, "0");
    d.ISHOD_tabl.setCell(2, 2, "");
    d.ISHOD_tabl.setCell(3, 1, "0");
    compute::RecordedWarnings w;
    try {
        compute::checkOutcomeShares(d, w);
        FAIL() << "no error";
    } catch (const grid::Error &e) {
        EXPECT_EQ(std::string(e.what()), "'' is not a valid integer value");
    }
    // Column 1 was repaired with its warning before column 2 threw, and column 3 keeps its wrong
    // 0: the rule goes left to right and takes nothing back.
    EXPECT_EQ(d.ISHOD_tabl.visibleRows()[1], "Норма|50|75|0");
    EXPECT_EQ(w.texts.size(), 1u);
}

TEST(IsdnShare, ZeroClearsUserSignallingAndDisablesItsBox)
{
    compute::Design d;
    compute::applyCheckBox(d, 2, true);
    d.fields.Wuser = "7";
    d.fields.Wisdn = "0";
    compute::applyIsdnShare(d);
    EXPECT_EQ(d.fields.Wuser, "0");
    EXPECT_FALSE(d.enabled.CheckBox2);
    // The box is disabled but stays ticked, and the field stays enabled, so raising the share
    // again has only the box to enable. The old "7" does not come back.
    EXPECT_TRUE(d.checkBoxes.CheckBox2);
    EXPECT_TRUE(d.enabled.Wuser);
    d.fields.Wisdn = "1";
    compute::applyIsdnShare(d);
    EXPECT_TRUE(d.enabled.CheckBox2);
    EXPECT_EQ(d.fields.Wuser, "0");
    d.fields.Wisdn = "00"; // only the text "0" counts
    compute::applyIsdnShare(d);
    EXPECT_TRUE(d.enabled.CheckBox2);
}

// The texts a switch writes, read back in one line: fields, then the length cells it owns.
std::string switchTexts(const compute::Design &d, int box)
{
    const compute::Fields &f = d.fields;
    const grid::TextGrid &L = d.Lenght_ISUP;
    const compute::EnabledStates &e = d.enabled;
    auto on = [](bool b) { return b ? "on" : "off"; };
    switch (box) {
    case 1:
        return f.Wbitstafing + " " + on(e.Wbitstafing);
    case 2:
        return f.Wuser + " " + on(e.Wuser);
    case 3:
        return f.Wrouming + " " + on(e.Wrouming);
    case 4:
        return f.Kdobav + " " + on(e.Kdobav);
    case 5:
        return f.Wsus + "," + f.Wres + " " + L.cell(1, 6) + "," + L.cell(2, 6) + "," +
               L.cell(2, 7) + " " + on(e.GroupBox1);
    case 6:
        return f.Winf + "," + f.Winr + " " + L.cell(1, 8) + "," + L.cell(1, 9) + "," +
               L.cell(2, 8) + "," + L.cell(2, 9) + " " + on(e.GroupBox2);
    case 7:
        return f.Wcpg + " " + L.cell(1, 12) + "," + L.cell(2, 12) + " " + on(e.GroupBox3);
    case 8:
        return f.Wcon + " " + L.cell(1, 11) + "," + L.cell(2, 11) + " " + on(e.GroupBox4);
    default:
        return f.Wccl + " " + L.cell(1, 10) + "," + L.cell(2, 10) + " " + on(e.GroupBox5);
    }
}

TEST(ServiceSwitches, EachBoxWritesItsRow)
{
    struct Case
    {
        int box;
        const char *cleared;
        const char *set;
    };
    // Cleared is not zero for box 4, which falls back to 1. The first length cell read for boxes 5
    // and 8 has the same text both ways.
    const Case cases[] = {
        {1, "0 off", "1.6 on"},
        {2, "0 off", "5 on"},
        {3, "0 off", "5 on"},
        {4, "1 off", "1.5 on"},
        {5, "0,0 Не поддерживается,Отключено,Отключено off", "6,1 Не поддерживается,3,3 on"},
        {6, "0,0 Отключено,Отключено,Отключено,Отключено off", "3,2 4,4,4,4 on"},
        {7, "0 Отключено,Отключено off", "1 8,8 on"},
        {8, "0 Не поддерживается,Отключено off", "1 Не поддерживается,4 on"},
        {9, "0 Отключено,Отключено off", "1 2,2 on"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        compute::Design d;
        // A user value that clearing throws away and setting does not bring back.
        d.fields.Wuser = d.fields.Wrouming = "5";
        d.fields.Wsus = d.fields.Winf = d.fields.Wcpg = d.fields.Wcon = d.fields.Wccl = "9";
        compute::applyCheckBox(d, c.box, false);
        EXPECT_FALSE(d.checkBoxes[c.box]);
        const std::string cleared = switchTexts(d, c.box);
        // Setting box 2 or 3 writes no value, so after clearing the field would stay at 0; the 5
        // is put back to show that setting keeps it.
        if (c.box == 2 || c.box == 3) {
            d.fields.Wuser = d.fields.Wrouming = "5"; // the field keeps its text when set again
        }
        compute::applyCheckBox(d, c.box, true);
        EXPECT_TRUE(d.checkBoxes[c.box]);
        EXPECT_EQ(cleared, c.cleared);
        EXPECT_EQ(switchTexts(d, c.box), c.set);
        // States worked out afresh from the design must equal those the switch has just set.
        EXPECT_EQ(compute::deriveEnabledStates(d), d.enabled);
    }
}

TEST(ServiceSwitches, DerivedStatesFollowTheBoxesAndIsdnShare)
{
    compute::Design d;
    EXPECT_EQ(compute::deriveEnabledStates(d), d.enabled);
    for (int box : {1, 3, 6, 9})
        compute::applyCheckBox(d, box, box == 3);
    d.fields.Wisdn = "0";
    compute::applyIsdnShare(d);
    EXPECT_EQ(compute::deriveEnabledStates(d), d.enabled);
    // The share of 0 disables box 2, box 3 being set enables its field, and box 6 being cleared
    // disables GroupBox2.
    EXPECT_FALSE(d.enabled.CheckBox2);
    EXPECT_TRUE(d.enabled.Wrouming);
    EXPECT_FALSE(d.enabled.GroupBox2);
}

} // namespace
