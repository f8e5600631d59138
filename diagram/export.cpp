/*
 * Draws a network scene through a QPainter and turns it into SVG text, a raster image or a file.
 * The drawing paths map the scene's pictureRect onto a target rectangle, so the picture may lie
 * anywhere in scene coordinates. Saving checks the extension and then the target, encodes the
 * whole picture in memory, and only then hands the bytes to writePictureFile. The save functions
 * report through their return value, where an empty string means success.
 */
#include "diagram/export.h"

#include "compute/texts.h"
#include "diagram/bands.h"
#include "diagram/pngfile.h"
#include "diagram/scene.h"
#include "io/fileaccess.h"
#include "io/outputfile.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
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
    // The scene is held by a shared pointer because std::function copies its callable: copies of
    // the routine draw the same scene, which is freed with the last of them.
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
    // The view box keeps the exact size in picture units, while the document size above is rounded
    // to whole numbers.
    svg.setViewBox(QRectF(QPointF(0, 0), rect.size()));
    svg.setTitle(tr(compute::kPictureTitle));
    {
        // The generator completes the document when painting ends, so the painter has to be
        // destroyed before the buffer is read.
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
    // With the ratio set, the painter works in scene units: an 800 x 600 picture at scale 2 has
    // 1600 x 1200 pixels but is still drawn into 800 x 600.
    image.setDevicePixelRatio(scale);
    // Fresh memory costs most at its first touch, so the white is laid down a
    // band a thread.
    if (!image.isNull()) {
        // bits() detaches shared image data, so it is called once, before the threads start; they
        // then write through the plain pointer, each band to its own rows.
        uchar *const bits = image.bits();
        const qsizetype line = image.bytesPerLine();
        const int width = image.width();
        forEachBand(image.height(), bandCount(qsizetype(width) * image.height()),
                    [&](int, int first, int last) {
                        for (int y = first; y < last; ++y)
                            std::fill_n(reinterpret_cast<QRgb *>(bits + y * line), width,
                                        QRgb(0xffffffff));
                    });
    }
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
    // The decoded path serves only to test the extension; checking, writing and messages use the
    // native bytes, which decoding might not preserve.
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
        bytes = encodePng(toImage(scene));
        // An empty result is how a failed encoding shows here, and returning now keeps an empty
        // file from being written.
        if (bytes.isEmpty())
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
