/*
 * Exercises writing a compute::Design as JSON and reading it back, in memory through designToJson
 * and designFromJson and on disk through saveDesign and loadDesign. An empty QString means
 * success, other text is a Russian message that is compared in full or by its start. Bad input is
 * made by editing the JSON of the built-in design or is spelled out as text. The target of such a
 * load usually starts as unusualDesign, so that expectSameDesign can show that a refusal changed
 * nothing. The fixture gives each of its tests a temporary folder for the cases on disk.
 */
#include "compute/design.h"
#include "compute/inputrules.h"
#include "compute/schema.h"
#include "io/designfile.h"
#include "io/jsonwriter.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using compute::Design;

// Every stored cell of both grids as "[c, r] text" lines where they differ, and the sizes.
std::vector<std::string> differences(const grid::TextGrid &a, const grid::TextGrid &b)
{
    std::vector<std::string> diff;
    if (a.colCount() != b.colCount() || a.rowCount() != b.rowCount())
        diff.push_back("size " + std::to_string(a.colCount()) + "x" + std::to_string(a.rowCount()) +
                       " vs " + std::to_string(b.colCount()) + "x" + std::to_string(b.rowCount()));
    // The walk covers the larger of the two stores, not the visible sizes, so a hidden cell such
    // as [2, 400] is compared too. Reading beyond the smaller store gives the empty text, so a
    // cell that is not stored and an empty one count as equal.
    const int cols = std::max(a.storedCols(), b.storedCols());
    const int rows = std::max(a.storedRows(), b.storedRows());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (a.cell(c, r) != b.cell(c, r))
                diff.push_back("[" + std::to_string(c) + ", " + std::to_string(r) + "] '" +
                               a.cell(c, r) + "' vs '" + b.cell(c, r) + "'");
    return diff;
}

// Lists the nineteen texts in the order of the file, so that two designs compare as vectors and a
// failure prints the texts themselves. A new member of Fields has to be added here by hand, or its
// loss in a round trip would go unnoticed by this comparison.
std::vector<std::string> fieldTexts(const compute::Fields &f)
{
    return {f.Lenght_MTP,  f.Lenght_Chet,  f.Wisdn, f.Wuser, f.Wrouming,
            f.Wbitstafing, f.Kdobav,       f.Ymax,  f.Wsus,  f.Wres,
            f.Winf,        f.Winr,         f.Wcpg,  f.Wcon,  f.Wccl,
            f.Kisp,        f.Ntipestation, f.Min,   f.Max};
}

// Box numbers start at 1, so the state of box n ends up at position n - 1 of the result.
std::vector<bool> boxStates(const compute::CheckBoxes &b)
{
    std::vector<bool> states;
    for (int box = 1; box <= 9; ++box)
        states.push_back(b[box]);
    return states;
}

// Compares the grids, the field texts, the boxes and the enabled states with EXPECT and not
// ASSERT, so one run reports the differences in all four.
void expectSameDesign(const Design &a, const Design &b)
{
    // g.design is a pointer to a member and picks the same grid out of both designs. A grid added
    // to kDesignGridTable is therefore compared without a change here.
    for (const compute::GridEntry &g : compute::kDesignGridTable) {
        SCOPED_TRACE(g.name);
        EXPECT_EQ(differences(a.*g.design, b.*g.design), std::vector<std::string>{});
    }
    EXPECT_EQ(fieldTexts(a.fields), fieldTexts(b.fields));
    EXPECT_EQ(boxStates(a.checkBoxes), boxStates(b.checkBoxes));
    EXPECT_TRUE(a.enabled == b.enabled);
}

// A design that differs from the built-in one wherever a file could lose something: twelve
// stations, cells beyond every visible size, texts that need escaping, every field and box.
Design unusualDesign()
{
    Design d;
    // In the order of a design file.
    const char *const texts[] = {"12", "5", "0", "40", "7", "0",  "1",  "0.3", "0",  "0",
                                 "9",  "8", "0", "2",  "3", "75", "12", "35",  "250"};
    // The texts are assigned by position, so their order has to agree with kFieldTable, and there
    // must be at least as many of them as the table has entries, or the loop reads past the end of
    // the array. The seventeenth, "12", is the station count, followed by Min "35" and Max "250".
    for (size_t i = 0; i < compute::kFieldTable.size(); ++i)
        d.fields.*compute::kFieldTable[i].text = texts[i];
    d.checkBoxes.CheckBox1 = false;
    d.checkBoxes.CheckBox2 = true;
    d.checkBoxes.CheckBox3 = true;
    d.checkBoxes.CheckBox4 = false;
    d.checkBoxes.CheckBox5 = false;
    d.checkBoxes.CheckBox7 = false;
    // Has to come after the fields and boxes are set, because the states are derived from them.
    // Derived earlier, they would describe the built-in design, and a loaded copy would not
    // compare equal.
    d.enabled = compute::deriveEnabledStates(d);
    // Twelve stations and the header make 13 rows. The loader holds this size against
    // Ntipestation, so with the 10 rows of the built-in nine stations the saved file would be
    // refused.
    d.TipeStation_tabl.setRowCount(13);
    for (grid::TextGrid *m : {&d.Sviaznost_tabl, &d.Rez_tabl, &d.Km_tabl}) {
        m->setColCount(13);
        m->setRowCount(13);
    }
    d.Emcost_tabl.setRowCount(40);
    // Rows 20 and 400 lie beyond the visible 13 and 40 rows, so they come back only if the whole
    // store is written. The empty text in row 399 stands before a filled row, so the file has to
    // keep its place, or the row after it would move up.
    d.TipeStation_tabl.setCell(1, 20, "Скрытая \"станция\" \\ 20");
    d.TipeStation_tabl.setCell(1, 11, "строка\nвторая\tтаб");
    d.Emcost_tabl.setCell(2, 400, "777");
    d.Emcost_tabl.setCell(2, 399, "");
    d.Sviaznost_tabl.setCell(20, 19, "АМТС-2");
    d.Rez_tabl.setCell(19, 20, "нет");
    // Each pair gets a text of its own, so a cell that moved or had its column and row swapped is
    // noticed: [20, 19] holds 2019 and [19, 20] holds 1920. The diagonal keeps the texts of the
    // built-in design.
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 20; ++j)
            if (i != j)
                d.Km_tabl.setCell(i, j, std::to_string(i * 100 + j));
    d.Lenght_ISUP.setCell(2, 6, "Отключено");
    d.ISHOD_tabl.setCell(0, 0, "угол");
    d.DLIT_tabl.setCell(1, 3, "51");
    return d;
}

class DesignFileTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on without
    // its folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString &name) const { return dir.filePath(name); }
    // Hidden entries are listed as well, so a leftover temporary file whose name starts with a dot
    // counts too.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // gtest makes a new fixture object for each test, so each test starts with an empty folder,
    // which is removed when the object goes.
    QTemporaryDir dir;
};

TEST_F(DesignFileTest, RoundTripKeepsEveryCellFieldAndBox)
{
    const Design saved = unusualDesign();
    ASSERT_EQ(io::saveDesign(saved, path("design.json")), QString());

    Design loaded; // the built-in design, to be replaced
    ASSERT_EQ(io::loadDesign(path("design.json"), loaded), QString());
    expectSameDesign(loaded, saved);
    EXPECT_EQ(loaded.Emcost_tabl.cell(2, 400), "777");
    EXPECT_EQ(loaded.Km_tabl.cell(20, 19), "2019");
    EXPECT_EQ(loaded.TipeStation_tabl.cell(1, 20), "Скрытая \"станция\" \\ 20");

    // Written out by hand because the states in saved come from deriveEnabledStates: comparing the
    // two designs alone would not notice a wrong result of that function.
    compute::EnabledStates expected;
    expected.Wbitstafing = false;
    expected.Kdobav = false;
    expected.Wuser = true;
    expected.Wrouming = true;
    expected.CheckBox2 = false; // Wisdn "0"
    expected.GroupBox1 = false;
    expected.GroupBox2 = true;
    expected.GroupBox3 = false;
    expected.GroupBox4 = true;
    expected.GroupBox5 = true;
    EXPECT_TRUE(loaded.enabled == expected);
}

TEST_F(DesignFileTest, BuiltInDesignRoundTrips)
{
    Design saved;
    ASSERT_EQ(io::saveDesign(saved, path("d.json")), QString());
    // The target starts far from the built-in design, so whatever the load fails to set back shows
    // as a difference, for example the hidden text at [20, 19] of Sviaznost_tabl.
    Design loaded = unusualDesign();
    ASSERT_EQ(io::loadDesign(path("d.json"), loaded), QString());
    expectSameDesign(loaded, saved);
}

TEST_F(DesignFileTest, FileIsIndentedInTheFixedKeyOrder)
{
    const QByteArray text = io::designToJson(Design());
    const char *const keys[] = {"\"format\"",
                                "\"version\"",
                                "\"fields\"",
                                "\"Lenght_MTP\"",
                                "\"Lenght_Chet\"",
                                "\"Wisdn\"",
                                "\"Wuser\"",
                                "\"Wrouming\"",
                                "\"Wbitstafing\"",
                                "\"Kdobav\"",
                                "\"Ymax\"",
                                "\"Wsus\"",
                                "\"Wres\"",
                                "\"Winf\"",
                                "\"Winr\"",
                                "\"Wcpg\"",
                                "\"Wcon\"",
                                "\"Wccl\"",
                                "\"Kisp\"",
                                "\"Ntipestation\"",
                                "\"Min\"",
                                "\"Max\"",
                                "\"checkBoxes\"",
                                "\"CheckBox1\"",
                                "\"CheckBox9\"",
                                "\"grids\"",
                                "\"Lenght_ISUP\"",
                                "\"ISHOD_tabl\"",
                                "\"DLIT_tabl\"",
                                "\"TipeStation_tabl\"",
                                "\"Sviaznost_tabl\"",
                                "\"Emcost_tabl\"",
                                "\"Rez_tabl\"",
                                "\"Km_tabl\""};
    // indexOf gives -1 for a key that is absent. Since last starts at -1 and each place must be
    // greater than the one before, a missing key fails just as one out of order does. The quotes
    // belong to the searched text, so "Min" is not found inside a longer name.
    qsizetype last = -1;
    for (const char *key : keys) {
        SCOPED_TRACE(key);
        const qsizetype at = text.indexOf(key);
        EXPECT_GT(at, last);
        last = at;
    }
    EXPECT_TRUE(text.startsWith("{\n    \"format\": \"ss7plan-design\",\n    \"version\": 1,\n"));
    // One grid row is one line, so that a changed cell changes one line of the file.
    EXPECT_TRUE(text.contains(
        "\n                [\"Сообщение\", \"Обычные абоненты\", \"ISDN абоненты\"],\n"));

    // colCount and rowCount give the visible size, while cells follows the store. The two need not
    // agree, as Emcost_tabl shows below.
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    const QJsonObject dlit = root["grids"].toObject()["DLIT_tabl"].toObject();
    EXPECT_EQ(dlit["colCount"].toInt(), 2);
    EXPECT_EQ(dlit["rowCount"].toInt(), 4);
    // Trailing empty cells and rows are left out; the empty corner before a text stays.
    const QJsonArray expected =
        QJsonDocument::fromJson(
            R"([["", "Длительность, сек"], ["ТфОП", "69"], ["GSM", "44"], ["NMT-450", "44"]])")
            .array();
    EXPECT_EQ(dlit["cells"].toArray(), expected);
    const QJsonArray emcost = root["grids"].toObject()["Emcost_tabl"].toObject()["cells"].toArray();
    // Emcost_tabl shows 26 rows, but its stored row 400 holds a text, so the rows up to it are
    // written: indices 0 to 400 make 401. The check is an ASSERT because the next line reads that
    // last row.
    ASSERT_EQ(emcost.size(), 401);
    EXPECT_EQ(emcost[400].toArray(), QJsonDocument::fromJson(R"(["", "", "0"])").array());
}

// A file with the built-in design whose JSON the case changes.
struct BadFile
{
    const char *what;
    // Edits the document in place. Everything the function leaves alone stays valid, so the
    // message can be traced to this change.
    std::function<void(QJsonObject &)> change;
    const char *message;
};

