#include "cli/picture.h"

#include "compute/runstate.h"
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
    return compute::resultDiagram(run, compute::runUpTo(run.errorStage, run.errorMessage),
                                  options.links, run.itu);
}

// The picture window's filter and pick, as the command line gives them.
diagram::SceneOptions sceneOptions(const Options &options)
{
    diagram::SceneOptions scene;
    scene.minLoad = options.hideBelow;
    scene.picked = options.pick;
    return scene;
}

} // namespace

OffscreenApplication::OffscreenApplication()
    : m_previous(qInstallMessageHandler(
          [](QtMsgType type, const QMessageLogContext &, const QString &message) {
              if (type == QtCriticalMsg || type == QtFatalMsg)
                  fprintf(stderr, "%s\n", qPrintable(message));
          }))
{
    if (!QCoreApplication::instance())
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
}

OffscreenApplication::~OffscreenApplication()
{
    m_app.reset();
    qInstallMessageHandler(m_previous);
}

std::string writeDiagram(const Options &options, const Run &run)
{
    // The runner starts its GUI application only for the picture.
    const OffscreenApplication app;
    diagram::NetworkScene scene;
    scene.setDiagram(runDiagram(options, run), run.design.nodePositions, sceneOptions(options));
    // The path reaches the file system byte for byte, whatever its encoding.
    const QString message =
        diagram::savePicture(scene, QByteArray::fromStdString(*options.diagramPath));
    return message.toStdString();
}

report::PictureSource reportPicture(const Options &options, const Run &run)
{
    report::PictureSource picture;
    picture.draw = diagram::pictureRoutine(runDiagram(options, run), run.design.nodePositions,
                                           picture.size, sceneOptions(options));
    return picture;
}

} // namespace cli
