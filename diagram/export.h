#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

class QGraphicsScene;
class QPainter;

namespace diagram {

class NetworkScene;

// Draws the picture into target, its proportions kept, as vector graphics and text.
void render(NetworkScene &scene, QPainter &painter, const QRectF &target);

// The picture as an SVG document, every text kept as text.
QByteArray toSvg(NetworkScene &scene);

// The picture as an image on white, scale pixels per scene unit (its device pixel ratio).
QImage toImage(NetworkScene &scene, qreal scale = 1);

// True when path ends in .svg or .png (any case).
bool isPictureFile(const QString &path);

// Writes the picture to path as SVG or PNG, chosen by its extension, atomically. Returns the
// empty text, or the message for the user.
QString savePicture(NetworkScene &scene, const QString &path);

} // namespace diagram