// toObject returns a copy of the nested object. The changed copy has to be assigned back, or root
// would keep the old value and the file would still be the valid built-in one.
void setField(QJsonObject &root, const char *name, const QJsonValue &value)
{
    QJsonObject fields = root["fields"].toObject();
    fields[name] = value;
    root["fields"] = fields;
}

// Copies two levels out and puts them back from the inside: first the grid into grids, then grids
// into root. In the reverse order root would receive grids without the change.
void setGridKey(QJsonObject &root, const char *gridName, const char *key, const QJsonValue &value)
{
    QJsonObject grids = root["grids"].toObject();
    QJsonObject g = grids[gridName].toObject();
    g[key] = value;
    grids[gridName] = g;
    root["grids"] = grids;
}

// Unpacks copies of grids, grid, rows and row and puts them back in reverse order. Messages name a
// cell as [c, r] while the JSON nests rows first, so cell [2, 5] is rows[5][2]. Both positions
// must exist in the array already, and the writer leaves out trailing empty cells, so c and r have
// to point at or before a written text.
void setCell(QJsonObject &root, const char *gridName, int c, int r, const QJsonValue &value)
{
    QJsonObject grids = root["grids"].toObject();
    QJsonObject g = grids[gridName].toObject();
    QJsonArray rows = g["cells"].toArray();
    QJsonArray row = rows[r].toArray();
    row[c] = value;
    rows[r] = row;
    g["cells"] = rows;
    grids[gridName] = g;
    root["grids"] = grids;
}

// Repeats one row, so that a table can pass the limit of 1000 rows, or with a wide row that of
// 1000 columns, without being spelled out.
QJsonArray rowsOf(int count, const QJsonValue &row)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(row);
    return rows;
}

