#pragma once

#include <QByteArray>

// The built-in design's file with a station list of 1000 x 1000 cells beyond its visible size:
// the most a file may hold in one grid, about 4 MB.
QByteArray largeDesignJson();
