#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QMenu;
class QPushButton;

// The warning box through which every check tells the user about a problem.
class TMistake : public QDialog
{
    Q_OBJECT
public:
    explicit TMistake(QWidget *parent = nullptr);

    // Sets the message and shows the box modally; returns when the user has closed it. Called
    // while the box is up, it returns at once and the text follows when the box is closed.
    void showWarning(const QString &text);

    void CloseItemClick();

private:
    QLabel *Label2;
    QPushButton *BitBtn1;
    QMenu *PopupMenu1;
    QAction *CloseItem;
    QStringList m_waiting;
    bool m_showing = false;
};
