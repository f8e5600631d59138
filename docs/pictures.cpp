// Takes the pictures of the user's manual: the windows as the built-in design shows them after
// each computation, written as PNG into the folder given (docs/ to replace the manual's own).
// Build the target manual-pictures and run it with QT_QPA_PLATFORM=offscreen.
#include "diagram/scene.h"
#include "forms/Diagram.h"
#include "forms/Km.h"
#include "forms/MAIN.h"
#include "forms/Optimal.h"
#include "forms/ResultKoef.h"
#include "forms/ResultStructure.h"
#include "forms/appstate.h"
#include "forms/coordinator.h"
#include "io/designfile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

namespace {

void settle()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

bool save(QWidget *window, const QDir &folder, const char *name, int width = 0)
{
    settle();
    QImage picture = window->grab().toImage();
    if (width > 0 && picture.width() > width)
        picture = picture.scaledToWidth(width, Qt::SmoothTransformation);
    const QString path = folder.filePath(QStringLiteral("manual-%1.png").arg(QLatin1String(name)));
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: manual-pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    AppState state;
    Coordinator windows(state);
    windows.createWindows();
    TMainForm *main = windows.mainForm();
    main->show();
    bool ok = save(main, folder, "main", 720);
    main->findChild<QPushButton *>("KoefBtn")->click();
    ok = save(windows.resultKoefForm(), folder, "koef") && ok;
    main->findChild<QPushButton *>("StructureBtn")->click();
    TResultStrForm *structure = windows.resultStrForm();
    ok = save(structure, folder, "structure") && ok;
    auto *pages = structure->findChild<QTabWidget *>("PageControl1");
    pages->setCurrentIndex(pages->count() - 1);
    ok = save(structure, folder, "optimisation-page") && ok;
    // The optimisation results come up modal; they are taken and closed from inside its loop.
    QTimer::singleShot(200, [&] {
        ok = save(windows.optimalForm(), folder, "optimal") && ok;
        windows.optimalForm()->close();
    });
    structure->findChild<QPushButton *>("OptimalBtn")->click();

    // The example of the nine stations at their cities: the distance window after
    // "Расстояния по координатам".
    const QString examples = QStringLiteral(SS7_SOURCE_DIR "/docs/examples/");
    if (!io::loadDesign(examples + QStringLiteral("belarus-nine-stations.json"), state.design)
             .isEmpty())
        return 1;
    main->findChild<QPushButton *>("StructureBtn")->click();
    pages->setCurrentIndex(pages->count() - 1);
    QTimer::singleShot(200, [&] {
        windows.kmForm()->findChild<QPushButton *>("KoordBtn")->click();
        ok = save(windows.kmForm(), folder, "distances") && ok;
        windows.kmForm()->close();
    });
    structure->findChild<QRadioButton *>("ZadRBtn")->click();
    structure->findChild<QPushButton *>("ZapisBtn")->click();

    // The warning that the reservation matrix is filled in comes up on its own and is closed.
    QTimer warnings;
    warnings.setInterval(50);
    QObject::connect(&warnings, &QTimer::timeout, [] {
        QWidget *box = QApplication::activeModalWidget();
        if (box && box->objectName() == QLatin1String("Mistake"))
            box->close();
    });
    warnings.start();
    // Twenty fully meshed stations at the places of twenty towns, by coordinates, with the
    // relations under 0.3 Erl hidden and Minsk's first station picked.
    if (!io::loadDesign(examples + QStringLiteral("belarus-twenty-towns.json"), state.design)
             .isEmpty())
        return 1;
    main->findChild<QPushButton *>("KoefBtn")->click();
    main->findChild<QPushButton *>("StructureBtn")->click();
    main->findChild<QAction *>("DiagramItem")->trigger();
    TDiagramForm *picture = windows.diagramForm();
    picture->findChild<QRadioButton *>("BeforeRBtn")->click();
    picture->resize(1400, 1000);
    picture->findChild<QSpinBox *>("MinLoadBox")->setValue(300);
    picture->pickStation(1);
    ok = save(picture, folder, "diagram-coordinates", 1000) && ok;
    return ok ? 0 : 1;
}
