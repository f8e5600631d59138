#pragma once

#include "compute/design.h"
#include "compute/snapshot.h"

#include <QObject>
#include <QString>

class QAbstractItemModel;
class QUndoStack;

// The undo history of the design: every user step that changed the design data is one step
// holding the whole design before and after it. Undo and redo put a state back as a whole and
// run no handler. The saved state is the stack's clean state, and it drives the modified mark.
class DesignHistory : public QObject
{
    Q_OBJECT
public:
    // Steps kept; the oldest go first.
    static constexpr int kLimit = 100;

    explicit DesignHistory(compute::Design &design, QObject *parent = nullptr);
    ~DesignHistory() override;

    QUndoStack *stack() const { return m_stack; }

    // Ends one user step: when the design differs from the state the last step left, the change
    // becomes one undo step named name. Returns whether it did.
    bool record(const QString &name);
    // The same inside a step too: a command that is more than one step (opening a file, then
    // its checks) or that has to know whether the design is modified by now.
    bool recordNow(const QString &name);

    // The design as it now stands is the saved one.
    void markSaved();
    // True while the design differs from the one last saved or opened (or, before that, from
    // the one the program started with).
    bool isModified() const;

    // The state the last step left (or the start); a results window keeps the one it was
    // computed from.
    const compute::DesignSnapshot &current() const { return m_current; }

    void undo();
    void redo();

    // One user step that may run several handlers (an arrow step runs the reset before it and
    // the station list after it): what they change while the outermost scope lives becomes one
    // undo step under that scope's name. An outermost scope with a null name records nothing:
    // its changes belong to the step that follows (a key press and the edit it starts).
    class StepScope
    {
    public:
        StepScope(DesignHistory *history, QString name);
        ~StepScope();
        StepScope(const StepScope &) = delete;
        StepScope &operator=(const StepScope &) = delete;

    private:
        DesignHistory *m_history;
        QString m_name;
    };

    // A modal window's own loop inside a step: what the step changed before the window opened
    // is recorded under the step's name, and every command of the window is a step of its own,
    // as it is in any other window.
    class ModalLoop
    {
    public:
        explicit ModalLoop(DesignHistory *history);
        ~ModalLoop();
        ModalLoop(const ModalLoop &) = delete;
        ModalLoop &operator=(const ModalLoop &) = delete;

    private:
        DesignHistory *m_history;
        int m_depth;
        QString m_name;
    };

signals:
    // Undo or redo has put a whole state back; the views follow it.
    void restored();
    // The design data changed, by a step or by undo and redo.
    void changed();
    void modifiedChanged(bool modified);

private:
    class Step;
    friend class Step;
    void put(const compute::DesignSnapshot &state);

    compute::Design &m_design;
    QUndoStack *m_stack;
    compute::DesignSnapshot m_current;
    int m_depth = 0;
    QString m_stepName; // of the outermost scope
};

// Makes every edit of a cell through the model that happens outside a step one undo step named
// "Правка ячейки".
void recordCellEdits(DesignHistory &history, QAbstractItemModel *model);
