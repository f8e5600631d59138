#include "compute/design.h"
#include "compute/snapshot.h"
#include "forms/designdocument.h"
#include "forms/filedialogs.h"
#include "forms/handler.h"
#include "forms/recentfiles.h"
#include "io/designfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

class Recorded : public compute::Warnings
{
public:
    void show(const std::string &text) override { texts << QString::fromStdString(text); }
    QStringList texts;
};

const char *const kCaption = "Разработка междугородней сигнальной сети ОКС №7";

} // namespace

// The design as a document, on a bare window: file, title, the question before giving it up,
// opening with the checks, recent files.
class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titleNamesTheFileAndTheMark();
    void givingUpAModifiedDesignAsks_data();
    void givingUpAModifiedDesignAsks();
    void saveWritesTheCurrentFileWithoutADialog();
    void openingRunsTheChecksAfterTheMissingKeys();
    void fileThatCannotBeReadChangesNothing();
    void recentFilesInTheMenuAndAFileThatHasGone();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    void change() { design->fields.Kisp = design->fields.Kisp == "87" ? "86" : "87"; }
    void step()
    {
        change();
        doc->history().record(QStringLiteral("Правка"));
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<compute::Design> design;
    std::unique_ptr<DesignHistory> history;
    std::unique_ptr<DesignDocument> doc;
    Recorded warnings;
    QList<SaveChoice> answers;
    int asked = 0;
    QString saveAnswer;
    QString openAnswer;
    int saveDialogs = 0;
    QStringList fileErrors;
    QStringList errors;
    int stores = 0;
    int shows = 0;
};

void DocumentTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("ss7plan-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("forms_document_test"));
}

void DocumentTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->filePath("settings"));
    warnings.texts.clear();
    answers.clear();
    asked = 0;
    saveAnswer.clear();
    openAnswer.clear();
    saveDialogs = 0;
    fileErrors.clear();
    errors.clear();
    stores = 0;
    shows = 0;
    setSaveChangesBox([this](QWidget *) {
        ++asked;
        return answers.isEmpty() ? SaveChoice::Cancel : answers.takeFirst();
    });
    setSaveDialog([this](QWidget *, const QString &) {
        ++saveDialogs;
        return saveAnswer;
    });
    setOpenDialog([this](QWidget *, const QString &) { return openAnswer; });
    setFileErrorBox([this](QWidget *, const QString &m) { fileErrors << m; });
    setErrorBox([this](QWidget *, const QString &m) { errors << m; });
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QString::fromUtf8(kCaption));
    design = std::make_unique<compute::Design>();
    DesignDocument::Window hooks;
    hooks.widget = window.get();
    hooks.storeOpenEdits = [this] { ++stores; };
    hooks.showDesign = [this] { ++shows; };
    hooks.warnings = [this]() -> compute::Warnings & { return warnings; };
    history = std::make_unique<DesignHistory>(*design);
    connect(history.get(), &DesignHistory::restored, this, [this] { ++shows; });
    doc = std::make_unique<DesignDocument>(*design, *history, hooks);
}

void DocumentTest::cleanup()
{
    doc.reset();
    history.reset();
    setSaveChangesBox({});
    setSaveDialog({});
    setOpenDialog({});
    setFileErrorBox({});
    setErrorBox({});
}

void DocumentTest::titleNamesTheFileAndTheMark()
{
    const QString caption = QString::fromUtf8(kCaption);
    QCOMPARE(window->windowTitle(), QStringLiteral("Без имени[*] — ") + caption);
    QVERIFY(!window->isWindowModified());
    step();
    QVERIFY(window->isWindowModified());
    saveAnswer = path("a");
    QVERIFY(doc->saveAs());
    QVERIFY(QFile::exists(path("a.json")));
    QCOMPARE(window->windowTitle(), QStringLiteral("a.json[*] — ") + caption);
    QVERIFY(!window->isWindowModified());
    step();
    QVERIFY(window->isWindowModified());
    doc->history().undo();
    QVERIFY(!window->isWindowModified());
    QCOMPARE(shows, 1); // the views followed the undo
}