TEST_F(DesignFileTest, MalformedFilesAreRejectedNamingTheKey)
{
    // Many of the number cases stand one step outside the range in their message, such as Kisp 0
    // and 101 for 1 to 100. The size cases start from the built-in nine stations, whose grids are
    // expected with 9 + 1 = 10 rows. In the case that changes only Ntipestation to 12, the grids
    // in the file still have 10 rows, and TipeStation_tabl is the one named.
    const BadFile cases[] = {
        {"format", [](QJsonObject &o) { o["format"] = "other-program"; },
         "Ключ «format»: файл не является проектом сети ОКС №7 (ожидается «ss7plan-design»)"},
        {"no format", [](QJsonObject &o) { o.remove("format"); },
         "Ключ «format»: файл не является проектом сети ОКС №7 (ожидается «ss7plan-design»)"},
        {"version 2", [](QJsonObject &o) { o["version"] = 2; },
         "Ключ «version»: эта версия файла не поддерживается (поддерживается версия 1)"},
        {"version as text", [](QJsonObject &o) { o["version"] = "1"; },
         "Ключ «version»: эта версия файла не поддерживается (поддерживается версия 1)"},
        {"fields", [](QJsonObject &o) { o["fields"] = QJsonArray(); },
         "Ключ «fields»: ожидается объект JSON"},
        {"Kisp 0", [](QJsonObject &o) { setField(o, "Kisp", "0"); },
         "Поле «Kisp»: «0» не является целым числом от 1 до 100"},
        {"Kisp 101", [](QJsonObject &o) { setField(o, "Kisp", "101"); },
         "Поле «Kisp»: «101» не является целым числом от 1 до 100"},
        {"Kisp blank", [](QJsonObject &o) { setField(o, "Kisp", "88 "); },
         "Поле «Kisp»: «88 » не является целым числом от 1 до 100"},
        {"Kisp leading zero", [](QJsonObject &o) { setField(o, "Kisp", "088"); },
         "Поле «Kisp»: «088» не является целым числом от 1 до 100"},
        {"Kisp fraction", [](QJsonObject &o) { setField(o, "Kisp", "8.8"); },
         "Поле «Kisp»: «8.8» не является целым числом от 1 до 100"},
        {"Kisp with terminal controls", [](QJsonObject &o) { setField(o, "Kisp", "\x1b[31m\x07"); },
         "Поле «Kisp»: «\\x1b[31m\\x07» не является целым числом от 1 до 100"},
        {"display text of 1001 characters",
         [](QJsonObject &o) { setField(o, "Kdobav", QString(1001, u'9')); },
         "Поле «Kdobav»: текст длиной 1001 символов, а допускается не больше 1000"},
        {"station name of 1001 characters",
         [](QJsonObject &o) { setCell(o, "TipeStation_tabl", 1, 2, QString(1001, u'ж')); },
         "Таблица «TipeStation_tabl»: в ячейке [1, 2] текст длиной 1001 символов, а допускается "
         "не больше 1000"},
        {"Kisp number", [](QJsonObject &o) { setField(o, "Kisp", 88); },
         "Поле «Kisp»: ожидается текст в кавычках"},
        {"Ymax number", [](QJsonObject &o) { setField(o, "Ymax", 0.2); },
         "Поле «Ymax»: ожидается текст в кавычках"},
        {"Ntipestation 2", [](QJsonObject &o) { setField(o, "Ntipestation", "2"); },
         "Поле «Ntipestation»: «2» не является целым числом от 3 до 20"},
        {"Ntipestation 21", [](QJsonObject &o) { setField(o, "Ntipestation", "21"); },
         "Поле «Ntipestation»: «21» не является целым числом от 3 до 20"},
        {"Wisdn sign", [](QJsonObject &o) { setField(o, "Wisdn", "-1"); },
         "Поле «Wisdn»: «-1» не является целым числом от 0 до 100"},
        {"Wccl 101", [](QJsonObject &o) { setField(o, "Wccl", "101"); },
         "Поле «Wccl»: «101» не является целым числом от 0 до 100"},
        {"Wuser empty", [](QJsonObject &o) { setField(o, "Wuser", ""); },
         "Поле «Wuser»: «» не является целым числом от 0 до 100"},
        {"Lenght_MTP 7", [](QJsonObject &o) { setField(o, "Lenght_MTP", "7"); },
         "Поле «Lenght_MTP»: «7» не является целым числом от 8 до 20"},
        {"Lenght_Chet 11", [](QJsonObject &o) { setField(o, "Lenght_Chet", "11"); },
         "Поле «Lenght_Chet»: «11» не является целым числом от 0 до 10"},
        {"Min 0", [](QJsonObject &o) { setField(o, "Min", "0"); },
         "Поле «Min»: «0» не является целым числом от 1 до 320"},
        {"Min 321", [](QJsonObject &o) { setField(o, "Min", "321"); },
         "Поле «Min»: «321» не является целым числом от 1 до 320"},
        {"Max below Min",
         [](QJsonObject &o) {
             // The lower limit for Max is Min itself: with Min 55 the message speaks of 55 to 320.
             // Max 54 alone would lie within the built-in limits of 10 to 320 and be accepted, so
             // both fields are set.
             setField(o, "Min", "55");
             setField(o, "Max", "54");
         },
         "Поле «Max»: «54» не является целым числом от 55 до 320"},
        {"Max 321", [](QJsonObject &o) { setField(o, "Max", "321"); },
         "Поле «Max»: «321» не является целым числом от 10 до 320"},
        {"checkBoxes", [](QJsonObject &o) { o["checkBoxes"] = 1; },
         "Ключ «checkBoxes»: ожидается объект JSON"},
        {"CheckBox3 text",
         [](QJsonObject &o) {
             QJsonObject b = o["checkBoxes"].toObject();
             b["CheckBox3"] = "true";
             o["checkBoxes"] = b;
         },
         "Флажок «CheckBox3»: ожидается true или false"},
        {"grids", [](QJsonObject &o) { o["grids"] = "all"; },
         "Ключ «grids»: ожидается объект JSON"},
        {"grid",
         [](QJsonObject &o) {
             // Replaces the grid object as a whole, which setGridKey cannot do, as it only changes
             // a key inside the grid.
             QJsonObject g = o["grids"].toObject();
             g["Rez_tabl"] = QJsonArray();
             o["grids"] = g;
         },
         "Таблица «Rez_tabl»: ожидается объект JSON"},
        {"colCount text", [](QJsonObject &o) { setGridKey(o, "Sviaznost_tabl", "colCount", "10"); },
         "Таблица «Sviaznost_tabl», ключ «colCount»: ожидается целое неотрицательное число"},
        {"rowCount fraction", [](QJsonObject &o) { setGridKey(o, "Rez_tabl", "rowCount", 9.5); },
         "Таблица «Rez_tabl», ключ «rowCount»: ожидается целое неотрицательное число"},
        {"rowCount negative", [](QJsonObject &o) { setGridKey(o, "Km_tabl", "rowCount", -1); },
         "Таблица «Km_tabl», ключ «rowCount»: ожидается целое неотрицательное число"},
        {"colCount 1001", [](QJsonObject &o) { setGridKey(o, "Km_tabl", "colCount", 1001); },
         "Таблица «Km_tabl»: больше 1000 строк или столбцов"},
        {"1001 rows",
         [](QJsonObject &o) { setGridKey(o, "Emcost_tabl", "cells", rowsOf(1001, QJsonArray())); },
         "Таблица «Emcost_tabl»: больше 1000 строк или столбцов"},
        {"1001 columns",
         [](QJsonObject &o) {
             // Two rows are far below the limit, so only the 1001 cells in each of them can cause
             // the refusal.
             QJsonArray wide;
             for (int i = 0; i < 1001; ++i)
                 wide.append("x");
             setGridKey(o, "Km_tabl", "cells", rowsOf(2, wide));
         },
         "Таблица «Km_tabl»: больше 1000 строк или столбцов"},
        {"cells object",
         [](QJsonObject &o) { setGridKey(o, "Emcost_tabl", "cells", QJsonObject()); },
         "Таблица «Emcost_tabl», ключ «cells»: ожидается список строк таблицы"},
        {"row text",
         [](QJsonObject &o) {
             // Rows are counted from 0 in the messages: the text is the second entry and is named
             // as row 1.
             setGridKey(o, "ISHOD_tabl", "cells", QJsonArray{QJsonArray(), "51"});
         },
         "Таблица «ISHOD_tabl», ключ «cells»: строка 1 не является списком текстов"},
        {"cell number", [](QJsonObject &o) { setCell(o, "Emcost_tabl", 2, 5, 243); },
         "Таблица «Emcost_tabl», ключ «cells»: ячейка [2, 5] не является текстом"},
        {"cell null", [](QJsonObject &o) { setCell(o, "Lenght_ISUP", 1, 12, QJsonValue()); },
         "Таблица «Lenght_ISUP», ключ «cells»: ячейка [1, 12] не является текстом"},
        {"station list rows",
         [](QJsonObject &o) { setGridKey(o, "TipeStation_tabl", "rowCount", 11); },
         "Таблица «TipeStation_tabl»: размер 3 × 11 (столбцы × строки) не подходит для 9 станций, "
         "ожидается 3 × 10"},
        {"station count without its grids",
         [](QJsonObject &o) { setField(o, "Ntipestation", "12"); },
         "Таблица «TipeStation_tabl»: размер 3 × 10 (столбцы × строки) не подходит для 12 станций, "
         "ожидается 3 × 13"},
        {"connectivity not square",
         [](QJsonObject &o) { setGridKey(o, "Sviaznost_tabl", "rowCount", 11); },
         "Таблица «Sviaznost_tabl»: размер 10 × 11 (столбцы × строки) не подходит для 9 станций, "
         "ожидается 10 × 10"},
        {"reservation too large",
         [](QJsonObject &o) {
             // Both sides grow together, so the grid stays square and only the station count
             // speaks against it: nine stations need 10 × 10, not 12 × 12.
             setGridKey(o, "Rez_tabl", "colCount", 12);
             setGridKey(o, "Rez_tabl", "rowCount", 12);
         },
         "Таблица «Rez_tabl»: размер 12 × 12 (столбцы × строки) не подходит для 9 станций, "
         "ожидается 10 × 10"},
        {"lengths", [](QJsonObject &o) { setGridKey(o, "Lenght_ISUP", "rowCount", 12); },
         "Таблица «Lenght_ISUP»: размер 3 × 12 (столбцы × строки) не подходит для 9 станций, "
         "ожидается 3 × 13"},
        {"outcomes", [](QJsonObject &o) { setGridKey(o, "ISHOD_tabl", "colCount", 5); },
         "Таблица «ISHOD_tabl»: размер 5 × 4 (столбцы × строки) не подходит для 9 станций, "
         "ожидается 4 × 4"},
        {"durations", [](QJsonObject &o) { setGridKey(o, "DLIT_tabl", "colCount", 3); },
         "Таблица «DLIT_tabl»: размер 3 × 4 (столбцы × строки) не подходит для 9 станций, "
         "ожидается 2 × 4"},
        {"pair list columns", [](QJsonObject &o) { setGridKey(o, "Emcost_tabl", "colCount", 4); },
         "Таблица «Emcost_tabl»: размер 4 × 26 (столбцы × строки) не подходит для 9 станций, "
         "ожидается 3 × от 1 до 41"},
        {"pair list too long", [](QJsonObject &o) { setGridKey(o, "Emcost_tabl", "rowCount", 42); },
         "Таблица «Emcost_tabl»: размер 3 × 42 (столбцы × строки) не подходит для 9 станций, "
         "ожидается 3 × от 1 до 41"},
        {"pair list without header",
         [](QJsonObject &o) { setGridKey(o, "Emcost_tabl", "rowCount", 0); },
         "Таблица «Emcost_tabl»: размер 3 × 0 (столбцы × строки) не подходит для 9 станций, "
         "ожидается 3 × от 1 до 41"},
        {"distances", [](QJsonObject &o) { setGridKey(o, "Km_tabl", "colCount", 22); },
         "Таблица «Km_tabl»: размер 22 × 10 (столбцы × строки) не подходит для 9 станций, "
         "ожидается от 1 до 21 × от 1 до 21"},
    };

    // Differs from the built-in design that the edited files carry, so a file applied in part
    // before its refusal would show in the comparison.
    const Design before = unusualDesign();
    for (const BadFile &bad : cases) {
        SCOPED_TRACE(bad.what);
        // The document and the target are made anew for each case, so a change made by one case
        // cannot reach the next.
        QJsonObject root = QJsonDocument::fromJson(io::designToJson(Design())).object();
        bad.change(root);
        Design d = before;
        EXPECT_EQ(io::designFromJson(QJsonDocument(root).toJson(), d).toStdString(), bad.message);
        expectSameDesign(d, before);
    }
}

