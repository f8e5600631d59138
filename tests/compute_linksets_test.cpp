#include "compute/linksets.h"
#include "compute/session.h"
#include "compute/texts.h"
#include "compute/warnings.h"
#include "grid/numtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The built-in design computed as the windows do with their defaults: the structure with
// reservation, the optimisation with the thresholds 10 and 60 by the load criterion.
class LinkSets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compute::runCoefficients(session);
        compute::runStructure(session, compute::LinkSource::WithReservation, warnings);
        compute::runOptimisation(session, compute::LinkSource::WithReservation,
                                 compute::Criterion::Load);
    }

    // The rows of the table for the link sets of the given station pairs, cells joined by "|".
    static Rows rowsOf(const grid::TextGrid &table, const std::vector<int> &rows)
    {
        Rows out;
        for (const int r : rows) {
            std::string line;
            for (int c = 0; c < table.colCount(); ++c)
                line += (c ? "|" : "") + table.cell(c, r);
            out.push_back(line);
        }
        return out;
    }

    compute::Session session;
    compute::RecordedWarnings warnings;
};

TEST_F(LinkSets, BuiltInDesignWithTheOptimisation)
{
    const compute::LinkSetSummary s =
        compute::summariseLinkSets(session.design, session.structure, &session.optimisation, 20);
    ASSERT_EQ(s.rows.size(), 25u);
    const grid::TextGrid table = compute::linkSetTable(s);
    ASSERT_EQ(table.rowCount(), 26);
    // Row 1: 1-2; row 5: 1-6 carrying 1-8 after the optimisation; row 7: 1-8 moved through
    // station 6; row 25: 8-9 moved through station 6 too.
    EXPECT_EQ(rowsOf(table, {0, 1, 5, 7, 25}),
              (Rows{"Станция А|Наименование А|Станция Б|Наименование Б|Нагрузка Y *10^3, "
                    "Эрл|С учетом резервирования Y *10^3, Эрл|Звеньев без учета "
                    "резервирования|Звеньев с учетом резервирования|После "
                    "оптимизации|Нагрузка после оптимизации Y *10^3, Эрл|Звеньев после "
                    "оптимизации|При отказе F *10^3, Эрл|Отказ пучка|Звеньев по "
                    "E.733|Разница|Примечания",
                    "МнТС-1|МЦК-1 Минск|АМТС-2|МЦК-2 Минск|221|1381|2|7|прямой|1381|7|427|"
                    "АМТС-2 – Velcom|2|-5|",
                    "МнТС-1|МЦК-1 Минск|АМТС-4|АМТС Витебск|56|163|1|1|прямой(изм.)|245|2|163|"
                    "АМТС-2 – АМТС-4|1|0|",
                    "МнТС-1|МЦК-1 Минск|АМТС-6|АМТС Гомель|41|82|1|1|через АМТС-4|-|-|82|"
                    "АМТС-2 – АМТС-6|1|0|",
                    "АМТС-6|АМТС Гомель|АМТС-7|АМТС Брест|28|28|1|1|через АМТС-4|-|-|28|-|1|0|"}));
    EXPECT_EQ(s.rows[6].a, 1);
    EXPECT_EQ(s.rows[6].b, 8);
    ASSERT_TRUE(s.rows[6].optimised);
    EXPECT_EQ(s.rows[6].optimised->via, 6);
    EXPECT_EQ(s.rows[6].optimised->links, 0);

    // Sums of the structure's tables over the 25 pairs, taken cell by cell.
    EXPECT_EQ(s.totals.load, 1797);
    EXPECT_EQ(s.totals.reserveLoad, 5391);
    EXPECT_EQ(s.totals.links, 27);
    EXPECT_EQ(s.totals.reserveLinks, 42);
    EXPECT_EQ(s.totals.ituLinks, 27);
    EXPECT_EQ(s.totals.optimisedLinks, 37);
    EXPECT_EQ(compute::linkSetTotalsLines(s),
              (Rows{"Пучков: 25; сигнальная нагрузка: 1797, с учетом резервирования: 5391 "
                    "(Y *10^3, Эрл); звеньев без учета резервирования: 27, с учетом "
                    "резервирования: 42",
                    "Звеньев по E.733: 27, по программе (с учетом резервирования): 42, разница: "
                    "-15 (-35.7 %)",
                    "После оптимизации: звеньев 37, пучков 19, отношений через транзитный пункт "
                    "6"}));
}

TEST_F(LinkSets, WithoutTheOptimisationItsColumnsStayEmpty)
{
    // An optimisation of other stations (here: none at all) did not start from it either.
    compute::OptimisationResults other;
    for (const compute::OptimisationResults *o :
         {static_cast<const compute::OptimisationResults *>(nullptr),
          static_cast<const compute::OptimisationResults *>(&other)}) {
        SCOPED_TRACE(o ? "other stations" : "not run");
        const compute::LinkSetSummary s =
            compute::summariseLinkSets(session.design, session.structure, o, 40);
        EXPECT_FALSE(s.rows[0].optimised);
        EXPECT_FALSE(s.totals.optimisedLinks);
        // At ρ 0.40 the failure load of 1-2, 427, needs ⌈427 / 800⌉ = 1 link.
        EXPECT_EQ(rowsOf(compute::linkSetTable(s), {1}),
                  Rows{"МнТС-1|МЦК-1 Минск|АМТС-2|МЦК-2 Минск|221|1381|2|7||||427|"
                       "АМТС-2 – Velcom|1|-6|"});
        EXPECT_EQ(compute::linkSetTotalsLines(s).back(), "Оптимизация не выполнена");
    }
}

TEST_F(LinkSets, NoSummaryWithoutACompletedStructure)
{
    compute::StructureResults none;
    EXPECT_THROW(compute::summariseLinkSets(session.design, none, nullptr, 20), grid::Error);
    // A load of the optimisation that is no number stops the summary and names the pair.
    session.optimisation.OpNagruz_tabl.setCell(1, 2, "x");
    try {
        compute::summariseLinkSets(session.design, session.structure, &session.optimisation, 20);
        FAIL() << "no error";
    } catch (const grid::Error &e) {
        EXPECT_STREQ(e.what(),
                     "Сигнальная нагрузка между станциями МнТС-1 и АМТС-2 не является целым "
                     "числом: 'x'");
    }
}

} // namespace
