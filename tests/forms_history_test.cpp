/*
 * Edits a compute::Design directly and checks how DesignHistory turns those edits into undo steps.
 * The order matters: a test changes cells or fields first and then calls record(), which adds a
 * step only if the design differs from the state the history last knew. Undo and redo write back
 * into that same design, so the checks read the design itself, while signal spies count
 * notifications and stack() gives step texts and counts.
 */
#include "compute/design.h"
#include "forms/history.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// The undo history of the design, without a window.
class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void stepOnlyWhereTheDesignChanged();
    void undoAndRedoPutBackWholeStates();
    void savedStateDrivesTheModifiedMark();
    void oldestStepsDropOutAtTheLimit();
};

void HistoryTest::stepOnlyWhereTheDesignChanged()
{
    compute::Design design;
    // The history keeps working on this object, so the design is declared first and is destroyed
    // after it.
    DesignHistory history(design);
    QSignalSpy changed(&history, &DesignHistory::changed);
    QVERIFY(!history.record(QStringLiteral("Проверка")));
    design.ISHOD_tabl.setCell(1, 1, "51"); // its own text
    // Writing to a cell is not a change in itself: the cell already read 51, so record() returns
    // false, the stack stays empty and changed is not emitted.
    QVERIFY(!history.record(QStringLiteral("Проверка")));
    QCOMPARE(history.stack()->count(), 0);
    QCOMPARE(changed.count(), 0);

    design.ISHOD_tabl.setCell(1, 1, "52");
    QVERIFY(history.record(QStringLiteral("Правка ячейки")));
    QCOMPARE(history.stack()->count(), 1);
    QCOMPARE(history.stack()->undoText(), QStringLiteral("Правка ячейки"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(history.current()->ISHOD_tabl.cell(1, 1), std::string("52"));
}

void HistoryTest::undoAndRedoPutBackWholeStates()
{
    compute::Design design;
    DesignHistory history(design);
    QSignalSpy restored(&history, &DesignHistory::restored);
    design.Sviaznost_tabl.setCell(5, 2, "АМТС-3");
    // Two tables change before one record(), so both edits belong to one step and a single undo
    // has to put both back.
    design.Rez_tabl.setCell(2, 5, "Не задано");
    history.record(QStringLiteral("Правка ячейки"));
    design.fields.Ntipestation = "10";
    design.Sviaznost_tabl.setColCount(11);
    history.record(QStringLiteral("Количество станций"));

    history.undo();
    QCOMPARE(restored.count(), 1);
    QCOMPARE(design.fields.Ntipestation, std::string("9"));
    QCOMPARE(design.Sviaznost_tabl.colCount(), 10);
    QCOMPARE(design.Sviaznost_tabl.cell(5, 2), std::string("АМТС-3"));
    QCOMPARE(history.stack()->redoText(), QStringLiteral("Количество станций"));
    history.undo();
    QCOMPARE(design.Sviaznost_tabl.cell(5, 2), std::string("прямой"));
    QCOMPARE(design.Rez_tabl.cell(2, 5), std::string("МнТС-1"));
    // Comparing with a fresh design also covers the parts that the single checks above do not
    // name.
    QVERIFY(compute::sameDesign(design, compute::Design()));
    history.undo(); // nothing left: nothing happens
    QCOMPARE(restored.count(), 2);

    history.redo();
    history.redo();
    QCOMPARE(design.fields.Ntipestation, std::string("10"));
    QCOMPARE(design.Sviaznost_tabl.colCount(), 11);
    QCOMPARE(design.Rez_tabl.cell(2, 5), std::string("Не задано"));

    // A new step after an undo takes the place of what could be redone, and starts from the
    // state the undo put back.
    history.undo();
    design.Km_tabl.setCell(1, 2, "140");
    QVERIFY(history.record(QStringLiteral("Правка ячейки")));
    QVERIFY(!history.stack()->canRedo());
    history.undo();
    QCOMPARE(design.Km_tabl.cell(1, 2), std::string("0"));
    QCOMPARE(design.Sviaznost_tabl.cell(5, 2), std::string("АМТС-3"));
    QCOMPARE(design.fields.Ntipestation, std::string("9"));
}

void HistoryTest::savedStateDrivesTheModifiedMark()
{
    compute::Design design;
    DesignHistory history(design);
    QSignalSpy marks(&history, &DesignHistory::modifiedChanged);
    QVERIFY(!history.isModified());
    design.fields.Kisp = "87";
    history.record(QStringLiteral("Kisp"));
    QVERIFY(history.isModified());
    history.undo();
    QVERIFY(!history.isModified()); // back where the program started
    history.redo();
    history.markSaved();
    QVERIFY(!history.isModified());
    history.undo();
    QVERIFY(history.isModified()); // the start is no longer what the file holds
    // One signal per flip of the mark: record sets it, undo clears it, redo sets it, markSaved
    // clears it, and the last undo sets it again.
    QCOMPARE(marks.count(), 5);
    QCOMPARE(marks.last().at(0).toBool(), true);
}

void HistoryTest::oldestStepsDropOutAtTheLimit()
{
    compute::Design design;
    DesignHistory history(design);
    // Each step writes its own number to its own row, step 1 to row 27, step 5 to row 31 and step
    // 6 to row 32, so the rows show afterwards which steps are still applied.
    for (int step = 1; step <= DesignHistory::kLimit + 5; ++step) {
        design.Emcost_tabl.setCell(2, 26 + step, std::to_string(step));
        history.record(QStringLiteral("Правка ячейки"));
    }
    QCOMPARE(history.stack()->count(), DesignHistory::kLimit);
    while (history.stack()->canUndo())
        history.undo();
    // The five oldest steps are gone: the state after them is as far back as undo goes.
    QCOMPARE(design.Emcost_tabl.cell(2, 31), std::string("5"));
    QCOMPARE(design.Emcost_tabl.cell(2, 32), std::string("0"));
    // The starting state counted as unmodified, but its step has dropped out, so undoing as far as
    // possible no longer reaches it and the mark stays on.
    QVERIFY(history.isModified());
}

QTEST_MAIN(HistoryTest)
#include "forms_history_test.moc"