void DocumentTest::givingUpAModifiedDesignAsks_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("named"); // saved once before, so "Сохранить" needs no dialog
    QTest::addColumn<int>("answer"); // SaveChoice; -1: not asked
    QTest::addColumn<QString>("saveAs"); // what the file dialog answers
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<bool>("written"); // the design reached the file
    QTest::addColumn<int>("errorCount");
    const int save = int(SaveChoice::Save);
    const int discard = int(SaveChoice::Discard);
    const int cancel = int(SaveChoice::Cancel);
    QTest::newRow("unmodified") << false << true << -1 << "" << true << true << 0;
    QTest::newRow("Сохранить, current file") << true << true << save << "" << true << true << 0;
    QTest::newRow("Сохранить, asks a name") << true << false << save << "new" << true << true << 0;
    QTest::newRow("Сохранить, name cancelled")
        << true << false << save << "" << false << false << 0;
    QTest::newRow("Сохранить fails")
        << true << false << save << "missing/dir/x.json" << false << false << 1;
    QTest::newRow("Не сохранять") << true << true << discard << "" << true << false << 0;
    QTest::newRow("Отмена") << true << true << cancel << "" << false << false << 0;
}

void DocumentTest::givingUpAModifiedDesignAsks()
{
    QFETCH(bool, modified);
    QFETCH(bool, named);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, goOn);
    QFETCH(bool, written);
    QFETCH(int, errorCount);
    if (named) {
        saveAnswer = path("plan.json");
        QVERIFY(doc->saveAs());
    }
    if (modified)
        step();
    const compute::DesignSnapshot now = compute::takeSnapshot(*design);
    if (answer >= 0)
        answers << SaveChoice(answer);
    saveAnswer = saveAs.isEmpty() ? QString() : path(saveAs);
    stores = 0;
    QCOMPARE(doc->maybeSave(), goOn);
    QCOMPARE(asked, answer >= 0 ? 1 : 0);
    QVERIFY(stores >= 1); // an open cell editor counts as a change
    QCOMPARE(fileErrors.size(), errorCount);
    QVERIFY(compute::sameDesign(*design, *now)); // nothing else changed
    const QString file = named ? path("plan.json") : withDesignSuffix(saveAnswer);
    compute::Design onDisk;
    const bool readable = !file.isEmpty() && io::loadDesign(file, onDisk).isEmpty();
    QCOMPARE(readable && compute::sameDesign(onDisk, *design), written);
    QCOMPARE(window->isWindowModified(), modified && !written);
}

void DocumentTest::saveWritesTheCurrentFileWithoutADialog()
{
    saveAnswer = path("plan.json");
    QVERIFY(doc->save()); // the first time it asks
    QCOMPARE(saveDialogs, 1);
    step();
    saveAnswer.clear();
    QVERIFY(doc->save());
    QCOMPARE(saveDialogs, 1);
    compute::Design onDisk;
    QCOMPARE(io::loadDesign(path("plan.json"), onDisk), QString());
    QCOMPARE(onDisk.fields.Kisp, design->fields.Kisp);
    QCOMPARE(doc->path(), path("plan.json"));
    QVERIFY(!doc->history().isModified());

    saveAnswer = path("copy.json");
    QVERIFY(doc->saveAs()); // always asks, and the copy becomes the current file
    QCOMPARE(saveDialogs, 2);
    QCOMPARE(doc->path(), path("copy.json"));
}

