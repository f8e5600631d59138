#pragma once

#include "cli/options.h"
#include "cli/run.h"
#include "report/layout.h"

#include <QApplication>

#include <memory>
#include <string>

namespace cli {

// A GUI application on the offscreen platform for as long as it lives, unless one runs already:
// text and pictures need one, and the runner has no display. Standard error is for the runner's
// own messages, so Qt's notes about the platform (no runtime directory, no session) are kept off
// it meanwhile.
class OffscreenApplication
{
public:
    OffscreenApplication();
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication &) = delete;
    OffscreenApplication &operator=(const OffscreenApplication &) = delete;

private:
    int m_argc = 3;
    char m_program[12] = "ss7plan-cli";
    char m_platformOption[10] = "-platform";
    char m_platform[10] = "offscreen";
    char *m_argv[4] = {m_program, m_platformOption, m_platform, nullptr};
    QtMessageHandler m_previous;
    std::unique_ptr<QApplication> m_app;
};

// The picture of what the run computed: the optimised network when the optimisation ran, else
// the structure, else the design. Drawn without a display. Returns the empty text, or the
// message for the user.
std::string writeDiagram(const Options &options, const Run &run);

// The same picture for the report; needs the GUI application to be there while it is drawn.
report::PictureSource reportPicture(const Options &options, const Run &run);

} // namespace cli
