/*
 * Builds a window that shows the manual's HTML pages from the program's resources in a text
 * browser, with buttons below it. The browser keeps the page history itself. The buttons only
 * drive it, so this code stores no reading position of its own, and the manual stays at the
 * reader's page as long as the window object lives.
 */
#include "forms/Manual.h"
#include "compute/texts.h"

#include "forms/windowparts.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QUrl kManualStart(QStringLiteral("qrc:/manual/manual.html"));

} // namespace

// Qt::Window makes this a window of its own even when a parent is given; the parent then only owns
// it.
TManualForm::TManualForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName("ManualForm");
    setWindowTitle(QString::fromUtf8(compute::kManualTitle));

    ManualBrowser = new QTextBrowser(this);
    ManualBrowser->setObjectName("ManualBrowser");
    ManualBrowser->setOpenExternalLinks(false);
    ManualBrowser->setSource(kManualStart);

    BackBtn = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack),
                              QString::fromUtf8(compute::kBackBtnCaption), this);
    BackBtn->setObjectName("BackBtn");
    BackBtn->setShortcut(QKeySequence::Back);
    // The start page was loaded before backwardAvailable is connected, so the initial state is set
    // by hand.
    BackBtn->setEnabled(false);
    connect(BackBtn, &QPushButton::clicked, ManualBrowser, &QTextBrowser::backward);
    connect(ManualBrowser, &QTextBrowser::backwardAvailable, BackBtn, &QPushButton::setEnabled);

    ContentsBtn = new QPushButton(QString::fromUtf8(compute::kContentsBtnCaption), this);
    ContentsBtn->setObjectName("ContentsBtn");
    // Loading the start page again is an ordinary navigation, so BackBtn can return from it to the
    // page just left.
    connect(ContentsBtn, &QPushButton::clicked, this,
            [this] { ManualBrowser->setSource(kManualStart); });

    CloseBtn = parts::makeCloseButton(this);
    CloseBtn->setShortcut(Qt::Key_Escape);
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BackBtn);
    buttons->addWidget(ContentsBtn);
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ManualBrowser, 1);
    layout->addLayout(buttons);

    resize(760, 620);
}

void TManualForm::showInFront()
{
    parts::showInFront(this, m_shownBefore);
}
