#include "forms/captionlabel.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>

QSize CaptionLabel::sizeHint() const
{
    const QSize caption = captionSize();
    return caption.isEmpty() ? QLabel::sizeHint() : caption;
}

QSize CaptionLabel::minimumSizeHint() const
{
    const QSize caption = captionSize();
    return caption.isEmpty() ? QLabel::minimumSizeHint() : caption;
}

QSize CaptionLabel::captionSize() const
{
    ensurePolished();
    const QString shown = text();
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
    if (!plain || shown.isEmpty() || wordWrap() || buddy() || margin() != 0 || indent() >= 0 ||
        frameWidth() != 0 || !pixmap().isNull() || movie() || !picture().isNull() ||
        shown.isRightToLeft() ||
        (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)))
        return {};
    const QMargins margins = contentsMargins();
    if (shown != m_text || font() != m_font || alignment() != m_alignment || margins != m_margins ||
        minimumSize() != m_least || m_size.isEmpty()) {
        // As QLabel lays a text out that does not wrap: within 2000 pixels, its horizontal
        // alignment kept, its contents margins around it.
        const int flags = QStyle::visualAlignment(Qt::LeftToRight, alignment()) &
                          ~(Qt::AlignVCenter | Qt::AlignHCenter);
        const int width = 2000 - margins.left() - margins.right();
        const QRect text = fontMetrics().boundingRect(0, 0, width, 2000, flags, shown);
        m_size = (text.size() +
                  QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
                     .expandedTo(minimumSize());
        m_text = shown;
        m_font = font();
        m_alignment = alignment();
        m_margins = margins;
        m_least = minimumSize();
    }
    return m_size;
}
