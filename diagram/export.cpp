#include "diagram/export.h"

#include "compute/texts.h"
#include "diagram/scene.h"
#include "io/fileaccess.h"
#include "io/outputfile.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <memory>

namespace diagram {

namespace {

QString tr(const char *text)
{
    return QString::fromUtf8(text);
}

bool hasSuffix(const QString &path, const char *suffix)
{
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), static_cast<qsizetype>(length));
}

// The image as PNG. A network picture is lines and flat colours on white: its rows unfiltered
// and packed by zlib's run-length strategy make a file about as small as the general search
// does, in a fraction of its time.
bool toPng(const QImage &picture, QByteArray &out)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    // Qt keeps a pixel as 0xffRRGGBB in the machine's order: blue first on x86.
    png_set_bgr(png);
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

void render(NetworkScene &scene, QPainter &painter, const QRectF &target)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, target, scene.pictureRect());
}

std::function<void(QPainter &, const QRectF &)>
pictureRoutine(const compute::Diagram &d, const compute::NodePositions &positions, QSizeF &size,
               const SceneOptions &options)
{
    auto scene = std::make_shared<NetworkScene>();
    scene->setDiagram(d, positions, options);
    size = scene->pictureRect().size();
    return [scene](QPainter &painter, const QRectF &target) { render(*scene, painter, target); };
}

QByteArray toSvg(NetworkScene &scene)
{
    const QRectF rect = scene.pictureRect();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(rect.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), rect.size()));
    svg.setTitle(tr(compute::kPictureTitle));
    {
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), rect.size()), rect);
    }
    return buffer.data();
}

QImage toImage(NetworkScene &scene, qreal scale)
{
    const QRectF rect = scene.pictureRect();
    QImage image((rect.size() * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), rect.size()), rect);
    return image;
}

bool isPictureFile(const QString &path)
{
    return hasSuffix(path, ".svg") || hasSuffix(path, ".png");
}

QString savePicture(NetworkScene &scene, const QString &path)
{
    return savePicture(scene, QFile::encodeName(path));
}

QString savePicture(NetworkScene &scene, const QByteArray &nativePath)
{
    const QString path = QFile::decodeName(nativePath);
    if (!isPictureFile(path))
        return tr(compute::kMsgUnknownImageType).arg(io::shownPath(nativePath));
    // A target that cannot take the file is named before the picture is drawn.
    if (const QString cause = io::checkOutputTarget(nativePath); !cause.isEmpty())
        return tr(compute::kMsgImageFailed).arg(io::shownPath(nativePath), cause);
    QByteArray bytes;
    if (hasSuffix(path, ".svg")) {
        bytes = toSvg(scene);
    } else {
        if (!toPng(toImage(scene), bytes))
            return tr(compute::kMsgImageFailed)
                .arg(io::shownPath(nativePath), QStringLiteral("PNG"));
    }
    return writePictureFile(nativePath, bytes);
}

QString writePictureFile(const QString &path, const QByteArray &bytes)
{
    return writePictureFile(QFile::encodeName(path), bytes);
}

QString writePictureFile(const QByteArray &nativePath, const QByteArray &bytes)
{
    const QString cause = io::writeOutputFile(nativePath, bytes);
    if (!cause.isEmpty())
        return tr(compute::kMsgImageFailed).arg(io::shownPath(nativePath), cause);
    return {};
}

} // namespace diagram
