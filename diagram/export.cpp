#include "diagram/export.h"

#include "compute/texts.h"
#include "diagram/scene.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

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
    if (!isPictureFile(path))
        return tr(compute::kMsgUnknownImageType).arg(path);
    QByteArray bytes;
    if (hasSuffix(path, ".svg")) {
        bytes = toSvg(scene);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!toImage(scene).save(&buffer, "PNG"))
            return tr(compute::kMsgImageFailed).arg(path, QStringLiteral("PNG"));
    }
    return writePictureFile(path, bytes);
}

QString writePictureFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return tr(compute::kMsgImageFailed).arg(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return tr(compute::kMsgImageFailed).arg(path, reason);
    }
    if (!file.commit())
        return tr(compute::kMsgImageFailed).arg(path, file.errorString());
    return {};
}

} // namespace diagram
