#include "forms/Work1.h"

#include "compute/texts.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TMistake::TMistake(QWidget *parent) : QDialog(parent)
{
    setObjectName("Mistake");
    setWindowTitle(QString::fromUtf8(compute::kWarningCaption));
    setModal(true);

    auto *frame = new QFrame(this);
    frame->setObjectName("Bevel1");
    frame->setFrameShape(QFrame::StyledPanel);
    auto *picture = new QLabel(frame);
    picture->setObjectName("Image1");
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumWidth(51);

    Label2 = new QLabel(frame);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setFixedWidth(241);
    Label2->setMinimumHeight(57);
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(16);
    Label2->setFont(font);

    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(picture);
    frameLayout->addWidget(Label2, 1);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QString::fromUtf8(compute::kUnderstoodCaption), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(frame, 1);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    CloseItem = PopupMenu1->addAction(QString::fromUtf8(compute::kUnderstoodItem));
    CloseItem->setObjectName("CloseItem");
    connect(CloseItem, &QAction::triggered, this, &TMistake::CloseItemClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->exec(mapToGlobal(at)); });

    // Escape closes a dialog by itself. The box cannot be resized by the user; it grows with a
    // long message so that no line is cut off.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TMistake::showWarning(const QString &text)
{
    // A warning raised while the box is up (a check run again from within the box's own loop)
    // waits its turn: the box never runs inside itself, and each text is shown once the one
    // before it is closed.
    m_waiting << text;
    if (m_showing)
        return;
    m_showing = true;
    // The box has no owner window, so give the activation back to the window that raised it:
    // its cell editor or field carries on where the user was typing. That window may be gone
    // by the time the box closes (a popup of offers, deleted meanwhile).
    const QPointer<QWidget> previous = QApplication::activeWindow();
    while (!m_waiting.isEmpty()) {
        Label2->setText(m_waiting.takeFirst());
        BitBtn1->setFocus();
        exec();
    }
    m_showing = false;
    if (previous && previous != this && previous->isVisible())
        previous->activateWindow();
}

void TMistake::CloseItemClick()
{
    accept();
}
