/*
 * Builds the about box, a modal dialog of fixed size, entirely in its constructor. An icon and
 * three centred texts stand in a frame above one button that closes the dialog; nothing is kept or
 * computed after that.
 */
#include "forms/About.h"

#include "compute/texts.h"

#include <ss7plan/version.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("AboutForm");
    setWindowTitle(QString::fromUtf8(compute::kAboutTitle));
    setModal(true);

    auto *frame = new QFrame(this);
    frame->setObjectName("Panel1");
    frame->setFrameShape(QFrame::StyledPanel);
    auto *picture = new QLabel(frame);
    picture->setObjectName("ProgramIcon");
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));

    Title = new QLabel(QString::fromUtf8(compute::kProgramTitle), frame);
    Title->setObjectName("Title");
    Title->setAlignment(Qt::AlignCenter);
    Title->setWordWrap(true);
    // The style hint makes Qt choose another serif font where Times New Roman is not installed.
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(19);
    font.setBold(true);
    Title->setFont(font);

    Comments = new QLabel(QString::fromUtf8(compute::kAboutComments), frame);
    Comments->setObjectName("Comments");
    Comments->setAlignment(Qt::AlignCenter);
    Comments->setWordWrap(true);

    Version = new QLabel(
        QString::fromUtf8(compute::kVersionLabel).arg(QStringLiteral(SS7PLAN_VERSION)), frame);
    Version->setObjectName("Version");
    Version->setAlignment(Qt::AlignCenter);

    auto *texts = new QVBoxLayout;
    texts->addWidget(Title);
    texts->addWidget(Comments);
    texts->addWidget(Version);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(picture, 0, Qt::AlignTop);
    frameLayout->addLayout(texts, 1);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QString::fromUtf8(compute::kExitCaption), this);
    BitBtn1->setObjectName("BitBtn1");
    // As the default button it also answers Enter; its click accepts the dialog, which closes it.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(frame, 1);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);

    // The size is at least 427 by 176 but grows where the texts need more, each side on its own: a
    // hint of 460 by 150 gives 460 by 176. The hint must be taken last, once the layout holds
    // every widget.
    setFixedSize(QSize(427, 176).expandedTo(sizeHint()));
}
