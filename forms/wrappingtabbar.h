#pragma once

#include <QTabBar>

#include <utility>
#include <vector>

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
    // While held, the tabs are laid out without measuring their captions (the bar lays out all
    // its tabs at each one added); released, they are laid out anew at their measured sizes.
    void holdMeasuring(bool hold);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QSize plainSize(int index) const;
    QSize wrappedSize(int index) const;
    // What a size is measured for: the caption, its place among the tabs and whether it is the
    // current one (a style may size the first, last or current tab apart).
    struct SizeKey
    {
        int index;
        int count;
        bool current;
        QString text;

        bool operator==(const SizeKey &o) const
        {
            return index == o.index && count == o.count && current == o.current && text == o.text;
        }
    };
    SizeKey sizeKey(int index) const;
    using Sizes = std::vector<std::pair<SizeKey, QSize>>;
    static const QSize *find(const Sizes &sizes, const SizeKey &key);
    static void keep(Sizes &sizes, SizeKey key, QSize size);

    int m_maxTextWidth;
    bool m_wrap = false;
    bool m_held = false;
    // The sizes measured so far, in the font and style of now: the tabs are laid out again and
    // again with the same captions as the window is built and resized.
    mutable Sizes m_plainSizes;
    mutable Sizes m_wrappedSizes;
};
