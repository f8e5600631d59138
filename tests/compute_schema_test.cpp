/*
 * Walks the tables that describe fields, check boxes and grids, and checks that their entries are
 * complete, unique and tied to the right members. Entries are reached both by iterating a table
 * and by a lookup such as fieldEntry, gridEntry or findGrid, and the two must give the same
 * address. Pointers are asserted before they are used, since ASSERT_NE leaves the test at once
 * while EXPECT lets it go on.
 */
#include "compute/fields.h"
#include "compute/schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using compute::Design;
using compute::FieldEntry;
using compute::GridEntry;

// An entry left out when the table grew would stand there value-initialized, without a name.
TEST(SchemaTest, EveryFieldHasItsOwnNameMemberAndCaption)
{
    std::set<std::string> names;
    // Pointers to members have no ordering, so they cannot go into a std::set as the names do; a
    // linear search finds duplicates instead.
    std::vector<std::string compute::Fields::*> members;
    for (const FieldEntry &f : compute::kFieldTable) {
        ASSERT_NE(f.name, nullptr);
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.text, nullptr);
        ASSERT_NE(f.caption, nullptr);
        ASSERT_NE(f.unit, nullptr);
        ASSERT_NE(f.byDefault, nullptr);
        EXPECT_TRUE(names.insert(f.name).second);
        EXPECT_EQ(std::find(members.begin(), members.end(), f.text), members.end());
        members.push_back(f.text);
        EXPECT_EQ(&compute::fieldEntry(f.text), &f);
        EXPECT_GE(f.checkBox, 0);
        EXPECT_LE(f.checkBox, 9);
    }
}

// A default-constructed Fields must already hold the table's defaults. For a field with arrows,
// arrowValue must also accept that default with the field's own min and max.
TEST(SchemaTest, ArrowFieldsStartWithinTheirLimits)
{
    const compute::Fields fields;
    for (const FieldEntry &f : compute::kFieldTable) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(fields.*f.text, f.byDefault);
        if (f.arrows) {
            EXPECT_TRUE(compute::arrowValue(f.byDefault, f.min, f.max).has_value());
        }
    }
}

TEST(SchemaTest, CheckBoxesAreNumberedInOrder)
{
    compute::CheckBoxes boxes;
    for (size_t i = 0; i < compute::kCheckBoxTable.size(); ++i) {
        const compute::CheckBoxEntry &box = compute::kCheckBoxTable[i];
        ASSERT_NE(box.name, nullptr);
        SCOPED_TRACE(box.name);
        EXPECT_EQ(std::string(box.name), "CheckBox" + std::to_string(i + 1));
        // The table counts from 0, the names and operator[] from 1: entry 0 is CheckBox1 and
        // boxes[1]. Equal addresses show that both ways reach one flag.
        EXPECT_EQ(&(boxes.*box.state), &boxes[static_cast<int>(i + 1)]);
        EXPECT_EQ(boxes.*box.state, box.byDefault);
        ASSERT_NE(box.caption, nullptr);
    }
}

// A grid whose keys the windows hold to digits may hold only what they let through in a file,
// and the other way round; a grid read by nothing would never mark a result stale.
TEST(SchemaTest, DesignGridsFilterKeysAsTheirFilesCheckCells)
{
    std::vector<grid::TextGrid Design::*> members;
    for (const GridEntry &g : compute::kDesignGridTable) {
        ASSERT_NE(g.name, nullptr);
        SCOPED_TRACE(g.name);
        EXPECT_EQ(g.part, compute::GridPart::Design);
        ASSERT_NE(g.design, nullptr);
        EXPECT_EQ(std::find(members.begin(), members.end(), g.design), members.end());
        members.push_back(g.design);
        EXPECT_EQ(&compute::gridEntry(g.design), &g);
        // Comparing the two conditions fails in either direction: Digits with Free cells, or
        // another filter with cells that are not Free.
        EXPECT_EQ(g.keys == compute::KeyFilter::Digits, g.cells != compute::GridCells::Free);
        EXPECT_NE(g.size, compute::GridSize::Results);
        EXPECT_NE(g.reads, 0u);
        EXPECT_EQ(g.csvName, nullptr);
    }
}

// Two tables under one name would write one CSV file over the other.
TEST(SchemaTest, ResultGridsHaveOneNameAndOneFileEach)
{
    std::set<std::string> names;
    std::set<std::string> files;
    for (const GridEntry &g : compute::kGridTable) {
        ASSERT_NE(g.name, nullptr);
        SCOPED_TRACE(g.name);
        EXPECT_TRUE(names.insert(g.name).second);
        EXPECT_EQ(compute::findGrid(g.name), &g);
        // Design grids have no csvName, and appending a null pointer to a std::string is
        // undefined.
        if (g.part == compute::GridPart::Design)
            continue;
        ASSERT_NE(g.csvName, nullptr);
        // The prefix is part of the file name, so an optimisation table may share its csvName with
        // a table of another part.
        const std::string file =
            std::string(g.part == compute::GridPart::Optimisation ? "O " : "") + g.csvName;
        EXPECT_TRUE(files.insert(file).second);
        EXPECT_FALSE(compute::gridCaption(g).empty());
    }
    EXPECT_EQ(compute::findGrid("Nrc"), nullptr);
}

TEST(SchemaTest, CaptionsJoinThePageAndTheLabel)
{
    // Page and label are joined by a full stop and a space; a caption with one part shows it
    // alone, and that of Km_tabl is empty.
    EXPECT_EQ(compute::gridCaption(*compute::findGrid("Sviaznost_tabl")),
              "Матрица связности. Транзитные станции (при наличии):");
    EXPECT_EQ(compute::gridCaption(*compute::findGrid("TipeStation_tabl")), "Станции сети");
    EXPECT_EQ(compute::gridCaption(*compute::findGrid("ResultV1_tabl")),
              "Объем сообщений, зависящий от исходности вызовов:");
    EXPECT_EQ(compute::gridCaption(*compute::findGrid("Km_tabl")), "");
}

} // namespace
