/*
 * Holds weak pointers to the grids and switches their models between holding changes back and
 * showing them. Batch and Pause share m_depth and rely on being destroyed in reverse order of
 * creation, as locals are.
 */
#include "forms/views.h"

#include "forms/gridmodel.h"
#include "forms/gridview.h"

#include <algorithm>

void Views::add(GridView *view)
{
    // Destroyed views leave null entries, dropped here and skipped by the loops below.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), nullptr), m_views.end());
    m_views.emplace_back(view);
    view->setHost(m_owner);
    if (m_depth > 0 && view->gridModel())
        view->gridModel()->holdChanges(true);
}

void Views::storeOpenEdits()
{
    for (const QPointer<GridView> &view : m_views)
        if (view)
            view->storeOpenEdit();
}

void Views::runPendingExits()
{
    // A check may build a window, whose grids join the list meanwhile.
    for (std::size_t i = 0; i < m_views.size(); ++i)
        if (GridView *view = m_views[i])
            view->runPendingExit();
}

void Views::hold(bool holding)
{
    for (const QPointer<GridView> &view : m_views)
        if (view && view->gridModel())
            view->gridModel()->holdChanges(holding);
}

Views::Batch::Batch(Views &views) : m_views(views)
{
    if (m_views.m_depth++ == 0)
        m_views.hold(true);
}

Views::Batch::~Batch()
{
    if (--m_views.m_depth == 0)
        m_views.hold(false);
}

// With two batches open, 2 is put aside and the depth becomes 0, so a batch opened meanwhile shows
// its own cells when it closes.
Views::Pause::Pause(Views &views) : m_views(views), m_depth(views.m_depth)
{
    if (m_depth > 0)
        m_views.hold(false);
    m_views.m_depth = 0;
}

Views::Pause::~Pause()
{
    m_views.m_depth = m_depth;
    if (m_depth > 0)
        m_views.hold(true);
}
