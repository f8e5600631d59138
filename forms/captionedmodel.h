#pragma once

#include "grid/textgrid.h"

#include <QAbstractTableModel>

// A table of texts with its captions in row 0, as the summaries come from compute/: one model
// row per row below the captions, the captions as the view's horizontal header.
class CaptionedTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CaptionedTableModel(QObject *parent = nullptr, grid::TextGrid table = {});

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    // True for the index of a cell below the captions.
    bool holds(const QModelIndex &index) const;
    // The text of the cell an index names.
    QString cellText(const QModelIndex &index) const;
    // What the header shows of a caption in a role: the caption itself as its text.
    virtual QVariant captionData(const QString &caption, int role) const;

    grid::TextGrid m_table;
};
