#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

// The arrow control of a read-only edit field: steps the field's integer by 1 within Min..Max,
// without wrapping. Each step is announced before it takes place; at a limit nothing happens.
class UpDown : public QWidget
{
    Q_OBJECT
public:
    // Sees a requested step before the field changes; clearing allow cancels the step.
    using ChangingHook = std::function<void(bool &allow)>;
    // Runs the whole of a step (the changing hook and the new text with what that sets off), so
    // that it counts as one user step.
    using StepScope = std::function<void(const std::function<void()> &step)>;

    UpDown(QLineEdit *associate, int min, int max, QWidget *parent = nullptr);

    int min() const { return m_min; }
    // A new lower limit; the field's text is left as it is.
    void setMin(int min) { m_min = min; }
    int max() const { return m_max; }
    void setChangingHook(ChangingHook hook) { m_changingHook = std::move(hook); }
    void setStepScope(StepScope scope) { m_stepScope = std::move(scope); }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    // One step up (+1) or down (-1), as the arrow buttons and the arrow keys request it.
    void step(int delta);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QLineEdit *m_associate;
    int m_min;
    int m_max;
    ChangingHook m_changingHook;
    StepScope m_stepScope;
    QToolButton *m_up;
    QToolButton *m_down;
};
