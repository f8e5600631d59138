#include "forms/switchedgroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>

namespace {

// A group whose caption belongs to its switch: it reads as enabled while the fields inside are
// disabled, as the switch beside it can still be clicked.
class SwitchedGroupBox : public QGroupBox
{
public:
    SwitchedGroupBox(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

    // The caption is not cut off, however narrow the page, and neither is what the group
    // holds: a minimum width set on the group would stand for both and cut its fields.
    QSize minimumSizeHint() const override
    {
        QSize least = QGroupBox::minimumSizeHint();
        least.setWidth(qMax(least.width(), fontMetrics().horizontalAdvance(title()) + 24));
        return least;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
            const QColor enabled = option.palette.color(QPalette::Active, role);
            option.palette.setColor(QPalette::Disabled, role, enabled);
        }
        if (!isEnabled())
            option.textColor = option.palette.color(QPalette::Active, QPalette::WindowText);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    }
};

} // namespace

SwitchedGroup::SwitchedGroup(const QString &title, QWidget *parent) : QWidget(parent)
{
    m_group = new SwitchedGroupBox(title, this);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setChecked(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(m_checkBox->sizeHint().width(), 0, 0, 0);
    layout->addWidget(m_group);
    m_checkBox->raise();
}

void SwitchedGroup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize box = m_checkBox->sizeHint();
    const int titleHeight = m_group->fontMetrics().height();
    m_checkBox->setGeometry(0, qMax(0, (titleHeight - box.height()) / 2), box.width(),
                            box.height());
    m_checkBox->raise();
}
