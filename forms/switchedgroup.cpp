#include "forms/switchedgroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

SwitchedGroup::SwitchedGroup(const QString &title, QWidget *parent) : QWidget(parent)
{
    m_group = new QGroupBox(title, this);
    // The caption is not cut off, however narrow the page.
    m_group->setMinimumWidth(m_group->fontMetrics().horizontalAdvance(title) + 24);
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
