#pragma once

#include "cli/options.h"
#include "cli/run.h"

#include <QImage>

#include <string>

namespace cli {

// The picture of what the run computed: the optimised network when the optimisation ran, else
// the structure, else the design. Drawn without a display. Returns the empty text, or the
// message for the user.
std::string writeDiagram(const Options &options, const Run &run);

// The same picture as an image of scale pixels per unit, for the report; needs the GUI
// application to be there.
QImage diagramImage(const Options &options, const Run &run, qreal scale);

} // namespace cli
