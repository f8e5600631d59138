#include "cli/picture.h"

#include "compute/diagram.h"
#include "diagram/export.h"
#include "diagram/scene.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <memory>

namespace cli {

namespace {

compute::Diagram runDiagram(const Options &options, const Run &run)
{
    if (run.errorStage.empty())
        return compute::optimisedDiagram(run.design, run.structure, run.optimisation,
                                         options.links);
    if (run.errorStage == "optimisation") {
        compute::Diagram d = compute::structureDiagram(run.design, run.structure, options.links);
        if (run.itu)
            compute::addItuCheck(d, *run.itu);
        return d;
    }
    return compute::designDiagram(run.design);
}

} // namespace

std::string writeDiagram(const Options &options, const Run &run)
{
    // Text needs a GUI application; the runner starts one on the offscreen platform only for
    // the picture, so that it runs where there is no display.
    char program[] = "ss7plan-cli";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char *argv[] = {program, platformOption, platform, nullptr};
    int argc = 3;
    std::unique_ptr<QApplication> app;
    // Standard error is for the runner's own messages; Qt's notes about the platform (no
    // runtime directory, no session) say nothing about the picture.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                fprintf(stderr, "%s\n", qPrintable(message));
        });
    if (!QCoreApplication::instance())
        app = std::make_unique<QApplication>(argc, argv);

    diagram::NetworkScene scene;
    scene.setDiagram(runDiagram(options, run), run.design.nodePositions, {});
    const QString message = diagram::savePicture(
        scene, QFile::decodeName(QByteArray::fromStdString(*options.diagramPath)));
    qInstallMessageHandler(previous);
    return message.toStdString();
}

QImage diagramImage(const Options &options, const Run &run, qreal scale)
{
    diagram::NetworkScene scene;
    scene.setDiagram(runDiagram(options, run), run.design.nodePositions, {});
    return diagram::toImage(scene, scale);
}

} // namespace cli
