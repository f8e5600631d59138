/*
 * Answers a layout's size questions from earlier measurements and leaves to QLabel what cannot be
 * answered that way. Two caches do the work: one size for a one-line caption, compared with the
 * properties it was measured from, and a few heights by width, valid for one Look. The event
 * handler empties both when something changes that those comparisons need not show.
 */
#include "forms/captionlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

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
    // Polishing can change the font, so it has to come before the font is read. It also sends the
    // Polish event, which empties the caches through event before they are consulted.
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
    // An empty m_size forces a measurement, which covers both the first call and the reset in
    // event.
    if (shown != m_text || font() != m_font || alignment() != m_alignment || margins != m_margins ||
        minimumSize() != m_least || m_size.isEmpty()) {
        // As QLabel lays a text out that does not wrap: within 2000 pixels, its horizontal
        // alignment kept, its contents margins around it.
        const int flags = QStyle::visualAlignment(Qt::LeftToRight, alignment()) &
                          ~(Qt::AlignVCenter | Qt::AlignHCenter);
        const int width = 2000 - margins.left() - margins.right();
        const QRect text = fontMetrics().boundingRect(0, 0, width, 2000, flags, shown);
        // A text of 50 by 16 with margins of 2 on every side comes to 54 by 20; a minimum size of
        // 80 by 10 makes it 80 by 20.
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

bool CaptionLabel::Look::operator==(const Look &o) const
{
    return text == o.text && wordWrap == o.wordWrap && alignment == o.alignment &&
           margins == o.margins && margin == o.margin && indent == o.indent && frame == o.frame &&
           least == o.least && most == o.most && format == o.format && style == o.style &&
           font == o.font;
}

bool CaptionLabel::plainLook(Look &look) const
{
    look.text = text();
    look.format = textFormat();
    const bool plain = look.format == Qt::PlainText ||
                       (look.format == Qt::AutoText && !Qt::mightBeRichText(look.text));
    // Wrapping, margins, an indent and a frame do not rule a label out here as they do in
    // captionSize, because the look records them and a change in one makes the looks differ.
    if (!plain || buddy() || !pixmap().isNull() || movie() || !picture().isNull() ||
        (textInteractionFlags() &
         (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)))
        return false;
    look.font = font();
    look.alignment = alignment();
    look.wordWrap = wordWrap();
    look.margins = contentsMargins();
    look.margin = margin();
    look.indent = indent();
    look.frame = frameWidth();
    look.least = minimumSize();
    look.most = maximumSize();
    look.style = style();
    return true;
}

int CaptionLabel::heightForWidth(int width) const
{
    Look look;
    if (!plainLook(look)) {
        m_heights.clear();
        return QLabel::heightForWidth(width);
    }
    if (!(look == m_heightsLook)) {
        m_heights.clear();
        m_heightsLook = look;
    }
    const auto known =
        std::find_if(m_heights.cbegin(), m_heights.cend(),
                     [width](const std::pair<int, int> &w) { return w.first == width; });
    if (known != m_heights.cend())
        return known->second;
    const int height = QLabel::heightForWidth(width);
    // A label resized by hand is asked about ever new widths: the latest few are kept.
    if (m_heights.size() == m_heights.capacity())
        m_heights.remove(0);
    // The array stays within its eight inline slots: a ninth width pushes out the one stored
    // first.
    m_heights.append({width, height});
    return height;
}

bool CaptionLabel::event(QEvent *event)
{
    switch (event->type()) {
    // QLabel sizes its text anew in another font, style, direction or screen, and once it is
    // polished (a request to polish it again changes nothing).
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::Polish:
    case QEvent::ScreenChangeInternal:
    case QEvent::ContentsRectChange:
        // Both caches go before QLabel handles the event, so a size asked for meanwhile is
        // measured anew.
        m_heights.clear();
        m_size = QSize();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}