TEST_F(DesignFileTest, TextThatIsNoJsonObjectIsRejected)
{
    const struct
    {
        QByteArray text;
        const char *messageStart;
    } cases[] = {
        {"", "Файл не является документом JSON: "},
        {"{\"format\": \"ss7plan-design\", ", "Файл не является документом JSON: "},
        {"\xff\xfe{}", "Файл не является документом JSON: "},
        {"[1, 2]", "Файл не содержит объекта JSON"},
    };
    const Design before = unusualDesign();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Design d = before;
        const std::string message = io::designFromJson(c.text, d).toStdString();
        // Searching backwards from position 0 can only match at the very start, so the result 0
        // means that the message begins with messageStart. The reason the parser gives after it is
        // left open here.
        EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
        expectSameDesign(d, before);
    }
}

// Cells and display texts of exactly 1000 characters are read as they stand.
TEST_F(DesignFileTest, TextsOfAThousandCharactersAreRead)
{
    QJsonObject root = QJsonDocument::fromJson(io::designToJson(Design())).object();
    setField(root, "Kdobav", QString(1000, u'9'));
    // The limit counts characters and not bytes: each of these letters takes two bytes in UTF-8,
    // so the cell is 2000 bytes long in the file and still allowed.
    setCell(root, "TipeStation_tabl", 1, 2, QString(1000, u'ж'));
    Design d;
    ASSERT_EQ(io::designFromJson(QJsonDocument(root).toJson(), d), QString());
    EXPECT_EQ(QString::fromStdString(d.fields.Kdobav), QString(1000, u'9'));
    EXPECT_EQ(QString::fromStdString(d.TipeStation_tabl.cell(1, 2)), QString(1000, u'ж'));
}

// The parser's findings are named in Russian; a key an object holds twice refuses the file,
// named with the keys around it, however it is spelled.
TEST_F(DesignFileTest, BrokenJsonAndRepeatedKeysAreNamed)
{
    // Ends behind a comma with the object still open, so a case appends its own keys and the
    // closing brace.
    const QByteArray head = R"({"format": "ss7plan-design", "version": 1, )";
    const struct
    {
        const char *what;
        QByteArray text;
        const char *message;
    } cases[] = {
        {"illegal value", R"({"format": tru})",
         "Файл не является документом JSON: недопустимое значение (байт 12)"},
        {"too deeply nested", QByteArray(2000, '[') + QByteArray(2000, ']'),
         "Файл не является документом JSON: слишком глубокая вложенность (байт 1025)"},
        {"cut short after a text", R"({"format": "ss7plan-design")",
         "Файл не является документом JSON: текст не закрыт кавычкой (байт 27)"},
        {"unterminated string", R"({"format": "ss7plan)",
         "Файл не является документом JSON: текст не закрыт кавычкой (байт 20)"},
        {"garbage at the end", R"({} x)",
         "Файл не является документом JSON: лишние знаки после конца документа (байт 3)"},
        {"format twice", head + R"("format": "ss7plan-design"})",
         "Ключ «format» записан в файле дважды"},
        {"a field twice", head + R"("fields": {"Kisp": "88", "Wsus": "6", "Kisp": "1"}})",
         "Ключ «fields.Kisp» записан в файле дважды"},
        {"a grid twice, once spelled with an escape",
         head + R"("grids": {"Km_tabl": {}, "Rez_tabl": {}, "\u004Bm_tabl": {}}})",
         "Ключ «grids.Km_tabl» записан в файле дважды"},
        {"a key with a control character twice", head + R"("a\u001b": 1, "a\u001b": 2})",
         "Ключ «a\\x1b» записан в файле дважды"},
    };
    const Design before = unusualDesign();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Design d = before;
        EXPECT_EQ(io::designFromJson(c.text, d).toStdString(), c.message);
        expectSameDesign(d, before);
    }
    // The same key in different objects is no repetition.
    Design d;
    // The keys are told apart by their whole path, fields.Kisp and checkBoxes.Kisp. There is no
    // box named Kisp, and unknown keys are ignored, so the number in place of true or false does
    // no harm either.
    EXPECT_EQ(
        io::designFromJson(head + R"("fields": {"Kisp": "88"}, "checkBoxes": {"Kisp": 1}})", d),
        QString());
}

