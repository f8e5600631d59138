/*
 * Opens the real file dialog through the program's own prompts and inspects it from a timer,
 * because the call does not return while the dialog is up. The timer collects the visible texts,
 * the kinds of files and any column too narrow for its caption, then rejects the dialog. The
 * checks run on these lists after the call has returned.
 */
#include "forms/qttexts.h"
#include "tests/support/screen.h"
#include "tests/support/windowtest.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>

// Qt's file dialog as the design commands show it on a 1400 x 1000 screen: in Russian throughout
// and wide enough for its columns.
class FileDialogTest : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogInRussianAndWide();
};

void FileDialogTest::initTestCase()
{
    // Done before any dialog is created, so that its texts are already looked up in Russian.
    installRussianQtTexts(qApp);
}

void FileDialogTest::dialogInRussianAndWide()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One folder and one file give the list two rows, and the folder supplies a kind whose name is
    // Qt's own.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("проекты")));
    QFile file(dir.filePath(QStringLiteral("сеть.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QStringList texts;
    QStringList kinds;
    QStringList narrow;
    bool seen = false;
    QTimer inspector;
    inspector.setInterval(10);
    connect(&inspector, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        auto *tree = dialog->findChild<QTreeView *>();
        // The file model fills in the background. Until both entries have arrived the tick does
        // nothing and the next one tries again.
        if (!tree || tree->model()->rowCount(tree->rootIndex()) < 2)
            return;
        seen = true;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->isVisible())
                texts << label->text();
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            if (button->isVisible())
                texts << button->text();
        const QAbstractItemModel *model = tree->model();
        // Column 2 of Qt's file system model holds the kind of each entry.
        for (int r = 0; r < model->rowCount(tree->rootIndex()); ++r)
            kinds << model->index(r, 2, tree->rootIndex()).data().toString();
        const QHeaderView *header = tree->header();
        for (int c = 0; c < header->count(); ++c) {
            const QString caption = model->headerData(c, Qt::Horizontal).toString();
            // A column must fit its caption with 8 pixels to spare; hidden columns do not count.
            if (!header->isSectionHidden(c) &&
                header->sectionSize(c) < header->fontMetrics().horizontalAdvance(caption) + 8)
                narrow << caption;
        }
        // Ends the dialog's loop as a cancel would, hence the empty name checked below.
        dialog->reject();
    });
    inspector.start();
    const QString chosen = p->state.windowPrompts().askDesignToOpen(p->main(), dir.path());
    inspector.stop();
    QVERIFY(seen);
    QCOMPARE(chosen, QString());
    QVERIFY2(kinds.contains(QStringLiteral("Папка")), qPrintable(kinds.join(", ")));
    // The kinds of files come from the system's MIME descriptions in its own language; the
    // rest is Qt's.
    for (const QString &text : texts) {
        QString letters = text;
        // Only Latin letters are kept. A filter such as "(*.json)" leaves "json", which is then
        // removed, while an untranslated "Open" would remain and fail the check.
        letters.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
        letters.remove(QStringLiteral("json"));
        letters.remove(QStringLiteral("ssplan"));
        QVERIFY2(letters.isEmpty(), qPrintable(text));
    }
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(", ")));
}

SS7_TEST_MAIN_ON_SCREEN(FileDialogTest, 1400, 1000)
#include "forms_filedialog_test.moc"
