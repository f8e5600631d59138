#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

struct Options;
struct Run;

// What a run draws: the network picture and the report. Both need Qt Gui and Widgets, which a
// plain run does not load; a runner without them leaves these empty and hands such a run over
// to the program that has them. Each returns the empty text, or the message for the user.
struct Drawing
{
    std::string (*writeDiagram)(const Options &options, const Run &run) = nullptr;
    std::string (*writeReport)(const Options &options, const Run &run) = nullptr;
};

// Runs the batch runner with the arguments after the program name; returns the exit status.
// A picture or a report asked for needs the routine of drawing for it.
int runBatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
             const Drawing &drawing);

// The whole batch runner, the picture and the report included (library batch).
int runBatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace cli