// The cells of a grid plainly spelt are read straight from the text, every other spelling by
// the JSON parser; either way the file reads as the parser alone reads it, with its messages.
TEST_F(DesignFileTest, GridsReadStraightFromTheTextReadAsByTheParser)
{
    // The two braces close the grid and the grids object, then after is put before the brace that
    // ends the document. With "}, x" as after, the document ends early and ", x" is left over
    // behind it. As cells goes in unchecked, a case can also use it to add a second key to the
    // grid.
    const auto file = [](const char *grid, const QByteArray &cells, const QByteArray &after = "") {
        return R"({"format": "ss7plan-design", "version": 1, "grids": {")" + QByteArray(grid) +
               R"(": {"cells": )" + cells + "}}" + after + "}";
    };
    // Makes a table of one cell. The text goes in as it stands, so it must not hold characters
    // that JSON wants escaped.
    const auto row = [](const QString &text) { return "[[\"" + text.toUtf8() + "\"]]"; };
    QByteArray manyRows = "[";
    // The comma goes before each row but the first, because one after the last row would be a
    // syntax error and hide the row limit that the case is about.
    for (int r = 0; r < 1001; ++r)
        manyRows += r == 0 ? "[]" : ",[]";
    manyRows += "]";
    // The limit of 1000 counts these units: 500 clefs make exactly 1000 and are read, 501 make
    // 1002 and are refused with that number in the message.
    const QString clef = QStringLiteral("\U0001D11E"); // two UTF-16 units
    const QByteArray garbage = file("TipeStation_tabl", R"([["1"]])", "}, x");
    const struct
    {
        const char *what;
        QByteArray text;
        const char *message; // nullptr: as the parser alone says
        // The place of the cell to look at in TipeStation_tabl, used only where cell is not null.
        int col = 0;
        int row = 0;
        const char *cell = nullptr;
    } cases[] = {
        {"texts in every width of UTF-8",
         file("TipeStation_tabl", R"([["1", "Минск"], [], ["", "€ 𝄞"]])"), "", 1, 2, "€ 𝄞"},
        {"space around everything",
         file("TipeStation_tabl", "[ [ \"a\" ] ,\n\t[ \"b\" , \"c\" ]\r\n]"), "", 1, 1, "c"},
        {"an escape", file("TipeStation_tabl", R"([["a\"b", "\u0416"]])"), "", 1, 0, "Ж"},
        {"a thousand two-byte letters", file("TipeStation_tabl", row(QString(1000, u'ж'))), "", 0,
         0, nullptr},
        {"a thousand and one", file("TipeStation_tabl", row(QString(1001, u'ж'))),
         "Таблица «TipeStation_tabl»: в ячейке [0, 0] текст длиной 1001 символов, а допускается "
         "не больше 1000"},
        {"five hundred characters beyond the BMP",
         file("TipeStation_tabl", row(clef.repeated(500))), "", 0, 0, nullptr},
        {"five hundred and one", file("TipeStation_tabl", row(clef.repeated(501))),
         "Таблица «TipeStation_tabl»: в ячейке [0, 0] текст длиной 1002 символов, а допускается "
         "не больше 1000"},
        {"a letter among digits", file("Emcost_tabl", R"([[], ["1", "2", "12a"]])"),
         "Таблица «Emcost_tabl»: в ячейке [2, 1] допускаются только цифры, а записано «12a»"},
        {"a control character shown", file("Emcost_tabl", R"([[], ["1", "2", "1\u0007"]])"),
         "Таблица «Emcost_tabl»: в ячейке [2, 1] допускаются только цифры, а записано «1\\x07»"},
        {"1001 rows", file("TipeStation_tabl", manyRows),
         "Таблица «TipeStation_tabl»: больше 1000 строк или столбцов"},
        {"a row that is a text", file("TipeStation_tabl", R"(["x"])"),
         "Таблица «TipeStation_tabl», ключ «cells»: строка 0 не является списком текстов"},
        {"a number among texts", file("TipeStation_tabl", R"([["1", 2]])"),
         "Таблица «TipeStation_tabl», ключ «cells»: ячейка [1, 0] не является текстом"},
        {"cells twice", file("TipeStation_tabl", R"([["1"]], "cells": [["2"]])"),
         "Ключ «grids.TipeStation_tabl.cells» записан в файле дважды"},
        {"a fault after plain cells", garbage, nullptr},
        {"a comma too many", file("TipeStation_tabl", R"([["1"],])"), nullptr},
        {"cells cut short", file("TipeStation_tabl", R"([["1"], ["2")"), nullptr},
        {"a byte that is no UTF-8", file("TipeStation_tabl", "[[\"\xff\"]]"), nullptr},
        {"a noncharacter", file("TipeStation_tabl", "[[\"\xef\xbf\xbe\", \"\xef\xb7\x90\"]]"),
         nullptr},
        {"a raw tab", file("TipeStation_tabl", "[[\"a\tb\"]]"), nullptr},
        {"cells of a key not a grid", file("Unknown_tabl", R"([["1"]])"), "", 0, 0, nullptr},
        {"cells outside the grids",
         R"({"format": "ss7plan-design", "version": 1, "cells": [["1"]]})", "", 0, 0, nullptr},
    };
    const Design before = unusualDesign();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Both ways of reading start from the same design and are compared with each other, not
        // with before, because some of these files are accepted and do change it.
        Design straight = before;
        Design parsed = before;
        const QString message = io::designFromJson(c.text, straight);
        // Holds for each case, also where message is nullptr. Those cases fix no wording of their
        // own, only that both ways say the same.
        EXPECT_EQ(message.toStdString(), io::designFromJsonByParser(c.text, parsed).toStdString());
        expectSameDesign(straight, parsed);
        if (c.message) {
            EXPECT_EQ(message.toStdString(), c.message);
        }
        if (c.cell) {
            EXPECT_EQ(straight.TipeStation_tabl.cell(c.col, c.row), c.cell);
        }
    }
    // The fault after the cells is named at its place in the whole file.
    Design d;
    // The place is looked up in the text itself, so it follows when the file lambda changes. A
    // reader that took the cells out before parsing would have to count their bytes back in to
    // name this position.
    EXPECT_EQ(io::designFromJson(garbage, d).toStdString(),
              "Файл не является документом JSON: лишние знаки после конца документа (байт " +
                  std::to_string(garbage.indexOf(", x")) + ")");
}

