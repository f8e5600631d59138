/*
 * Drives the file commands of the main window and checks that a saved design comes back whole,
 * that a file which cannot be read or written leaves the design, the screen and the former file as
 * they were, and that an edit in progress is stored by saving and dropped by opening. Each test
 * works in a temporary folder of its own and sets the answers of the file dialogs beforehand in
 * the recorded prompts, which also collect the messages. States before and after are compared as
 * screen(), the text the controls show, and as the design's JSON.
 */
#include "tests/support/windowtest.h"

#include "compute/network.h"
#include "forms/history.h"
#include "io/designfile.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// The design file commands of the main window: "Открыть…" and "Сохранить как…".
class DesignFileTest : public WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuOrderAndShortcuts();
    void savedDesignComesBackWhole();
    void malformedFileChangesNothing_data();
    void malformedFileChangesNothing();
    void failedSaveShowsItsMessage_data();
    void failedSaveShowsItsMessage();
    void openedDesignIsShownAsItStands();
    void saveStoresUnfinishedEdit();
    void fullDiskKeepsTheFormerFileAndTheChanges();
    void openDropsUnfinishedEdit();

private:
    // What the main window shows: every grid row, field, check box and enabled state.
    QStringList screen() const;
    QStringList coefficientResults() const;
    QString path(const QString &name) const { return dir->filePath(name); }
    void writeFile(const QString &name, const QByteArray &text);

    // Made new for each test and deleted with its content in cleanup.
    std::unique_ptr<QTemporaryDir> dir;
};

void DesignFileTest::init()
{
    // The folder is made before the base class sets up, and cleanup goes in the reverse order, so
    // the folder exists for as long as that setup stands.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    WindowTest::init();
}

void DesignFileTest::cleanup()
{
    WindowTest::cleanup();
    dir.reset();
}

// Builds one line per grid row, field, check box and group box, each starting with the control's
// name, so that two snapshots can be compared as plain lists. Controls are found by object name,
// so those on pages not in front are read too.
QStringList DesignFileTest::screen() const
{
    TMainForm *m = p->main();
    QStringList out;
    for (GridView *view : {child<GridView>(m, "Lenght_ISUP"), child<GridView>(m, "ISHOD_tabl"),
                           child<GridView>(m, "DLIT_tabl"), child<GridView>(m, "TipeStation_tabl"),
                           child<GridView>(m, "Sviaznost_tabl"), child<GridView>(m, "Emcost_tabl"),
                           child<GridView>(m, "Rez_tabl")}) {
        const QAbstractItemModel *model = view->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            out << view->objectName() + QStringLiteral(": ") + cells.join(QLatin1Char('|'));
        }
    }
    const auto enabled = [](const QWidget *w) {
        return w->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off");
    };
    for (const char *name :
         {"Lenght_MTP", "Lenght_Chet", "Wisdn", "Wuser", "Wrouming", "Wbitstafing", "Kdobav",
          "Ymax", "Wsus", "Wres", "Winf", "Winr", "Wcpg", "Wcon", "Wccl", "Kisp", "Ntipestation"}) {
        // findChild gives null for an unknown name and the line below dereferences it, so a
        // renamed control must be renamed in this list too.
        const auto *edit = m->findChild<QLineEdit *>(name);
        out << QString::fromLatin1(name) + QStringLiteral(" = ") + edit->text() + enabled(edit);
    }
    for (int i = 1; i <= 9; ++i) {
        const auto *box = m->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(i));
        out << box->objectName() +
                   (box->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]")) +
                   enabled(box);
    }
    for (int i = 1; i <= 5; ++i) {
        const auto *group = m->findChild<QGroupBox *>(QStringLiteral("GroupBox%1").arg(i));
        out << group->objectName() + enabled(group);
    }
    return out;
}

// Flattens the five result grids and Nrc into one list, so that a calculation before saving can be
// compared with one made after opening.
QStringList DesignFileTest::coefficientResults() const
{
    const compute::CoefficientResults &r = p->state.coefficients;
    QStringList out;
    for (const grid::TextGrid *g : {&r.ResultLenght_tabl, &r.ResultV1_tabl, &r.ResultV2_tabl,
                                    &r.ResultKoef1_tabl, &r.ResultKoef2_tabl})
        for (const std::string &row : g->visibleRows())
            out << QString::fromStdString(row);
    out << QStringLiteral("Nrc = ") + QString::fromStdString(r.Nrc);
    return out;
}

