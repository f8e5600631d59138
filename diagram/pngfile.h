#pragma once

#include <QByteArray>
#include <QImage>

namespace diagram {

// The image as a PNG file: 8-bit RGB, every row unfiltered, packed by zlib's run-length
// strategy, which suits lines and flat colours on white. Bands of rows are packed side by side,
// one thread each (bands 0: as many as the machine and the image's size make worth it), into
// the one stream the file holds; the pixels read back are the image's whatever the count.
// Empty when the image is null or zlib fails.
QByteArray encodePng(const QImage &image, int bands = 0);

} // namespace diagram
