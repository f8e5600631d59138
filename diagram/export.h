#pragma once

#include "compute/diagram.h"
#include "diagram/scene.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QGraphicsScene;
class QPainter;

namespace diagram {

class NetworkScene;

// Draws the picture into target, its proportions kept, as vector graphics and text.
void render(NetworkScene &scene, QPainter &painter, const QRectF &target);

// The picture of d with its nodes at positions, as a routine that draws it into a rectangle of a
// painter (as render does) for as long as it is kept; its size in picture units goes to size.
// Needs the GUI application while it is made and used.
std::function<void(QPainter &, const QRectF &)>
pictureRoutine(const compute::Diagram &d, const compute::NodePositions &positions, QSizeF &size,
               const SceneOptions &options = {});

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
