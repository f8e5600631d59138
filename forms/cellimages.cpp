#include "forms/cellimages.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include <array>
#include <cmath>
#include <memory>

namespace cellimages {

namespace {

constexpr int kGroups = 3; // active, inactive, disabled
constexpr int kColours = kGroups * QPalette::NColorRoles;
// Enough for the cells of several large grids; an image of a cell is a few kilobytes.
constexpr qsizetype kKeptBytes = 16 * 1024 * 1024;

using Colours = std::array<QRgba64, kColours>;

// Every colour of the palette; false where one is drawn with a pattern, which an image at
// another origin would not repeat.
bool readColours(const QPalette &palette, Colours &out)
{
    int i = 0;
    for (int group = 0; group < kGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush &brush = palette.brush(static_cast<QPalette::ColorGroup>(group),
                                                static_cast<QPalette::ColorRole>(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return false;
            out[static_cast<size_t>(i++)] = brush.color().rgba64();
        }
    return true;
}

// The palettes of the last cells drawn, read once: a view hands every cell a copy of its own.
struct ReadPalette
{
    QPalette palette;
    Colours colours{};
    bool plain = false;
};

bool paletteColours(const QPalette &palette, Colours &out)
{
    static std::array<ReadPalette, 4> read;
    static size_t next = 0;
    for (const ReadPalette &r : read)
        if (palette.isCopyOf(r.palette)) {
            out = r.colours;
            return r.plain;
        }
    ReadPalette &r = read[next];
    next = (next + 1) % read.size();
    r.palette = palette;
    r.plain = readColours(palette, r.colours);
    out = r.colours;
    return r.plain;
}

// Everything the style and the view draw a cell from.
struct Key
{
    QString text;
    QFont font;
    QFont painterFont;
    QPen pen;
    QColor painterBackground;
    QSize size;
    int state = 0;
    int features = 0;
    int alignment = 0;
    int elide = 0;
    int direction = 0;
    int position = 0;
    int colourGroup = 0;
    int rowState = 0;
    int rowFeatures = 0;
    int rowColourGroup = 0;
    int format = 0;
    int hints = 0;
    int backgroundMode = 0;
    int painterDirection = 0;
    int dpiX = 0;
    int dpiY = 0;
    bool decorationSelected = false;
    QRgba64 viewport{};
    QRgba64 cellBackground{};
    int cellBackgroundStyle = 0;
    QRgba64 cover{};
    int coverStyle = 0;
    const QStyle *style = nullptr;
    Colours colours{};
    Colours rowColours{};

    bool operator==(const Key &o) const
    {
        return text == o.text && size == o.size && state == o.state && features == o.features &&
               alignment == o.alignment && elide == o.elide && direction == o.direction &&
               position == o.position && colourGroup == o.colourGroup && rowState == o.rowState &&
               rowFeatures == o.rowFeatures && rowColourGroup == o.rowColourGroup &&
               format == o.format && hints == o.hints && backgroundMode == o.backgroundMode &&
               painterDirection == o.painterDirection && dpiX == o.dpiX && dpiY == o.dpiY &&
               decorationSelected == o.decorationSelected && viewport == o.viewport &&
               cellBackground == o.cellBackground && cellBackgroundStyle == o.cellBackgroundStyle &&
               cover == o.cover && coverStyle == o.coverStyle && style == o.style &&
               colours == o.colours && rowColours == o.rowColours && font == o.font &&
               painterFont == o.painterFont && pen == o.pen &&
               painterBackground == o.painterBackground;
    }
};

size_t qHash(const Key &k, size_t seed = 0)
{
    seed = qHashMulti(seed, k.text, k.font, k.size.width(), k.size.height(), k.state, k.features,
                      k.alignment, k.rowState, k.rowFeatures, k.format, k.colourGroup);
    return qHashBits(k.colours.data(), sizeof(k.colours), seed);
}

struct Kept
{
    QCache<Key, QImage> images{kKeptBytes};
    bool enabled = true;
    long long copied = 0;
};

Kept &kept()
{
    static Kept k;
    return k;
}

// The image in memory a painter draws into, where it draws there by whole pixels only.
const QImage *targetImage(const QPainter *painter)
{
    const QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    const auto *image = static_cast<const QImage *>(engine->paintDevice());
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) ||
        t.dy() != std::floor(t.dy()))
        return nullptr;
    if (image->devicePixelRatio() != 1.0 || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

// The key of cell as drawn by painter; false where an image would not show the same pixels.
bool makeKey(const QPainter *painter, const QImage &target, const QStyleOptionViewItem &row,
             const QStyleOptionViewItem &cell, const QStyle *style, const QBrush &cover, Key &key)
{
    // Text cells only, over a background of one opaque colour.
    if (cell.rect != row.rect || cell.rect.isEmpty() ||
        (cell.features &
         (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) ||
        !cell.icon.isNull())
        return false;
    const auto *view = qobject_cast<const QAbstractScrollArea *>(cell.widget);
    if (!view || row.widget != cell.widget || !view->viewport()->autoFillBackground())
        return false;
    const QBrush &viewport = view->viewport()->palette().brush(view->viewport()->backgroundRole());
    if (viewport.style() != Qt::SolidPattern || viewport.color().alpha() != 255)
        return false;
    for (const QBrush *brush : {&cell.backgroundBrush, &cover})
        if (brush->style() != Qt::SolidPattern && brush->style() != Qt::NoBrush)
            return false;
    if (painter->pen().brush().style() != Qt::SolidPattern &&
        painter->pen().brush().style() != Qt::NoBrush)
        return false;
    if (!paletteColours(cell.palette, key.colours) || !paletteColours(row.palette, key.rowColours))
        return false;
    const QPaintDevice *device = painter->device();
    key.text = cell.text;
    key.font = cell.font;
    key.painterFont = painter->font();
    key.pen = painter->pen();
    key.painterBackground = painter->background().color();
    key.size = cell.rect.size();
    key.state = static_cast<int>(cell.state);
    key.features = static_cast<int>(cell.features);
    key.alignment = static_cast<int>(cell.displayAlignment);
    key.elide = static_cast<int>(cell.textElideMode);
    key.direction = static_cast<int>(cell.direction);
    key.position = static_cast<int>(cell.viewItemPosition);
    key.colourGroup = static_cast<int>(cell.palette.currentColorGroup());
    key.rowState = static_cast<int>(row.state);
    key.rowFeatures = static_cast<int>(row.features);
    key.rowColourGroup = static_cast<int>(row.palette.currentColorGroup());
    key.format = static_cast<int>(target.format());
    key.hints = static_cast<int>(painter->renderHints());
    key.backgroundMode = static_cast<int>(painter->backgroundMode());
    key.painterDirection = static_cast<int>(painter->layoutDirection());
    key.dpiX = device ? device->logicalDpiX() : 0;
    key.dpiY = device ? device->logicalDpiY() : 0;
    key.decorationSelected = cell.showDecorationSelected;
    key.viewport = viewport.color().rgba64();
    key.cellBackground = cell.backgroundBrush.color().rgba64();
    key.cellBackgroundStyle = static_cast<int>(cell.backgroundBrush.style());
    key.cover = cover.color().rgba64();
    key.coverStyle = static_cast<int>(cover.style());
    key.style = style;
    return true;
}

void drawDirectly(QPainter *painter, const QStyleOptionViewItem &cell, const QStyle *style,
                  const QBrush &cover)
{
    if (cover.style() != Qt::NoBrush)
        painter->fillRect(cell.rect, cover);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

// The cell as the view and the style lay it down: the viewport's background, the row's panel,
// the item; drawn in a painter set up as the view's.
QImage drawImage(const QPainter *painter, const QStyleOptionViewItem &row,
                 const QStyleOptionViewItem &cell, const QStyle *style, const QBrush &cover,
                 const Key &key)
{
    QImage image(key.size, static_cast<QImage::Format>(key.format));
    // The same resolution as the view, so that fonts resolve to the same sizes.
    image.setDotsPerMeterX(qRound(key.dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(key.dpiY / 0.0254));
    if (image.isNull() || image.logicalDpiX() != key.dpiX || image.logicalDpiY() != key.dpiY)
        return {};
    QPainter p(&image);
    p.setRenderHints(p.renderHints(), false);
    p.setRenderHints(painter->renderHints(), true);
    p.setPen(painter->pen());
    p.setBrush(painter->brush());
    p.setFont(painter->font());
    p.setBackground(painter->background());
    p.setBackgroundMode(painter->backgroundMode());
    p.setLayoutDirection(painter->layoutDirection());
    // By whole pixels, so that the text falls on the same fractions of a pixel as in the view.
    p.translate(-cell.rect.topLeft());
    p.fillRect(cell.rect, QColor::fromRgba64(key.viewport));
    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &row, &p, row.widget);
    drawDirectly(&p, cell, style, cover);
    p.end();
    return image;
}

} // namespace

void draw(QPainter *painter, const QStyleOptionViewItem &row, const QStyleOptionViewItem &cell,
          const QStyle *style, const QBrush &cover)
{
    Kept &k = kept();
    const QImage *target = k.enabled ? targetImage(painter) : nullptr;
    Key key;
    if (!target || !makeKey(painter, *target, row, cell, style, cover, key)) {
        drawDirectly(painter, cell, style, cover);
        return;
    }
    const QImage *image = k.images.object(key);
    if (image) {
        ++k.copied;
    } else {
        auto made = std::make_unique<QImage>(drawImage(painter, row, cell, style, cover, key));
        if (made->isNull()) {
            drawDirectly(painter, cell, style, cover);
            return;
        }
        const qsizetype bytes = made->sizeInBytes();
        image = made.get();
        if (!k.images.insert(key, made.release(), bytes)) {
            // Too large to keep: drawn directly.
            drawDirectly(painter, cell, style, cover);
            return;
        }
    }
    // Clipped to the cell as the style clips its item, within what the view clips to.
    painter->save();
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    painter->drawImage(cell.rect.topLeft(), *image);
    painter->restore();
}

void setEnabled(bool enabled)
{
    kept().enabled = enabled;
}

int keptCount()
{
    return static_cast<int>(kept().images.count());
}

long long copiedCount()
{
    return kept().copied;
}

} // namespace cellimages