void DesignFileTest::writeFile(const QString &name, const QByteArray &text)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

void DesignFileTest::menuOrderAndShortcuts()
{
    TMainForm *m = p->main();
    QStringList items;
    for (QAction *a : child<QMenu>(m, "FileItem")->actions())
        items << a->objectName() + QLatin1Char('|') +
                     (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Both order and texts count. Separators are listed too, by name with a dash, as a command
    // moved across one would otherwise go unseen.
    QCOMPARE(items,
             (QStringList{"OpenItem|&Открыть…", "SaveItem|&Сохранить", "SaveAsItem|Сохранить &как…",
                          "N4|-", "ExportCsvItem|&Экспорт результатов в CSV…",
                          "ReportPdfItem|О&тчёт в PDF…", "PrintItem|Пе&чать…",
                          "CompareItem|Сравнить с &другим вариантом…", "N6|-",
                          "NewItem|&Восстановление таблиц", "N2|-", "ExitItem|В&ыход"}));
    QCOMPARE(child<QAction>(m, "OpenItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(child<QAction>(m, "SaveItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(child<QAction>(m, "SaveAsItem")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QVERIFY(child<QAction>(m, "OpenItem")->isEnabled() &&
            child<QAction>(m, "SaveItem")->isEnabled() &&
            child<QAction>(m, "SaveAsItem")->isEnabled());

    // The shortcuts reach the commands; a cancelled dialog does nothing at all.
    const QStringList before = screen();
    // No answer has been set in the prompts at this point, so each dialog counts as cancelled; the
    // lists of starts show that it was opened.
    QTest::keyClick(m, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(p->prompts.openStarts.size(), 1);
    QTest::keyClick(m, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(p->prompts.saveStarts.size(), 1); // no file yet: "Сохранить" asks for one
    QTest::keyClick(m, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p->prompts.saveStarts.size(), 2);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());
    QVERIFY(p->prompts.fileErrors.isEmpty());
    QCOMPARE(screen(), before);
    // The [*] is Qt's placeholder for the modified mark: windowTitle() returns it as set, so this
    // text is the same for a changed design.
    QCOMPARE(m->windowTitle(),
             QStringLiteral("Без имени[*] — Разработка междугородней сигнальной сети ОКС №7"));
}

void DesignFileTest::savedDesignComesBackWhole()
{
    TMainForm *m = p->main();
    compute::Design &d = p->design();

    // A station renamed, then hidden by a smaller station count: its cells stay in the store.
    showPageOf(child<GridView>(m, "TipeStation_tabl"));
    // Column 1, row 9 is the name of the last of the nine stations, the one that the smaller count
    // below hides.
    Program::typeInto(child<GridView>(m, "TipeStation_tabl"), 1, 9, "Brest2");
    child<UpDown>(m, "UpDown14")->step(-1);
    QCOMPARE(child<QLineEdit>(m, "Ntipestation")->text(), QStringLiteral("8"));
    // Heading plus 8 stations; the cells of row 9 are out of range but kept.
    QCOMPARE(d.TipeStation_tabl.rowCount(), 9);
    showPageOf(child<GridView>(m, "Emcost_tabl"));
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 1, "1000");
    showPageOf(child<GridView>(m, "DLIT_tabl"));
    Program::typeInto(child<GridView>(m, "DLIT_tabl"), 1, 1, "75");
    // Two steps down from the default 88 give the 86 checked below.
    for (int i = 0; i < 2; ++i)
        child<UpDown>(m, "UpDown7")->step(-1);
    for (int i = 0; i < 6; ++i)
        child<UpDown>(m, "UpDown4")->step(-1);
    showPageOf(child<QCheckBox>(m, "CheckBox3"));
    clickBox(child<QCheckBox>(m, "CheckBox3"));
    for (int i = 0; i < 3; ++i)
        child<UpDown>(m, "UpDown6")->step(1);
    clickBox(child<QCheckBox>(m, "CheckBox1"));
    clickBox(child<QCheckBox>(m, "CheckBox4"));
    showPageOf(child<QCheckBox>(m, "CheckBox5"));
    clickBox(child<QCheckBox>(m, "CheckBox5"));
    // Written straight into the design, past the controls: screen() does not show the distances,
    // so the JSON and the cell itself are what prove that they came back.
    d.Km_tabl.setCell(3, 2, "250");
    QCOMPARE(child<QLineEdit>(m, "Kisp")->text(), QStringLiteral("86"));
    QCOMPARE(child<QLineEdit>(m, "Wisdn")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(m, "Wrouming")->text(), QStringLiteral("3"));
    QVERIFY(!child<QCheckBox>(m, "CheckBox2")->isEnabled());
    QVERIFY(!child<QGroupBox>(m, "GroupBox1")->isEnabled());

    child<QPushButton>(m, "KoefBtn")->click();
    QVERIFY(p->prompts.errors.isEmpty());
    // These four snapshots are taken after the calculation and before the save. The warnings are a
    // copy, so the list can show later whether opening added one.
    const QStringList results = coefficientResults();
    const QStringList saved = screen();
    const QByteArray design = io::designToJson(d);
    const QStringList warnings = p->prompts.warnings;

    // Given without a suffix: the save must add .json and leave no file under the bare name.
    p->prompts.saveAnswer = path("plan");
    child<QAction>(m, "SaveItem")->trigger();
    QVERIFY(p->prompts.fileErrors.isEmpty());
    QVERIFY(QFile::exists(path("plan.json")));
    QVERIFY(!QFile::exists(path("plan")));

    // Back to the defaults, as after start-up.
    child<QAction>(m, "NewItem")->trigger();
    // These assignments replace parts of the live design without telling the controls, so
    // showDesignState has to follow to bring them to the screen.
    d.fields = compute::Fields();
    d.checkBoxes = compute::CheckBoxes();
    d.enabled = compute::EnabledStates();
    compute::writeDefaultDistances(d);
    m->showDesignState();
    QCOMPARE(child<QLineEdit>(m, "Kisp")->text(), QStringLiteral("88"));
    QCOMPARE(cellText(d.TipeStation_tabl, 1, 9), QStringLiteral("АМТС Брест"));
    // Guards the comparison further down: had the reset changed nothing, an open that does nothing
    // would pass it.
    QVERIFY(screen() != saved);
    child<QPushButton>(m, "KoefBtn")->click();
    QVERIFY(coefficientResults() != results);

    p->prompts.openAnswer = path("plan.json");
    child<QAction>(m, "OpenItem")->trigger();
    QCOMPARE(p->prompts.openStarts.constLast(), path("plan.json"));
    QVERIFY(p->prompts.fileErrors.isEmpty());
    // Opening runs the checks: the reservation matrix, not set since the station list was
    // typed into, is filled silently and nothing else is found.
    QCOMPARE(p->prompts.warnings, warnings);
    QCOMPARE(cellText(d.Rez_tabl, 1, 2), QStringLiteral("АМТС-6"));
    // Their mends are an undo step of their own; undone, the design is shown as it was saved.
    QCOMPARE(child<QAction>(m, "UndoItem")->text(),
             QStringLiteral("&Отменить: Проверка открытого файла"));
    // The undo has to come before the comparison, because the checks run on opening have filled
    // the reservation matrix, which was saved in its not-set state.
    child<QAction>(m, "UndoItem")->trigger();
    QCOMPARE(screen(), saved);
    QCOMPARE(io::designToJson(d), design);
    QCOMPARE(cellText(d.Km_tabl, 3, 2), QStringLiteral("250"));
    QCOMPARE(cellText(d.TipeStation_tabl, 1, 9), QStringLiteral("Brest2"));

    // Calculates again from the opened design; equal results show that the inputs came through the
    // file unchanged.
    child<QPushButton>(m, "KoefBtn")->click();
    QVERIFY(p->prompts.errors.isEmpty());
    QCOMPARE(coefficientResults(), results);

    // The hidden station shows again, as it would have before saving.
    child<UpDown>(m, "UpDown14")->step(1);
    // From 8 back to 9 stations, so 10 rows, and the kept name reappears: the file must have
    // carried the cells beyond the visible rows.
    QCOMPARE(child<GridView>(m, "TipeStation_tabl")->model()->rowCount(), 10);
    QCOMPARE(child<GridView>(m, "TipeStation_tabl")->model()->index(9, 1).data().toString(),
             QStringLiteral("Brest2"));
}

void DesignFileTest::malformedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    // A valid opening, so that the part a row appends is what the reader rejects. The last row
    // leaves it out, as there the format itself is wrong.
    const QByteArray head = R"({"format": "ss7plan-design", "version": 1, )";
    QTest::newRow("field out of its range")
        << head + R"("fields": {"Kisp": "101"}})"
        << QStringLiteral("Поле «Kisp»: «101» не является целым числом от 1 до 100");
    QTest::newRow("check box not true or false")
        << head + R"("checkBoxes": {"CheckBox3": "yes"}})"
        << QStringLiteral("Флажок «CheckBox3»: ожидается true или false");
    // The number 69 stands second in the first row and is reported as [1, 0], column before row.
    QTest::newRow("cell not a text")
        << head + R"("grids": {"DLIT_tabl": {"colCount": 2, "rowCount": 4, "cells": [["", 69]]}}})"
        << QStringLiteral("Таблица «DLIT_tabl», ключ «cells»: ячейка [1, 0] не является текстом");
    // The file gives no station count and the message reckons with 9: nine stations and a heading
    // make 10 in each direction.
    QTest::newRow("matrix smaller than the station count")
        << head + R"("grids": {"Sviaznost_tabl": {"colCount": 5, "rowCount": 5, "cells": []}}})"
        << QStringLiteral("Таблица «Sviaznost_tabl»: размер 5 × 5 (столбцы × строки) не "
                          "подходит для 9 станций, ожидается 10 × 10");
    QTest::newRow("another program's file")
        << QByteArray(R"({"format": "spreadsheet", "version": 1})")
        << QStringLiteral("Ключ «format»: файл не является проектом сети ОКС №7 (ожидается "
                          "«ss7plan-design»)");
}

void DesignFileTest::malformedFileChangesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    TMainForm *m = p->main();

    // Edits of this run, one of them still being typed.
    child<UpDown>(m, "UpDown7")->step(-1);
    showPageOf(child<QCheckBox>(m, "CheckBox3"));
    clickBox(child<QCheckBox>(m, "CheckBox3"));
    showPageOf(child<GridView>(m, "Emcost_tabl"));
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 1, "4");
    // Left unfinished by the false: the editor stays open with 12 in it, and a failed open must
    // not close it.
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 2, "12", false);
    const QStringList before = screen();
    const QByteArray design = io::designToJson(p->design());

    writeFile("bad.json", file);
    p->prompts.openAnswer = path("bad.json");
    child<QAction>(m, "OpenItem")->trigger();
    QCOMPARE(p->prompts.fileErrors, QStringList{message});
    QCOMPARE(screen(), before);
    QCOMPARE(io::designToJson(p->design()), design);
    QCOMPARE(m->windowTitle(),
             QStringLiteral("Без имени[*] — Разработка междугородней сигнальной сети ОКС №7"));

    // The unfinished edit goes on where it stood.
    QVERIFY(child<GridView>(m, "Emcost_tabl")->isEditing());
    // Sent to whatever has the focus, so it also shows that the editor kept it through the failed
    // open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!child<GridView>(m, "Emcost_tabl")->isEditing());
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 2), QStringLiteral("12"));
}

