#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QGraphicsScene;

namespace diagram {

class NetworkScene;

// The picture as an SVG document, every text kept as text.
QByteArray toSvg(NetworkScene &scene);

// The picture as an image on white, scale pixels per scene unit (its device pixel ratio).
QImage toImage(NetworkScene &scene, qreal scale = 1);

// True when path ends in .svg or .png (any case).
bool isPictureFile(const QString &path);

// Writes the bytes of a picture to path atomically: a failure leaves no file behind and a former
// file as it was. Returns the empty text, or the message for the user.
QString writePictureFile(const QString &path, const QByteArray &bytes);

// Writes the picture to path as SVG or PNG, chosen by its extension, atomically. Returns the
// empty text, or the message for the user.
QString savePicture(NetworkScene &scene, const QString &path);

} // namespace diagram
