#pragma once

#include <QStyleOptionViewItem>

class QPainter;
class QStyle;

// The grids' cells kept as images of what the style drew. Laying out a cell's text is nearly all
// that painting a cell costs; a cell painted again with the same text in the same look (an undo
// that brings the tables back, a window whose grid a line above it moves) is copied from its
// image, which holds exactly the pixels the style draws there.
namespace cellimages {

// Covers the cell with cover (where it is a brush) and draws cell (an item's option with its data
// filled in) as the style's item drawing does, over what the view has laid under it: its
// viewport's background and the row's panel, drawn from row. Where the target cannot take a
// copy pixel for pixel (a scaled or fractional painter, a device that is not an image in memory,
// brushes with a pattern) the style draws directly.
void draw(QPainter *painter, const QStyleOptionViewItem &row, const QStyleOptionViewItem &cell,
          const QStyle *style, const QBrush &cover = QBrush());

// Whether images are kept and copied (on by default); with them off every cell is drawn by the
// style, and the images kept stay for when they are on again.
void setEnabled(bool enabled);
// The number of cell images kept, and how many cells were copied from one so far.
int keptCount();
long long copiedCount();

} // namespace cellimages