// Below the space every character is written as an escape, the space and everything above it
// (DEL, Cyrillic) as it stands.
TEST(JsonWriter, ControlCharactersUpToTheSpaceAreEscaped)
{
    // The length is passed because the text begins with a zero byte, at which a string built from
    // the pointer alone would end. It counts bytes: eleven single ones up to the tab and two for
    // the Cyrillic letter make 13.
    EXPECT_EQ(io::jsonString(std::string("\x00\x01\x1f \x7f\"\\/\n\r\tж", 13)),
              "\"\\u0000\\u0001\\u001f \x7f\\\"\\\\/\\n\\r\\tж\"");
}

TEST_F(DesignFileTest, MissingKeysTakeDefaultsAndUnknownKeysAreIgnored)
{
    // The target is full of other values, so the test shows that a key the file lacks is set to
    // its default and does not keep what the design held before.
    Design d = unusualDesign();
    ASSERT_EQ(io::designFromJson(R"({"format": "ss7plan-design", "version": 1, "note": "x"})", d),
              QString());
    expectSameDesign(d, Design());

    // Twelve stations and nothing else: the station grids show 13 rows of the default cells.
    d = Design();
    // The station grids are absent here, so they take their size from the count, 12 + 1 = 13. A
    // file that gives these grids with a size that disagrees with the count is refused instead.
    ASSERT_EQ(io::designFromJson(R"({"format": "ss7plan-design", "version": 1,
        "fields": {"Ntipestation": "12", "Min": "70", "Unknown": 5},
        "checkBoxes": {"CheckBox6": false, "CheckBox10": true},
        "grids": {"Extra_tabl": 1}})",
                                 d),
              QString());
    EXPECT_EQ(d.fields.Ntipestation, "12");
    EXPECT_EQ(d.fields.Min, "70");
    EXPECT_EQ(d.fields.Max, "70"); // raised with Min, as the window does
    EXPECT_EQ(d.fields.Kisp, "88");
    EXPECT_FALSE(d.checkBoxes.CheckBox6);
    // GroupBox2 is not a key of the file. It goes off because CheckBox6 is false, so the enabled
    // states have to be derived from what was read.
    EXPECT_FALSE(d.enabled.GroupBox2);
    EXPECT_TRUE(d.checkBoxes.CheckBox5);
    EXPECT_EQ(d.TipeStation_tabl.rowCount(), 13);
    EXPECT_EQ(d.Sviaznost_tabl.colCount(), 13);
    EXPECT_EQ(d.Rez_tabl.rowCount(), 13);
    EXPECT_EQ(d.TipeStation_tabl.cell(0, 12), "АМТС12");
}

TEST_F(DesignFileTest, KeysTheFileLacksAreNamedInFileOrder)
{
    const QByteArray full = io::designToJson(Design());
    // Takes something away at each depth: a whole section, a whole grid, one key of a grid and
    // single fields. The nested objects are copies, so each is assigned back after its keys are
    // removed.
    QJsonObject partial = QJsonDocument::fromJson(full).object();
    QJsonObject fields = partial["fields"].toObject();
    fields.remove("Kisp");
    fields.remove("Max");
    partial["fields"] = fields;
    QJsonObject grids = partial["grids"].toObject();
    grids.remove("Km_tabl");
    QJsonObject rez = grids["Rez_tabl"].toObject();
    rez.remove("cells");
    grids["Rez_tabl"] = rez;
    partial["grids"] = grids;
    partial.remove("checkBoxes");

    // What is missing is named at the highest level where it is missing. An absent section appears
    // once, as "fields", while one that is present but empty is listed key by key. The same holds
    // for grids: "grids.Km_tabl" for an absent grid, "grids.Rez_tabl.cells" for one that lacks
    // only its cells.
    const struct
    {
        const char *what;
        QByteArray json;
        QStringList missing;
    } cases[] = {
        {"a whole file", full, {}},
        {"only format and version",
         R"({"format":"ss7plan-design","version":1})",
         {"fields", "checkBoxes", "grids"}},
        {"empty sections",
         R"({"format":"ss7plan-design","version":1,"fields":{},
            "checkBoxes":{"CheckBox1":true,"CheckBox2":false,"CheckBox3":false,"CheckBox4":true,
            "CheckBox5":true,"CheckBox6":true,"CheckBox7":true,"CheckBox8":true,
            "CheckBox9":true},"grids":{"ISHOD_tabl":{"colCount":4,"rowCount":4}}})",
         {"fields.Lenght_MTP",
          "fields.Lenght_Chet",
          "fields.Wisdn",
          "fields.Wuser",
          "fields.Wrouming",
          "fields.Wbitstafing",
          "fields.Kdobav",
          "fields.Ymax",
          "fields.Wsus",
          "fields.Wres",
          "fields.Winf",
          "fields.Winr",
          "fields.Wcpg",
          "fields.Wcon",
          "fields.Wccl",
          "fields.Kisp",
          "fields.Ntipestation",
          "fields.Min",
          "fields.Max",
          "grids.Lenght_ISUP",
          "grids.ISHOD_tabl.cells",
          "grids.DLIT_tabl",
          "grids.TipeStation_tabl",
          "grids.Sviaznost_tabl",
          "grids.Emcost_tabl",
          "grids.Rez_tabl",
          "grids.Km_tabl"}},
        {"some keys of each section",
         QJsonDocument(partial).toJson(),
         {"fields.Kisp", "fields.Max", "checkBoxes", "grids.Rez_tabl.cells", "grids.Km_tabl"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Design d;
        // Starts with an old entry to show that a successful load replaces the list and does not
        // append to it. For the whole file it has to end up empty.
        QStringList missing{"left from before"};
        ASSERT_EQ(io::designFromJson(c.json, d, &missing), QString());
        EXPECT_EQ(missing, c.missing);
    }

    // A file that is refused names what is wrong, not what is missing.
    Design d;
    QStringList missing{"left from before"};
    // This file lacks keys too, yet the list keeps its old entry. A caller can therefore rely on
    // the list only after an empty message.
    EXPECT_NE(io::designFromJson(R"({"format":"ss7plan-design","version":1,"fields":{"Kisp":"0"}})",
                                 d, &missing),
              QString());
    EXPECT_EQ(missing, QStringList{"left from before"});

    EXPECT_EQ(io::missingKeysWarning({"fields", "grids.Km_tabl"}).toStdString(),
              "В файле нет ключей «fields», «grids.Km_tabl»: для них взяты значения по умолчанию");
}

