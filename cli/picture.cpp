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
    scene.setDiagram(runDiagram(options, run), run.design.nodePositions, {});
    const QString message = diagram::savePicture(
        scene, QFile::decodeName(QByteArray::fromStdString(*options.diagramPath)));
    return message.toStdString();
}

report::PictureSource reportPicture(const Options &options, const Run &run)
{
    report::PictureSource picture;
    picture.draw =
        diagram::pictureRoutine(runDiagram(options, run), run.design.nodePositions, picture.size);
    return picture;
}

} // namespace cli