void DesignFileTest::failedSaveShowsItsMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reason"); // empty where the system words it

    QTest::newRow("read-only file")
        << "plan.json" << true << QStringLiteral("файл доступен только для чтения");
    // The folder is not created by the test, and the cause is in the system's own words, so only
    // the opening of the message is compared.
    QTest::newRow("missing folder") << "missing/plan.json" << false << QString();
}

void DesignFileTest::failedSaveShowsItsMessage()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(QString, reason);

    if (readOnly) {
        writeFile(name, "former text");
        // Write permission is missing on the file alone; its folder can still be written, so a
        // save that replaced the file by a new one has to be refused as well.
        QVERIFY(QFile::setPermissions(path(name), QFile::ReadOwner | QFile::ReadGroup));
    }
    p->prompts.saveAnswer = path(name);
    child<QAction>(p->main(), "SaveItem")->trigger();
    QCOMPARE(p->prompts.fileErrors.size(), 1);
    const QString head = QStringLiteral("Не удалось сохранить файл «%1»: ").arg(path(name));
    if (reason.isEmpty()) {
        QVERIFY2(p->prompts.fileErrors[0].startsWith(head) &&
                     p->prompts.fileErrors[0].size() > head.size(),
                 qPrintable(p->prompts.fileErrors[0]));
        QVERIFY(!QFile::exists(path(name)));
    } else {
        QCOMPARE(p->prompts.fileErrors[0], head + reason);
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("former text"));
    }
    // Nothing else is left in the folder.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files),
             readOnly ? QStringList{name} : QStringList());
}

