/*
 * Keeps the undo history as pairs of whole-design snapshots on a QUndoStack. recordNow() compares
 * the design with m_current, the state the last step left, and pushes a step when they differ;
 * undo and redo come back through put(), which sets the design and m_current together. StepScope
 * and ModalLoop share m_depth and m_stepName, which decide when a change becomes a step and under
 * what name.
 */
#include "forms/history.h"

#include "compute/texts.h"

#include <QAbstractItemModel>
#include <QUndoCommand>
#include <QUndoStack>

class DesignHistory::Step : public QUndoCommand
{
public:
    Step(DesignHistory &history, const QString &name, compute::DesignSnapshot before,
         compute::DesignSnapshot after)
        : QUndoCommand(name), m_history(history), m_before(std::move(before)),
          m_after(std::move(after))
    {
    }

    void undo() override { m_history.put(m_before); }
    void redo() override
    {
        // Pushing the step runs redo, but the design already is in the state after it.
        if (m_done)
            m_history.put(m_after);
        m_done = true;
    }

private:
    DesignHistory &m_history;
    const compute::DesignSnapshot m_before;
    const compute::DesignSnapshot m_after;
    bool m_done = false;
};

DesignHistory::DesignHistory(compute::Design &design, QObject *parent)
    : QObject(parent), m_design(design), m_stack(new QUndoStack(this)),
      m_current(compute::takeSnapshot(design))
{
    // QUndoStack accepts a limit only while it is empty, so this comes before any push.
    m_stack->setUndoLimit(kLimit);
    connect(m_stack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

DesignHistory::~DesignHistory() = default;

bool DesignHistory::record(const QString &name)
{
    // Inside a step its handlers are not steps of their own.
    return m_depth == 0 && recordNow(name);
}

bool DesignHistory::recordNow(const QString &name)
{
    // An unchanged design must not reach push(), which would discard the steps still waiting to be
    // redone.
    if (compute::sameDesign(m_design, *m_current))
        return false;
    compute::DesignSnapshot after = compute::takeSnapshot(m_design);
    compute::DesignSnapshot before = std::move(m_current);
    // Refilled before the push, as it was just moved from and push() can emit modifiedChanged,
    // whose receivers may read current().
    m_current = after;
    m_stack->push(new Step(*this, name, std::move(before), std::move(after)));
    emit changed();
    return true;
}

void DesignHistory::markSaved()
{
    m_stack->setClean();
}

bool DesignHistory::isModified() const
{
    return !m_stack->isClean();
}

void DesignHistory::undo()
{
    m_stack->undo();
}

void DesignHistory::redo()
{
    m_stack->redo();
}

void DesignHistory::put(const compute::DesignSnapshot &state)
{
    compute::restoreSnapshot(state, m_design);
    // Otherwise the next recordNow() would take the restored state for a new change.
    m_current = state;
    emit restored();
    emit changed();
}

DesignHistory::StepScope::StepScope(DesignHistory *history, QString name)
    : m_history(history), m_name(std::move(name))
{
    if (m_history && m_history->m_depth++ == 0)
        m_history->m_stepName = m_name;
}

DesignHistory::StepScope::~StepScope()
{
    // The depth drops first because record() refuses above 0: with two nested scopes it goes 2, 1,
    // 0, and only the last one records.
    if (m_history && --m_history->m_depth == 0 && !m_name.isNull())
        m_history->record(m_name);
}

DesignHistory::ModalLoop::ModalLoop(DesignHistory *history)
    : m_history(history), m_depth(history ? history->m_depth : 0),
      m_name(history ? history->m_stepName : QString())
{
    if (!m_history || m_depth == 0)
        return;
    if (!m_name.isNull())
        m_history->recordNow(m_name);
    m_history->m_depth = 0;
}

DesignHistory::ModalLoop::~ModalLoop()
{
    if (!m_history || m_depth == 0)
        return;
    m_history->m_depth = m_depth;
    // Scopes opened during the loop have overwritten the name.
    m_history->m_stepName = m_name;
}

void recordCellEdits(DesignHistory &history, QAbstractItemModel *model)
{
    QObject::connect(model, &QAbstractItemModel::dataChanged, &history,
                     [&history] { history.record(QString::fromUtf8(compute::kCellEditStep)); });
}
