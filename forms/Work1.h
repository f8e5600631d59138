#pragma once

#include <QDialog>

class QLabel;
class QMenu;
class QPushButton;

// The warning box through which every check tells the user about a problem.
class TMistake : public QDialog
{
    Q_OBJECT
public:
    explicit TMistake(QWidget *parent = nullptr);

    // Sets the message and shows the box modally; returns when the user has closed it.
    void showWarning(const QString &text);

    void CloseItemClick();

private:
    QLabel *Label2;
    QPushButton *BitBtn1;
    QMenu *PopupMenu1;
    QAction *CloseItem;
};
