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

// Writes the bytes of a picture to path through io::writeOutputFile: a failure leaves no file
// behind and a former file as it was. Returns the empty text, or the message for the user.
// nativePath is the path as the bytes the file system knows it by.
QString writePictureFile(const QString &path, const QByteArray &bytes);
QString writePictureFile(const QByteArray &nativePath, const QByteArray &bytes);

// Writes the picture to path as SVG or PNG, chosen by its extension, through
// io::writeOutputFile. Returns the empty text, or the message for the user. nativePath is the
// path as the bytes the file system knows it by.
QString savePicture(NetworkScene &scene, const QString &path);
QString savePicture(NetworkScene &scene, const QByteArray &nativePath);

} // namespace diagram
