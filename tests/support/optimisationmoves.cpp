/*
 * Finds the order of an optimisation's moves by observing the result grid while it is written,
 * since the finished grid does not tell which cell changed first.
 */
#include "tests/support/optimisationmoves.h"

#include "grid/textgrid.h"

std::vector<std::string> movesInOrder(const compute::Design &design,
                                      const compute::StructureResults &structure,
                                      compute::LinkSource source, compute::Criterion criterion)
{
    struct Recorder : grid::TextGrid::Observer
    {
        explicit Recorder(const grid::TextGrid &g) : grid(g) {}
        void cellChanged(int col, int row) override
        {
            // Takes one half of the matrix, so a move written to both halves counts once: [2, 5]
            // set to X gives "2-5>X", [5, 2] nothing.
            if (col < row && grid.cell(col, row) != "прямой(изм.)")
                moves.push_back(std::to_string(col) + "-" + std::to_string(row) + ">" +
                                grid.cell(col, row));
        }
        void sizeChanged() override {}
        const grid::TextGrid &grid;
        std::vector<std::string> moves;
    };
    compute::OptimisationResults results;
    compute::Design idle = design;
    idle.fields.Max = "0";
    compute::optimise(idle, structure, source, criterion, results);
    Recorder recorder(results.OpSviaz_tabl);
    results.OpSviaz_tabl.setObserver(&recorder);
    compute::optimise(design, structure, source, criterion, results);
    // The recorder is destroyed before results, so it is detached first.
    results.OpSviaz_tabl.setObserver(nullptr);
    return recorder.moves;
}
