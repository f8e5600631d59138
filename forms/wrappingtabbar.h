#pragma once

#include <QTabBar>

// A tab bar whose captions stand on one line where its page control is wide enough for them all,
// and otherwise wrap onto further lines within a width, instead of being cut off.
class WrappingTabBar : public QTabBar
{
public:
    WrappingTabBar(int maxTextWidth, QWidget *parent);

    // The width of all tabs with their captions on one line, and wrapped.
    int oneLineWidth() const;
    int wrappedWidth() const;
    bool wraps() const { return m_wrap; }

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QSize wrappedSize(int index) const;

    int m_maxTextWidth;
    bool m_wrap = false;
};
