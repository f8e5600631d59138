#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

// A label that measures a one-line plain caption once for the sizes its layout asks for: QLabel
// lays the text out three times for them (its preferred size, its height on one line and its
// narrowest width), which are the same for a caption that does not wrap. Anything else (wrapped
// or rich text, a buddy's mnemonic, margins, an indent, a frame, a picture) is sized by QLabel
// itself.
class CaptionLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // QLabel's own size of the caption, or an empty size where QLabel must size the label.
    QSize captionSize() const;

    mutable QString m_text;
    mutable QFont m_font;
    mutable Qt::Alignment m_alignment;
    mutable QMargins m_margins;
    mutable QSize m_least;
    mutable QSize m_size;
};
