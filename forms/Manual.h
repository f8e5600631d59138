#pragma once

#include <QWidget>

class QTextBrowser;
class QPushButton;

// The user's manual, kept in the program's resources and shown beside the other windows.
class TManualForm : public QWidget
{
    Q_OBJECT
public:
    explicit TManualForm(QWidget *parent = nullptr);

    // Shows the manual in front, at the page the reader left it.
    void showInFront();

private:
    QTextBrowser *ManualBrowser;
    QPushButton *BackBtn;
    QPushButton *ContentsBtn;
    QPushButton *CloseBtn;
    bool m_shownBefore = false;
};