void DesignFileTest::openedDesignIsShownAsItStands()
{
    // Eight stations, one of them of a type the station list check would replace.
    compute::Design other;
    compute::RecordedWarnings quiet;
    other.fields.Ntipestation = "8";
    // Called before the XYZ is written, so that the file holds the odd type unmended.
    compute::applyStationList(other, quiet);
    other.TipeStation_tabl.setCell(2, 3, "XYZ");
    QCOMPARE(io::saveDesign(other, path("other.json")), QString());

    p->prompts.openAnswer = path("other.json");
    child<QAction>(p->main(), "OpenItem")->trigger();
    QVERIFY(p->prompts.fileErrors.isEmpty());
    QCOMPARE(child<QLineEdit>(p->main(), "Ntipestation")->text(), QStringLiteral("8"));
    // Opening checks the station list as leaving it would, and the mended design is modified.
    QCOMPARE(p->prompts.warnings, QStringList{QString::fromUtf8(compute::kWarnStationTypes)});
    // (3, 2) is row then column, the same cell as setCell(2, 3) above.
    QCOMPARE(child<GridView>(p->main(), "TipeStation_tabl")->model()->index(3, 2).data().toString(),
             QStringLiteral("АМТС"));
    QVERIFY(p->main()->isWindowModified());
    // One undo shows the file as it stands.
    child<QAction>(p->main(), "UndoItem")->trigger();
    QCOMPARE(child<GridView>(p->main(), "TipeStation_tabl")->model()->index(3, 2).data().toString(),
             QStringLiteral("XYZ"));
    QCOMPARE(child<QLineEdit>(p->main(), "Ntipestation")->text(), QStringLiteral("8"));
    QCOMPARE(io::designToJson(p->design()), io::designToJson(other));
    // The file as loaded is the clean point of the history and the mends lie one step above it, so
    // undoing them clears the modified mark.
    QVERIFY(!p->main()->isWindowModified());
    // The undo does not run the check again, which would have warned a second time.
    QCOMPARE(p->prompts.warnings.size(), 1);
}