void DocumentTest::openingRunsTheChecksAfterTheMissingKeys()
{
    // Only the outcome shares and the station list: an outcome column summing to 90, a station
    // type the list does not know and a connectivity cell naming nothing.
    compute::Design source;
    source.ISHOD_tabl.setCell(2, 1, "65");
    source.TipeStation_tabl.setCell(2, 3, "XYZ");
    source.Sviaznost_tabl.setCell(1, 5, "нечто");
    QJsonObject root = QJsonDocument::fromJson(io::designToJson(source)).object();
    QJsonObject grids = root["grids"].toObject();
    for (const char *keep : {"Lenght_ISUP", "DLIT_tabl", "Emcost_tabl", "Rez_tabl", "Km_tabl"})
        grids.remove(keep);
    root["grids"] = grids;
    QFile file(path("partial.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    file.close();

    step(); // something to ask about
    answers << SaveChoice::Discard;
    openAnswer = path("partial.json");
    doc->openCommand();
    QCOMPARE(asked, 1);
    QCOMPARE(warnings.texts,
             (QStringList{"В файле нет ключей «grids.Lenght_ISUP», «grids.DLIT_tabl», "
                          "«grids.Emcost_tabl», «grids.Rez_tabl», «grids.Km_tabl»: для них взяты "
                          "значения по умолчанию",
                          "Сумма по всем исходностям должна быть равна 100%",
                          "Допускается ввод только четырех возможных типов станций: МнТС, "
                          "АМТС,GSM и NMT-450"}));
    QVERIFY(errors.isEmpty());
    QCOMPARE(design->ISHOD_tabl.cell(2, 1), std::string("50"));
    QCOMPARE(design->TipeStation_tabl.cell(2, 3), std::string("АМТС"));
    QCOMPARE(design->Sviaznost_tabl.cell(1, 5), std::string("прямой"));
    QCOMPARE(doc->path(), path("partial.json"));
    QVERIFY(doc->history().isModified()); // the checks mended the file
    QCOMPARE(doc->history().stack()->undoText(), QStringLiteral("Проверка открытого файла"));

    // One undo shows the file as it stands, which is what the file holds.
    doc->history().undo();
    QVERIFY(!doc->history().isModified());
    QCOMPARE(design->TipeStation_tabl.cell(2, 3), std::string("XYZ"));
    QCOMPARE(doc->history().stack()->undoText(), QStringLiteral("Открытие файла"));
    doc->history().undo();
    QCOMPARE(design->fields.Kisp, std::string("87"));

    // A file the checks leave alone opens unmodified.
    QCOMPARE(io::saveDesign(compute::Design(), path("plain.json")), QString());
    warnings.texts.clear();
    answers << SaveChoice::Discard;
    QVERIFY(doc->open(path("plain.json")));
    QVERIFY(warnings.texts.isEmpty());
    QVERIFY(!doc->history().isModified());
}

void DocumentTest::fileThatCannotBeReadChangesNothing()
{
    QFile file(path("bad.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format":"ss7plan-design","version":1,"fields":{"Kisp":"0"}})");
    file.close();
    step();
    const compute::DesignSnapshot before = compute::takeSnapshot(*design);
    QVERIFY(!doc->open(path("bad.json")));
    QCOMPARE(fileErrors,
             QStringList{QStringLiteral("Поле «Kisp»: «0» не является целым числом от 1 до 100")});
    QVERIFY(compute::sameDesign(*design, *before));
    QVERIFY(doc->path().isEmpty());
    QVERIFY(doc->history().isModified());
    QCOMPARE(doc->history().stack()->count(), 1);
}

void DocumentTest::recentFilesInTheMenuAndAFileThatHasGone()
{
    QMenu menu;
    QAction *exit = menu.addAction(QStringLiteral("Выход"));
    doc->attachRecentFiles(&menu, exit);
    QCOMPARE(menu.actions().size(), 1);
    for (const char *name : {"one.json", "two.json"}) {
        saveAnswer = path(name);
        QVERIFY(doc->saveAs());
    }
    auto *first = menu.findChild<QAction *>("RecentFileItem1");
    auto *second = menu.findChild<QAction *>("RecentFileItem2");
    QVERIFY(first && second);
    QCOMPARE(first->data().toString(), path("two.json"));
    QCOMPARE(second->data().toString(), path("one.json"));
    QCOMPARE(menu.actions().last(), exit);
    QCOMPARE(recentfiles::lastFolder(), dir->path());

    // Opening from the list, with nothing to ask about.
    compute::Design other;
    other.fields.Kisp = "42";
    QCOMPARE(io::saveDesign(other, path("one.json")), QString());
    second->trigger();
    QCOMPARE(design->fields.Kisp, std::string("42"));
    QCOMPARE(asked, 0);
    QCOMPARE(menu.findChild<QAction *>("RecentFileItem1")->data().toString(), path("one.json"));

    // A file that has gone is taken off the list with a message, and the design stays.
    QVERIFY(QFile::remove(path("two.json")));
    step();
    menu.findChild<QAction *>("RecentFileItem2")->trigger();
    QCOMPARE(fileErrors, QStringList{QStringLiteral("Файл «%1» не найден; он убран из списка "
                                                    "последних файлов")
                                         .arg(path("two.json"))});
    QCOMPARE(asked, 0);
    QCOMPARE(recentfiles::list(), QStringList{path("one.json")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(menu.findChildren<QAction *>(QRegularExpression("^RecentFileItem")).size(), 1);
    QVERIFY(doc->history().isModified());
}

QTEST_MAIN(DocumentTest)
#include "forms_document_test.moc"
