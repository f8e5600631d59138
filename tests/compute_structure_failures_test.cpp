#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "grid/numtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using compute::LinkSource;
using Rows = std::vector<std::string>;

const char *const kStale = "old";

class StructureFailure : public ::testing::Test
{
protected:
    StructureFailure()
    {
        compute::findCoefficients(compute::Design(), coefficients);
        // Texts of an earlier computation, so that the cells a failure leaves alone show.
        for (grid::TextGrid *g : {&results.Nagruz_tabl, &results.Rezerv_tabl, &results.Zveno_tabl})
            for (int c = 0; c <= 9; ++c)
                for (int r = 0; r <= 9; ++r)
                    g->setCell(c, r, kStale);
    }

    // The message of the failure, or "" when the computation ran to its end.
    std::string failure()
    {
        try {
            compute::computeStructure(design, coefficients, LinkSource::WithReservation, results,
                                      warnings);
        } catch (const grid::Error &e) {
            return e.what();
        }
        return "";
    }

    static void setPair(grid::TextGrid &matrix, int i, int j, const std::string &text)
    {
        matrix.setCell(i, j, text);
        matrix.setCell(j, i, text);
    }

    void expectRoutingUntouched() const
    {
        EXPECT_EQ(results.Marshrut_tabl.rowCount(), 400);
        EXPECT_EQ(results.Marshrut_tabl.cell(0, 0), "");
        EXPECT_EQ(results.Marshrut_tabl.cell(0, 1), "");
    }

    compute::Design design;
    compute::CoefficientResults coefficients;
    compute::StructureResults results;
    compute::RecordedWarnings warnings;
};

TEST_F(StructureFailure, EmptiedChannelCount)
{
    design.Emcost_tabl.setCell(2, 5, ""); // МнТС-1 - АМТС-4
    EXPECT_EQ(failure(), "'' is not a valid integer value");
    const Rows loads = {
        "|МнТС-1|old|old|old|old|old|old|old|old",    "МнТС-1|-|old|old|old|old|old|old|old|old",
        "АМТС-2|221|old|old|old|old|old|old|old|old", "Velcom|121|old|old|old|old|old|old|old|old",
        "BelSEL|24|old|old|old|old|old|old|old|old",  "АМТС-3|93|old|old|old|old|old|old|old|old",
        "АМТС-4|old|old|old|old|old|old|old|old|old", "АМТС-5|old|old|old|old|old|old|old|old|old",
        "АМТС-6|old|old|old|old|old|old|old|old|old", "АМТС-7|old|old|old|old|old|old|old|old|old",
    };
    EXPECT_EQ(results.Nagruz_tabl.visibleRows(), loads);
    // The headers and "-" cells go into all three tables at once; the loads do not.
    for (const grid::TextGrid *g : {&results.Rezerv_tabl, &results.Zveno_tabl}) {
        EXPECT_EQ(g->cell(0, 9), "АМТС-7");
        EXPECT_EQ(g->cell(1, 0), "МнТС-1");
        EXPECT_EQ(g->cell(1, 1), "-");
        EXPECT_EQ(g->cell(1, 2), kStale);
    }
    expectRoutingUntouched();
}

TEST_F(StructureFailure, CoefficientsMissingAfterAFailedCoefficientRun)
{
    compute::Design broken;
    broken.DLIT_tabl.setCell(1, 1, "");
    compute::CoefficientResults partial;
    ASSERT_THROW(compute::findCoefficients(broken, partial), grid::Error);
    coefficients = partial;
    EXPECT_EQ(failure(), "'' is not a valid integer value");
    EXPECT_EQ(results.Nagruz_tabl.cell(0, 9), "АМТС-7");
    EXPECT_EQ(results.Nagruz_tabl.cell(1, 0), "МнТС-1");
    EXPECT_EQ(results.Nagruz_tabl.cell(1, 1), "-");
    EXPECT_EQ(results.Nagruz_tabl.cell(1, 2), kStale);
    expectRoutingUntouched();
}

TEST_F(StructureFailure, ReserveRouteOverALinkWithoutLoad)
{
    // АМТС-3 and Velcom are not directly connected, so the leg АМТС-3 - Velcom has no load.
    setPair(design.Rez_tabl, 5, 6, "Velcom");
    EXPECT_EQ(failure(), "'-' is not a valid integer value");
    EXPECT_EQ(results.Nagruz_tabl.cell(9, 8), "28"); // the load step ran to its end
    // Every pair of МнТС-1 or АМТС-2 was added before the pair АМТС-3 - АМТС-4.
    EXPECT_EQ(results.Rezerv_tabl.cell(1, 2), "1381");
    EXPECT_EQ(results.Rezerv_tabl.cell(2, 5), "428");
    EXPECT_EQ(results.Rezerv_tabl.cell(5, 6), "48");
    EXPECT_EQ(results.Zveno_tabl.cell(1, 2), kStale);
    expectRoutingUntouched();
}