void DesignFileTest::saveStoresUnfinishedEdit()
{
    TMainForm *m = p->main();
    showPageOf(child<GridView>(m, "Emcost_tabl"));
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 3, "4321", false);
    QVERIFY(child<GridView>(m, "Emcost_tabl")->isEditing());

    p->prompts.saveAnswer = path("plan.json");
    // Sent to the cell editor, which holds the focus; the shortcut must still reach the command,
    // and the command must store the edit before it writes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(p->prompts.saveStarts.size(), 1);
    QVERIFY(p->prompts.fileErrors.isEmpty());
    // Reads the file back into a second design, so the check sees what was written and not what is
    // in memory.
    compute::Design reread;
    QCOMPARE(io::loadDesign(path("plan.json"), reread), QString());
    QCOMPARE(cellText(reread.Emcost_tabl, 2, 3), QStringLiteral("4321"));
}

// Saving onto a full disk names the cause, leaves the former file as it was and the changes
// unsaved: closing the program asks again and stays up while the save cannot be done.
void DesignFileTest::fullDiskKeepsTheFormerFileAndTheChanges()
{
    const QByteArray disk = QFile::encodeName(path("disk"));
    QVERIFY(QDir().mkpath(path("disk")));
    // Mounting needs privileges that a plain user often lacks, so a refusal skips the test. The
    // small size means little has to be filled, and the mount covers just a folder of this test.
    if (::mount("tmpfs", disk.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0)
        QSKIP("no tmpfs can be mounted here");
    // Runs on the way out, also when a failed check returns early, and so before cleanup removes
    // the folder. MNT_DETACH unhooks the mount even while a file on it is open.
    const auto unmount = qScopeGuard([&] { ::umount2(disk.constData(), MNT_DETACH); });
    // Written after the mount, which would otherwise hide it, and before the filler takes the
    // room.
    writeFile("disk/plan.json", "former text");
    // Every block that is left taken by a file of its own.
    {
        const int fd = ::open((disk + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        struct statvfs st;
        // The free bytes are f_bavail blocks of f_frsize bytes each: 60 blocks of 4096 would be
        // 245760.
        QCOMPARE(::fstatvfs(fd, &st), 0);
        // posix_fallocate reserves real blocks, where a mere change of size would leave a hole and
        // the disk empty. It returns the error number itself, 0 on success.
        QCOMPARE(::posix_fallocate(fd, 0, static_cast<off_t>(st.f_bavail * st.f_frsize)), 0);
        ::close(fd);
    }
    TMainForm *m = p->main();
    showPageOf(child<GridView>(m, "Emcost_tabl"));
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 3, "4321");
    QVERIFY(p->state.history().isModified());

    const QString message = QStringLiteral("Не удалось сохранить файл «%1»: на диске нет места")
                                .arg(path("disk/plan.json"));
    p->prompts.saveAnswer = path("disk/plan.json");
    child<QAction>(m, "SaveItem")->trigger();
    QCOMPARE(p->prompts.fileErrors, QStringList{message});
    QFile former(path("disk/plan.json"));
    QVERIFY(former.open(QIODevice::ReadOnly));
    // The former text must survive a save that fails for lack of room, so the save may not empty
    // the file before the new text is stored.
    QCOMPARE(former.readAll(), QByteArray("former text"));
    former.close();
    QVERIFY(p->state.history().isModified());
    // Hidden files are listed too, to catch a half-written temporary file under a dotted name.
    QCOMPARE(QDir(path("disk")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"filler", "plan.json"}));

    // "Сохранить" when asked on closing: the save fails again and the program stays up.
    p->prompts.saveAnswers = {SaveChoice::Save};
    // close() returns false when the window refuses the close event; one question and one more
    // error message tell that the refusal came from the failed save.
    QVERIFY(!m->close());
    QVERIFY(m->isVisible());
    QCOMPARE(p->prompts.saveQuestions, 1);
    QCOMPARE(p->prompts.fileErrors, (QStringList{message, message}));
    QVERIFY(p->state.history().isModified());

    // With room again the same answer saves the changes and closes.
    QVERIFY(QFile::remove(path("disk/filler")));
    p->prompts.saveAnswers = {SaveChoice::Save};
    QVERIFY(m->close());
    QCOMPARE(p->prompts.fileErrors.size(), 2);
    compute::Design reread;
    QCOMPARE(io::loadDesign(path("disk/plan.json"), reread), QString());
    QCOMPARE(cellText(reread.Emcost_tabl, 2, 3), QStringLiteral("4321"));
}

void DesignFileTest::openDropsUnfinishedEdit()
{
    compute::Design other;
    other.Emcost_tabl.setCell(2, 3, "555");
    QCOMPARE(io::saveDesign(other, path("other.json")), QString());

    TMainForm *m = p->main();
    showPageOf(child<GridView>(m, "Emcost_tabl"));
    // 99 is still in the editor while the file brings 555 for the same cell, so a late commit
    // would show.
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 3, "99", false);
    p->prompts.openAnswer = path("other.json");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(p->prompts.fileErrors.isEmpty());
    QVERIFY(!child<GridView>(m, "Emcost_tabl")->isEditing());
    // Leaving the grid afterwards writes nothing of the dropped edit.
    child<QPushButton>(m, "KoefBtn")->setFocus(Qt::MouseFocusReason);
    // View and store are both read, as the view could show 555 while the store had taken 99.
    QCOMPARE(child<GridView>(m, "Emcost_tabl")->model()->index(3, 2).data().toString(),
             QStringLiteral("555"));
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 3), QStringLiteral("555"));
}

QTEST_MAIN(DesignFileTest)
#include "forms_designfile_test.moc"
