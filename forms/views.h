#pragma once

#include <QPointer>
#include <vector>

class GridHost;
class GridView;

// Every grid view of the program, so that a command can store the texts of their open cell
// editors and show what it wrote once, when it ends.
class Views
{
public:
    // A view of a window; it leaves the list when it is destroyed.
    void add(GridView *view);

    // The state the views belong to: a grid pastes and exports through its prompts.
    // Where the grids added from now on take their paste steps and their prompts.
    void setOwner(GridHost *host) { m_owner = host; }
    GridHost *owner() const { return m_owner; }

    // Stores the text of every cell editor still open, as leaving the cell would.
    void storeOpenEdits();
    // Runs the leaving checks of the grids the focus has left, where they are yet to run.
    void runPendingExits();

    // While a batch is open the models note the cells written; the outermost batch shows them
    // when it closes, also after a failure.
    class Batch
    {
    public:
        explicit Batch(Views &views);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Views &m_views;
    };

    // Shows what the open batches wrote so far and lets the views follow each cell until the
    // pause ends: a modal window is up, whose user sees and edits the tables as they stand.
    class Pause
    {
    public:
        explicit Pause(Views &views);
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        Views &m_views;
        int m_depth;
    };

private:
    void hold(bool holding);

    std::vector<QPointer<GridView>> m_views;
    int m_depth = 0;
    GridHost *m_owner = nullptr;
};
