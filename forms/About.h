/*
 * Declares the modal dialog whose constructor fills in the program title, comments and version.
 */
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box.
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);

private:
    QLabel *Title;
    QLabel *Comments;
    QLabel *Version;
    QLabel *Licence;
    QPushButton *BitBtn1;
};