TEST_F(StructureFailure, ReserveRouteThroughOneOfThePairsOwnStations)
{
    setPair(design.Rez_tabl, 1, 2, "МнТС-1");
    EXPECT_EQ(failure(), "'-' is not a valid integer value");
    EXPECT_EQ(results.Rezerv_tabl.cell(1, 2), "221");
    EXPECT_EQ(results.Zveno_tabl.cell(1, 2), kStale);
}

TEST_F(StructureFailure, DirectPairMissingFromThePairList)
{
    // Only the cell above the diagonal is direct, so the pair list never lists the pair; the
    // message still names the lower-numbered station first.
    design.Sviaznost_tabl.setCell(4, 3, "прямой");
    EXPECT_EQ(failure(), "Нет количества каналов для пары станций Velcom и BelSEL");
    EXPECT_EQ(results.Nagruz_tabl.cell(3, 9), "-");
    EXPECT_EQ(results.Nagruz_tabl.cell(4, 1), "24");
    EXPECT_EQ(results.Nagruz_tabl.cell(4, 2), "60");
    EXPECT_EQ(results.Nagruz_tabl.cell(4, 3), kStale);
    EXPECT_EQ(results.Nagruz_tabl.cell(4, 5), kStale);
    expectRoutingUntouched();
}

TEST_F(StructureFailure, PairListedOnlyBeyondRowNTimesN)
{
    setPair(design.Sviaznost_tabl, 3, 4, "прямой");
    design.Emcost_tabl.setCell(0, 82, "Velcom");
    design.Emcost_tabl.setCell(1, 82, "BelSEL");
    design.Emcost_tabl.setCell(2, 82, "10");
    EXPECT_EQ(failure(), "Нет количества каналов для пары станций Velcom и BelSEL");
}

TEST_F(StructureFailure, LoadBeyondThirtyTwoBits)
{
    design.Emcost_tabl.setCell(2, 1, "2147483647");
    EXPECT_EQ(failure(), "Integer overflow");
    EXPECT_EQ(results.Nagruz_tabl.cell(1, 2), kStale);
}

TEST_F(StructureFailure, RadioButtonOverStationsThatWereNotComputed)
{
    ASSERT_EQ(failure(), "");
    // Station count grown to 10 after the computation: column 1 row 10 was never written.
    try {
        compute::fillLinkCounts(results, 10, LinkSource::WithoutReservation);
        FAIL() << "no failure";
    } catch (const grid::Error &e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
    EXPECT_EQ(results.Zveno_tabl.cell(1, 2), "2"); // recounted before the failure
    EXPECT_EQ(results.Zveno_tabl.cell(2, 1), "7"); // not reached
}

void markNotSet(compute::Design &d)
{
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j)
            if (i != j)
                d.Rez_tabl.setCell(i, j, "Не задано");
}

TEST_F(StructureFailure, NotSetReservationIsFilledBeforeTheComputation)
{
    markNotSet(design);
    ASSERT_EQ(failure(), "");
    EXPECT_EQ(warnings.texts,
              Rows{"Автозаполнение таблицы резервирования будет произведено автоматичесски"});
    EXPECT_EQ(design.Rez_tabl.cell(1, 2), "АМТС-7");
    EXPECT_EQ(design.Rez_tabl.cell(1, 3), "АМТС-2");
    EXPECT_EQ(design.Rez_tabl.cell(2, 3), "МнТС-1");
    EXPECT_EQ(design.Rez_tabl.cell(1, 9), "АМТС-6");
    EXPECT_EQ(design.Rez_tabl.cell(8, 9), "АМТС-5");
    EXPECT_EQ(design.Rez_tabl.cell(3, 4), "не требуется");
    EXPECT_EQ(results.Marshrut_tabl.visibleRows().at(2), " |АМТС-2|АМТС-7|2|2|Резервный");

    // Filled once, the matrix is set: the next computation warns no more.
    const Rows links = results.Zveno_tabl.visibleRows();
    warnings.texts.clear();
    ASSERT_EQ(failure(), "");
    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_EQ(results.Zveno_tabl.visibleRows(), links);
}

TEST_F(StructureFailure, SymmetryWarningOfTheFillingComesFirst)
{
    // АМТС-3 reaches МнТС-1 directly only by the cell below the diagonal.
    design.Sviaznost_tabl.setCell(5, 1, "АМТС-2");
    markNotSet(design);
    ASSERT_EQ(failure(), "");
    EXPECT_EQ(warnings.texts,
              (Rows{"Матрица резервирования будет приведена к симметричной автоматичесски",
                    "Автозаполнение таблицы резервирования будет произведено автоматичесски"}));
    EXPECT_EQ(design.Rez_tabl.cell(5, 1), "АМТС-7");
}

} // namespace
