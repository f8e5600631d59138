#pragma once

#include <QTabBar>

// A tab bar whose captions wrap onto further lines within a width, instead of being cut off.
class WrappingTabBar : public QTabBar
{
public:
    WrappingTabBar(int maxTextWidth, QWidget *parent);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_maxTextWidth;
};
