/*
 * Two stacked arrow buttons that count the integer in a line edit up and down. Clicks and the
 * arrow keys caught from the edit both end in step(), which reads the position from the edit's
 * text, as no copy of it is kept.
 */
#include "forms/updown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

UpDown::UpDown(QLineEdit *associate, int min, int max, QWidget *parent)
    : QWidget(parent), m_associate(associate), m_min(min), m_max(max)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        layout->addWidget(b);
    }
    m_up->setObjectName("up");
    m_down->setObjectName("down");
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
    m_associate->installEventFilter(this);
    setFixedWidth(16);
}

void UpDown::step(int delta)
{
    bool ok = false;
    const int position = m_associate->text().toInt(&ok);
    const int next = position + delta;
    // The hooks are not called for a refused step: with limits 1 and 8, a step up from 8 gives 9
    // and ends here.
    if (!ok || next < m_min || next > m_max)
        return;
    // run refers to locals of this call, so a step scope must call it before returning, not store
    // it.
    const auto run = [&] {
        bool allow = true;
        if (m_changingHook)
            m_changingHook(allow);
        if (allow)
            m_associate->setText(QString::number(next));
    };
    if (m_stepScope)
        m_stepScope(run);
    else
        run();
}

bool UpDown::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_associate && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            // The key is used up even when the step was refused.
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}
