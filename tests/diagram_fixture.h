#pragma once

#include "diagram/scene.h"
#include "tests/support/computed.h"

#include "tests/support/fullmesh.h"

#include <string>
#include <vector>

// The 20-station full mesh with channel counts from 100 to 999 that differ from pair to pair.
inline compute::Design fullMesh()
{
    compute::Design d;
    makeFullMesh(d);
    for (int r = 1; r <= 190; ++r)
        d.Emcost_tabl.setCell(2, r, std::to_string(100 + 37 * r % 900));
    return d;
}

// The items of the scene in one role.
inline std::vector<QGraphicsItem *> itemsOf(const diagram::NetworkScene &scene, diagram::Role role)
{
    std::vector<QGraphicsItem *> list;
    for (QGraphicsItem *item : scene.items())
        if (item->data(diagram::kRoleKey).toInt() == static_cast<int>(role))
            list.push_back(item);
    return list;
}

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

// The texts of an SVG document, one line per baseline: Qt writes a line that mixes scripts as
// one <text> per run, all on the same y. Empty when the document does not parse.
inline QString svgLines(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    QString lines;
    QString lastY;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"text")
            continue;
        const QString y = xml.attributes().value(QStringLiteral("y")).toString();
        if (y != lastY && !lines.isEmpty())
            lines += u'\n';
        lastY = y;
        lines += xml.readElementText();
    }
    return xml.hasError() ? QString() : lines;
}
