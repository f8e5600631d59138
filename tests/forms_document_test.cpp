/*
 * Runs DesignDocument against a real AppState and a plain QWidget, with RecordingPrompts standing
 * in for the dialogs. Before each test init() builds all of these anew in a temporary folder, and
 * cleanup() takes the document and state down. A test puts its answers into prompts first, then
 * gives a command, and afterwards reads back the questions and errors recorded there, the window
 * title, the history and the files on disk. Edits go through step(), because the modified mark
 * follows the history and not the fields themselves.
 */
#include "tests/support/windowtest.h"

#include "compute/design.h"
#include "compute/snapshot.h"
#include "forms/designdocument.h"
#include "forms/history.h"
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

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <unistd.h>

namespace {

// The names of the files in folder, byte for byte (Qt's listing cannot hold a name that is not
// UTF-8), sorted; the settings folder aside.
QList<QByteArray> filesIn(const QString &folder)
{
    // A folder that cannot be opened gives an empty list. The order of readdir is arbitrary, so
    // the names are sorted before anyone compares them.
    QList<QByteArray> names;
    if (DIR *d = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(d)) {
            const QByteArray name(entry->d_name);
            // init() keeps the settings inside the same temporary folder, so without this
            // exception they would show up among the design files.
            if (name != "." && name != ".." && name != "settings")
                names << name;
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// init() gives this to the window before the document exists; the titles expected below are the
// file name followed by this text.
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
    void aNameThatIsNotUtf8IsOpenedAndSavedByteForByte();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    // Flips the field so that each call really alters the design: 87 becomes 86, anything else
    // becomes 87. The history learns of it only through step().
    void change() { design->fields.Kisp = design->fields.Kisp == "87" ? "86" : "87"; }
    // One edit as a user would make it: the field is changed first, then the new state is recorded
    // as one undo entry.
    void step()
    {
        change();
        history().record(QStringLiteral("Правка"));
    }
    DesignHistory &history() { return state->history(); }

    // The document refers to the state and the window, and the state was given a pointer to
    // prompts. Since prompts is declared last of these, it would be destroyed first, which is why
    // cleanup() releases the document and the state beforehand.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<AppState> state;
    // Points into state and owns nothing; it is valid from init() until cleanup().
    compute::Design *design = nullptr;
    std::unique_ptr<DesignDocument> doc;
    RecordingPrompts prompts;
    // Counts both ways the views are told to refresh: the history's restored signal and the
    // callback handed to the document.
    int shows = 0;
};

void DocumentTest::initTestCase()
{
    // Keeps the standard locations away from those of the user running the tests.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("ss7plan-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("forms_document_test"));
}

void DocumentTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The path applies only to QSettings objects created later, so it is set before the state and
    // the document. A new folder each time means that no test sees the recent files of another.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->filePath("settings"));
    prompts = RecordingPrompts();
    shows = 0;
    window = std::make_unique<QWidget>();
    // The caption has to be there before the document is constructed, as the first title check
    // follows with no command in between.
    window->setWindowTitle(QString::fromUtf8(kCaption));
    state = std::make_unique<AppState>();
    state->setPrompts(&prompts);
    design = &state->design;
    connect(&history(), &DesignHistory::restored, this, [this] { ++shows; });
    doc = std::make_unique<DesignDocument>(*state, window.get(), [this] { ++shows; });
}

void DocumentTest::cleanup()
{
    // The document goes first because it was built on a reference to the state. The window and the
    // folder stay until the next init() replaces them.
    doc.reset();
    state.reset();
}

void DocumentTest::titleNamesTheFileAndTheMark()
{
    const QString caption = QString::fromUtf8(kCaption);
    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it unchanged, so
    // the mark itself is checked through isWindowModified().
    QCOMPARE(window->windowTitle(), QStringLiteral("Без имени[*] — ") + caption);
    QVERIFY(!window->isWindowModified());
    step();
    QVERIFY(window->isWindowModified());
    // The answer has no suffix, yet the file written is a.json: the suffix is added on saving.
    prompts.saveAnswer = path("a");
    QVERIFY(doc->saveAs());
    QVERIFY(QFile::exists(path("a.json")));
    QCOMPARE(window->windowTitle(), QStringLiteral("a.json[*] — ") + caption);
    QVERIFY(!window->isWindowModified());
    step();
    QVERIFY(window->isWindowModified());
    // The save made the first edit the clean point. Undoing the second edit returns to it, so the
    // mark goes out without another save.
    history().undo();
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
    // The choices are stored as int so that -1 can stand for a question that must not come up.
    const int save = int(SaveChoice::Save);
    const int discard = int(SaveChoice::Discard);
    const int cancel = int(SaveChoice::Cancel);
    // Written is true here although maybeSave() saves nothing: the file from the first save
    // already equals the design.
    QTest::newRow("unmodified") << false << true << -1 << "" << true << true << 0;
    QTest::newRow("Сохранить, current file") << true << true << save << "" << true << true << 0;
    QTest::newRow("Сохранить, asks a name") << true << false << save << "new" << true << true << 0;
    QTest::newRow("Сохранить, name cancelled")
        << true << false << save << "" << false << false << 0;
    // The folder in this name does not exist, so the write fails. One error is reported and the
    // design is not given up.
    QTest::newRow("Сохранить fails")
        << true << false << save << "missing/dir/x.json" << false << false << 1;
    // Going on without saving leaves the file as it was before the edit, hence written is false.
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
    // This save comes before the edit, so plan.json holds the old value and the design counts as
    // modified only after step().
    if (named) {
        prompts.saveAnswer = path("plan.json");
        QVERIFY(doc->saveAs());
    }
    if (modified)
        step();
    const compute::DesignSnapshot now = compute::takeSnapshot(*design);
    if (answer >= 0)
        prompts.saveAnswers << SaveChoice(answer);
    // path() of an empty name would be the folder itself, so an empty answer is passed on as it is
    // and means that the dialog was cancelled.
    prompts.saveAnswer = saveAs.isEmpty() ? QString() : path(saveAs);
    QCOMPARE(doc->maybeSave(), goOn);
    QCOMPARE(prompts.saveQuestions, answer >= 0 ? 1 : 0);
    QCOMPARE(prompts.fileErrors.size(), errorCount);
    QVERIFY(compute::sameDesign(*design, *now)); // nothing else changed
    // The file to look at is the one saved earlier or the one the dialog named, with its suffix:
    // "new" is looked for as new.json.
    const QString file = named ? path("plan.json") : withDesignSuffix(prompts.saveAnswer);
    compute::Design onDisk;
    // loadDesign returns an error text, empty on success. A file that was never written therefore
    // counts as not readable.
    const bool readable = !file.isEmpty() && io::loadDesign(file, onDisk).isEmpty();
    QCOMPARE(readable && compute::sameDesign(onDisk, *design), written);
    // Discarding does not clear the mark: maybeSave() only permits going on, and the design stays
    // modified.
    QCOMPARE(window->isWindowModified(), modified && !written);
}

void DocumentTest::saveWritesTheCurrentFileWithoutADialog()
{
    prompts.saveAnswer = path("plan.json");
    QVERIFY(doc->save()); // the first time it asks
    QCOMPARE(prompts.saveStarts.size(), 1);
    step();
    // With no answer left, a dialog that came up by mistake would count as cancelled and save()
    // would fail.
    prompts.saveAnswer.clear();
    QVERIFY(doc->save());
    QCOMPARE(prompts.saveStarts.size(), 1);
    compute::Design onDisk;
    QCOMPARE(io::loadDesign(path("plan.json"), onDisk), QString());
    QCOMPARE(onDisk.fields.Kisp, design->fields.Kisp);
    QCOMPARE(doc->path(), path("plan.json"));
    QVERIFY(!history().isModified());

    prompts.saveAnswer = path("copy.json");
    QVERIFY(doc->saveAs()); // always asks, and the copy becomes the current file
    QCOMPARE(prompts.saveStarts.size(), 2);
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
    // Starting from a complete design in JSON keeps everything valid except the three cells
    // spoiled above and the grids removed below.
    QJsonObject root = QJsonDocument::fromJson(io::designToJson(source)).object();
    QJsonObject grids = root["grids"].toObject();
    for (const char *keep : {"Lenght_ISUP", "DLIT_tabl", "Emcost_tabl", "Rez_tabl", "Km_tabl"})
        grids.remove(keep);
    // toObject() returned a copy, so the shortened object has to be put back into the root.
    root["grids"] = grids;
    QFile file(path("partial.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    file.close();

    step(); // something to ask about
    prompts.saveAnswers << SaveChoice::Discard;
    prompts.openAnswer = path("partial.json");
    doc->openCommand();
    QCOMPARE(prompts.saveQuestions, 1);
    // The list is compared in order: missing keys come first, then the checks. Three cells were
    // spoiled but only two checks speak up; the connectivity cell is replaced silently.
    QCOMPARE(prompts.warnings,
             (QStringList{"В файле нет ключей «grids.Lenght_ISUP», «grids.DLIT_tabl», "
                          "«grids.Emcost_tabl», «grids.Rez_tabl», «grids.Km_tabl»: для них взяты "
                          "значения по умолчанию",
                          "Сумма по всем исходностям должна быть равна 100%",
                          "Допускается ввод только четырех возможных типов станций: МнТС, "
                          "АМТС,GSM и NMT-450"}));
    QVERIFY(prompts.errors.isEmpty());
    QCOMPARE(design->ISHOD_tabl.cell(2, 1), std::string("50"));
    QCOMPARE(design->TipeStation_tabl.cell(2, 3), std::string("АМТС"));
    QCOMPARE(design->Sviaznost_tabl.cell(1, 5), std::string("прямой"));
    QCOMPARE(doc->path(), path("partial.json"));
    QVERIFY(history().isModified()); // the checks mended the file
    QCOMPARE(history().stack()->undoText(), QStringLiteral("Проверка открытого файла"));

    // One undo shows the file as it stands, which is what the file holds.
    history().undo();
    QVERIFY(!history().isModified());
    QCOMPARE(design->TipeStation_tabl.cell(2, 3), std::string("XYZ"));
    QCOMPARE(history().stack()->undoText(), QStringLiteral("Открытие файла"));
    // Opening is itself an undo entry, so a second undo brings back the design edited before it,
    // with the 87 set by step().
    history().undo();
    QCOMPARE(design->fields.Kisp, std::string("87"));

    // A file the checks leave alone opens unmodified.
    QCOMPARE(io::saveDesign(compute::Design(), path("plain.json")), QString());
    prompts.warnings.clear();
    prompts.saveAnswers << SaveChoice::Discard;
    QVERIFY(doc->open(path("plain.json")));
    QVERIFY(prompts.warnings.isEmpty());
    QVERIFY(!history().isModified());
}

void DocumentTest::fileThatCannotBeReadChangesNothing()
{
    QFile file(path("bad.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The range starts at 1, so "0" is well-formed JSON that fails only when the field is checked.
    file.write(R"({"format":"ss7plan-design","version":1,"fields":{"Kisp":"0"}})");
    file.close();
    step();
    const compute::DesignSnapshot before = compute::takeSnapshot(*design);
    QVERIFY(!doc->open(path("bad.json")));
    QCOMPARE(prompts.fileErrors,
             QStringList{QStringLiteral("Поле «Kisp»: «0» не является целым числом от 1 до 100")});
    QVERIFY(compute::sameDesign(*design, *before));
    QVERIFY(doc->path().isEmpty());
    QVERIFY(history().isModified());
    // The single entry is the edit from step(): a failed opening neither adds to the history nor
    // clears it.
    QCOMPARE(history().stack()->count(), 1);
}

void DocumentTest::recentFilesInTheMenuAndAFileThatHasGone()
{
    QMenu menu;
    QAction *exit = menu.addAction(QStringLiteral("Выход"));
    doc->attachRecentFiles(&menu, exit);
    // With an empty list nothing is inserted, and the menu holds just the exit item.
    QCOMPARE(menu.actions().size(), 1);
    for (const char *name : {"one.json", "two.json"}) {
        prompts.saveAnswer = path(name);
        QVERIFY(doc->saveAs());
    }
    auto *first = menu.findChild<QAction *>("RecentFileItem1");
    auto *second = menu.findChild<QAction *>("RecentFileItem2");
    QVERIFY(first && second);
    // The newest file comes first: one.json was saved before two.json, so it is second.
    QCOMPARE(first->data().toString(), path("two.json"));
    QCOMPARE(second->data().toString(), path("one.json"));
    QCOMPARE(menu.actions().last(), exit);
    QCOMPARE(recentfiles::lastFolder(), dir->path());

    // Opening from the list, with nothing to ask about.
    compute::Design other;
    other.fields.Kisp = "42";
    // The file is rewritten behind the document's back, so 42 can only come from reading it again.
    QCOMPARE(io::saveDesign(other, path("one.json")), QString());
    second->trigger();
    QCOMPARE(design->fields.Kisp, std::string("42"));
    QCOMPARE(prompts.saveQuestions, 0);
    QCOMPARE(menu.findChild<QAction *>("RecentFileItem1")->data().toString(), path("one.json"));

    // A file that has gone is taken off the list with a message, and the design stays.
    QVERIFY(QFile::remove(path("two.json")));
    step();
    // Opening one.json moved it to the top, so the second item is now two.json, the file just
    // removed.
    menu.findChild<QAction *>("RecentFileItem2")->trigger();
    QCOMPARE(prompts.fileErrors,
             QStringList{QStringLiteral("Файл «%1» не найден; он убран из списка "
                                        "последних файлов")
                             .arg(path("two.json"))});
    // The design is modified, yet no question came: the missing file is noticed before the user is
    // asked to give anything up.
    QCOMPARE(prompts.saveQuestions, 0);
    QCOMPARE(recentfiles::list(), QStringList{path("one.json")});
    // Deferred deletions wait for an event loop, which is not running here, so they are carried
    // out by hand before the items are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(menu.findChildren<QAction *>(QRegularExpression("^RecentFileItem")).size(), 1);
    QVERIFY(history().isModified());
}

// A file named by bytes that are no UTF-8 (a command line argument): it opens, the title and
// the report show the byte as its escape, "Сохранить" writes that very file, and the recent
// files, which keep texts, do not list it.
void DocumentTest::aNameThatIsNotUtf8IsOpenedAndSavedByteForByte()
{
    QMenu menu;
    QAction *exit = menu.addAction(QStringLiteral("Выход"));
    doc->attachRecentFiles(&menu, exit);
    compute::Design other;
    other.fields.Kisp = "42";
    // The byte 0xFF never occurs in UTF-8. The name is joined as bytes, since a QString could not
    // carry it.
    const QByteArray native = QFile::encodeName(dir->path()) + "/h\xffme.json";
    QCOMPARE(io::saveDesignToNativePath(other, native), QString());
    QVERIFY(doc->open(native));
    QVERIFY(prompts.fileErrors.isEmpty());
    QCOMPARE(design->fields.Kisp, std::string("42"));
    QCOMPARE(window->windowTitle(), "h\\xffme.json[*] — " + QString::fromUtf8(kCaption));
    QCOMPARE(doc->shownName(), QStringLiteral("h\\xffme.json"));
    QVERIFY(!window->isWindowModified());

    step();
    QVERIFY(doc->save());
    QCOMPARE(prompts.saveStarts.size(), 0); // no dialog
    QVERIFY(prompts.fileErrors.isEmpty());
    compute::Design onDisk;
    QCOMPARE(io::loadDesignFromNativePath(native, onDisk), QString());
    QCOMPARE(onDisk.fields.Kisp, design->fields.Kisp);
    QVERIFY(!window->isWindowModified());
    // Nothing but that file: no other name was written.
    QCOMPARE(filesIn(dir->path()), QList<QByteArray>{"h\xffme.json"});
    QVERIFY(recentfiles::list().isEmpty());
    QVERIFY(!menu.findChild<QAction *>("RecentFileItem1"));

    // A relative name is kept against the working folder of the moment it was opened.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));
    const bool opened = doc->open(QByteArray("h\xffme.json"));
    // The working folder belongs to the whole process, so it is restored before the result is
    // checked; a failure then cannot leave later tests in the wrong place. The save below also
    // runs from the old folder, where a name kept as relative would miss the file.
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(opened);
    step();
    QVERIFY(doc->save());
    QVERIFY(prompts.fileErrors.isEmpty());
    QCOMPARE(io::loadDesignFromNativePath(native, onDisk), QString());
    QCOMPARE(onDisk.fields.Kisp, design->fields.Kisp);
    QCOMPARE(filesIn(dir->path()), QList<QByteArray>{"h\xffme.json"});
    // Qt could not remove it with the folder.
    QCOMPARE(::unlink(native.constData()), 0);
}

QTEST_MAIN(DocumentTest)
#include "forms_document_test.moc"
