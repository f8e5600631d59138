#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;

// A group box whose switching check box sits on its upper left corner, outside the group, so
// that disabling the group leaves the check box usable.
class SwitchedGroup : public QWidget
{
    Q_OBJECT
public:
    SwitchedGroup(const QString &title, QWidget *parent = nullptr);

    QGroupBox *group() const { return m_group; }
    QCheckBox *checkBox() const { return m_checkBox; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QGroupBox *m_group;
    QCheckBox *m_checkBox;
};
