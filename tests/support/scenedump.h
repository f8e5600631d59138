/*
 * Turns a network scene into two forms that tests can compare: lines of text and an image.
 * describeScene writes one line for the scene and one for each item, so a difference leads to the
 * item that caused it, while sceneImage paints the same scene into pixels.
 */
#pragma once

#include "diagram/scene.h"

#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStringList>

// What a scene draws, item by item in the order they are painted: enough to tell any stale
// figure, tip, place, size, colour or stacking apart.
inline QStringList describeScene(diagram::NetworkScene &scene)
{
    QStringList lines;
    // 17 significant digits tell any two different doubles apart, so even the smallest shift
    // changes the text.
    auto rect = [](const QRectF &r) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.x(), 0, 'g', 17)
            .arg(r.y(), 0, 'g', 17)
            .arg(r.width(), 0, 'g', 17)
            .arg(r.height(), 0, 'g', 17);
    };
    auto pen = [](const QPen &p) {
        return QStringLiteral("pen %1 %2 %3 %4")
            .arg(p.color().name(QColor::HexArgb))
            .arg(p.widthF(), 0, 'g', 17)
            .arg(static_cast<int>(p.style()))
            .arg(static_cast<int>(p.capStyle()));
    };
    lines << QStringLiteral("scene ") + rect(scene.sceneRect());
    // Ascending order puts the bottom item first, so a change of stacking moves lines even where
    // the z values are equal.
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder)) {
        // The tip is filled in last, so that a "%1" inside it cannot be taken for a place marker.
        QString line = QStringLiteral("%1 role %2 at %3,%4 z %5 opacity %6 box %7 tip «%8»")
                           .arg(item->type())
                           .arg(item->data(diagram::kRoleKey).toInt())
                           .arg(item->scenePos().x(), 0, 'g', 17)
                           .arg(item->scenePos().y(), 0, 'g', 17)
                           .arg(item->zValue(), 0, 'g', 17)
                           .arg(item->opacity(), 0, 'g', 17)
                           .arg(rect(item->boundingRect()))
                           .arg(item->toolTip());
        // The tests from here on are not exclusive: a rectangle item adds its pen and brush here
        // and its rectangle further down. A line item is no shape item in Qt, so its pen has a
        // branch of its own.
        if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item))
            line += u' ' + pen(shape->pen()) + u' ' + shape->brush().color().name(QColor::HexArgb);
        if (auto *path = dynamic_cast<QGraphicsPathItem *>(item))
            for (int i = 0; i < path->path().elementCount(); ++i)
                line += QStringLiteral(" %1,%2")
                            .arg(path->path().elementAt(i).x, 0, 'g', 17)
                            .arg(path->path().elementAt(i).y, 0, 'g', 17);
        // Text and font go in with one arg() call, so a "%2" in the text is not replaced by the
        // font.
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            line += QStringLiteral(" text «%1» %2").arg(text->text(), text->font().toString());
        if (auto *label = dynamic_cast<diagram::LabelItem *>(item))
            line += QStringLiteral(" label «%1»").arg(label->text());
        if (auto *segment = dynamic_cast<QGraphicsLineItem *>(item))
            line += u' ' + pen(segment->pen());
        if (auto *frame = dynamic_cast<QGraphicsRectItem *>(item))
            line += u' ' + rect(frame->rect());
        lines << line;
    }
    return lines;
}

// The scene painted as the picture files are, at scale 1.
inline QImage sceneImage(diagram::NetworkScene &scene)
{
    const QRectF rect = scene.pictureRect();
    QImage image(rect.size().toSize(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Source and target have the same size, which keeps the scale at 1 and moves the picture's
    // corner to (0, 0).
    scene.render(&painter, QRectF(QPointF(0, 0), rect.size()), rect);
    return image;
}
