#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class GridModel;
class QKeyEvent;

// The cell editor's delegate: lets the grid see each typed key and keeps the editor open while
// another window (a warning box, a menu) takes the focus for a moment.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // What the delegate asks of the grid it draws and edits for.
    class Grid
    {
    public:
        virtual const GridModel *cellModel() const = 0;
        // The user works in the grid: it has the focus or a cell editor is open.
        virtual bool worksInGrid() const = 0;
        virtual QModelIndex currentCell() const = 0;
        // Sees each key bound for a cell editor first; returns false when the key must not go
        // on.
        virtual bool filterEditorKey(QWidget *editor, QKeyEvent *event) = 0;
        // The texts a cell editor of the cell offers to complete what is typed; none for most.
        virtual QStringList offersFor(const QModelIndex &cell) const = 0;
        // What the cell holds once the cell editor stores text there.
        virtual QString storedText(const QModelIndex &cell, const QString &text) const = 0;

    protected:
        ~Grid() = default;
    };

    GridDelegate(Grid &grid, QObject *parent);

    // The current cell of the grid that has the focus is filled and framed; that of a grid
    // without the focus is only outlined, and a fixed cell is never drawn as current.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // An editor of a cell with offers completes what is typed from them. Every key typed while
    // the offers are shown goes through the grid's key filter as any other, and a chosen offer
    // is typed into the editor key by key through it as well.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    // The editor's text as the grid keeps it in the cell.
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // Types text over the whole of the editor's text, key by key.
    void typeOver(QWidget *editor, const QString &text) const;

    Grid &m_grid;
};
