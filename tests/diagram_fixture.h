#pragma once

#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/diagram.h"
#include "compute/optimisation.h"
#include "compute/structure.h"
#include "compute/warnings.h"

// A design with its coefficients, structure and optimisation, as the windows hold them.
struct ComputedNetwork
{
    explicit ComputedNetwork(const compute::Design &d = compute::Design(),
                             compute::LinkSource s = compute::LinkSource::WithReservation)
        : design(d), source(s)
    {
        compute::findCoefficients(design, coefficients);
        compute::RecordedWarnings warnings;
        compute::computeStructure(design, coefficients, source, structure, warnings);
        compute::optimise(design, structure, source, compute::Criterion::Load, optimisation);
    }

    compute::Diagram structureDiagram() const
    {
        return compute::structureDiagram(design, structure, source);
    }
    compute::Diagram optimisedDiagram() const
    {
        return compute::optimisedDiagram(design, structure, optimisation, source);
    }

    compute::Design design;
    compute::LinkSource source;
    compute::CoefficientResults coefficients;
    compute::StructureResults structure;
    compute::OptimisationResults optimisation;
};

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