TEST_F(DesignFileTest, SizesThatTheProgramItselfCanReachAreAccepted)
{
    // These sizes include both ends of the accepted ranges, 1 and 41 rows for Emcost_tabl and 21 ×
    // 21 for Km_tabl. The station count stays at nine throughout, so Km_tabl is free to differ
    // from it, unlike Sviaznost_tabl, which has to be 10 × 10.
    const struct
    {
        const char *grid;
        int cols;
        int rows;
    } cases[] = {{"Emcost_tabl", 3, 1},
                 {"Emcost_tabl", 3, 41},
                 {"Km_tabl", 4, 4},
                 {"Km_tabl", 21, 21},
                 {"Km_tabl", 10, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " " + std::to_string(c.cols) + "x" +
                     std::to_string(c.rows));
        QJsonObject root = QJsonDocument::fromJson(io::designToJson(Design())).object();
        setGridKey(root, c.grid, "colCount", c.cols);
        setGridKey(root, c.grid, "rowCount", c.rows);
        Design d;
        ASSERT_EQ(io::designFromJson(QJsonDocument(root).toJson(), d), QString());
        // Any name other than Km_tabl leads to Emcost_tabl, so a case for a third grid needs a
        // change here as well.
        const grid::TextGrid &g = std::string(c.grid) == "Km_tabl" ? d.Km_tabl : d.Emcost_tabl;
        EXPECT_EQ(g.colCount(), c.cols);
        EXPECT_EQ(g.rowCount(), c.rows);
    }
}

TEST_F(DesignFileTest, LoadingKeepsTheGridsObserved)
{
    struct Counter : grid::TextGrid::Observer
    {
        void cellChanged(int, int) override { ++cells; }
        void sizeChanged() override { ++sizes; }
        int cells = 0;
        int sizes = 0;
    } counter;
    Design shown;
    // The observer is attached before the load, which therefore has to fill the grid in place or
    // by assignment. A grid that lost its observer on the way would leave both counters still.
    shown.Sviaznost_tabl.setObserver(&counter);
    const Design loaded = unusualDesign();
    ASSERT_EQ(io::designFromJson(io::designToJson(loaded), shown), QString());
    EXPECT_GT(counter.sizes, 0); // a view resets on this
    EXPECT_EQ(shown.Sviaznost_tabl.visibleRows(), loaded.Sviaznost_tabl.visibleRows());
    // The count is taken after the load, because the load may itself have reported cells. What
    // follows measures one edit alone, which must be heard once.
    const int before = counter.cells;
    shown.Sviaznost_tabl.setCell(1, 1, "x");
    EXPECT_EQ(counter.cells, before + 1);
    shown.Sviaznost_tabl.setObserver(nullptr);
}

TEST_F(DesignFileTest, UnreadableFileLeavesTheDesign)
{
    const Design before = unusualDesign();
    Design d = before;
    const QString missing = path("missing.json");
    const std::string message = io::loadDesign(missing, d).toStdString();
    const std::string start = "Не удалось открыть файл «" + missing.toStdString() + "»: ";
    EXPECT_EQ(message.rfind(start, 0), 0u) << message;
    // The reason after the colon is not fixed here; the test only asks that there is one.
    EXPECT_GT(message.size(), start.size());
    expectSameDesign(d, before);
}

TEST_F(DesignFileTest, SavingReplacesTheFileAndWritesNothingElse)
{
    writeFile(path("design.json"), "old text");
    ASSERT_EQ(io::saveDesign(Design(), path("design.json")), QString());
    EXPECT_EQ(readFile(path("design.json")), io::designToJson(Design()));
    // A single name left in the folder shows that the save leaves no temporary or backup file
    // beside the design.
    EXPECT_EQ(entries(), QStringList{"design.json"});
}

TEST_F(DesignFileTest, FailedSaveLeavesTheFormerFileAndReportsIt)
{
    // Prepares the obstacles before the entries are recorded: a folder where a file is wanted, a
    // file where a folder is wanted, and a file that may not be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    writeFile(path("plain"), "not a folder");
    writeFile(path("locked.json"), "former design\n");
    // Leaves the owner the right to read but not to write. On Unix a new file can still be renamed
    // over such a target, since that asks for rights on the folder only, so opening a temporary
    // file beside it would not reveal the protection.
    ASSERT_TRUE(QFile::setPermissions(path("locked.json"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QStringList before = entries();

    const struct
    {
        const char *what;
        QString target;
        const char *reason; // the exact reason, where the program gives it
    } cases[] = {
        {"missing folder", path("no/such/folder/design.json"), nullptr},
        {"parent is a file", path("plain/design.json"), nullptr},
        {"target is a folder", path("folder"), nullptr},
        {"read-only target", path("locked.json"), "файл доступен только для чтения"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = io::saveDesign(Design(), c.target).toStdString();
        const std::string start = "Не удалось сохранить файл «" + c.target.toStdString() + "»: ";
        // The message has to name the path as it was given, whatever stands in the way.
        EXPECT_EQ(message.rfind(start, 0), 0u) << message;
        if (c.reason)
            EXPECT_EQ(message, start + c.reason);
        else
            EXPECT_GT(message.size(), start.size());
        // Checked after each attempt and not once at the end, so a stray file or a changed target
        // is reported under the case that caused it.
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(readFile(path("locked.json")), "former design\n");
        EXPECT_EQ(readFile(path("plain")), "not a folder");
        // The top-level listing does not look inside the folder, so a file left in there has to be
        // looked for separately.
        EXPECT_TRUE(QDir(path("folder")).isEmpty());
    }
}

} // namespace
