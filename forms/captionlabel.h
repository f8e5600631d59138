#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QVarLengthArray>

#include <utility>

// A label that measures a one-line plain caption once for the sizes its layout asks for: QLabel
// lays the text out three times for them (its preferred size, its height on one line and its
// narrowest width), which are the same for a caption that does not wrap. Anything else (wrapped
// or rich text, a buddy's mnemonic, margins, an indent, a frame, a picture) is sized by QLabel
// itself.
//
// A caption that wraps keeps QLabel's heights for the widths its layouts asked about: they ask
// for the same width again and again as the window is built, and QLabel lays the whole text out
// anew each time.
class CaptionLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;

private:
    // QLabel's own size of the caption, or an empty size where QLabel must size the label.
    QSize captionSize() const;

    // Everything QLabel's size of a plain text for a width depends on.
    struct Look
    {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        bool wordWrap = false;
        QMargins margins;
        int margin = 0;
        int indent = -1;
        int frame = 0;
        QSize least;
        QSize most;
        Qt::TextFormat format = Qt::AutoText;
        const QStyle *style = nullptr;

        bool operator==(const Look &other) const;
    };
    // The look, or false where QLabel's sizes depend on more than the look (rich or selectable
    // text, a buddy's mnemonic, a picture or a movie).
    bool plainLook(Look &look) const;

    mutable QString m_text;
    mutable QFont m_font;
    mutable Qt::Alignment m_alignment;
    mutable QMargins m_margins;
    mutable QSize m_least;
    mutable QSize m_size;

    // The heights QLabel gave for widths in the look m_heightsLook.
    mutable Look m_heightsLook;
    mutable QVarLengthArray<std::pair<int, int>, 8> m_heights;
};
