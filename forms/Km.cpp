#include "forms/Km.h"
#include "compute/texts.h"

#include "compute/distances.h"
#include "compute/inputrules.h"
#include "compute/schema.h"
#include "forms/appstate.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/handler.h"
#include "forms/history.h"
#include "forms/windowparts.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TKmForm::TKmForm(AppState &state) : m_state(state)
{
    setObjectName("KmForm");
    setWindowTitle(QString::fromUtf8(compute::kKmTitle));
    setModal(true);

    Label1 = parts::makeCentredLabel(QString::fromUtf8(compute::kKmLabel), this, "Label1");

    const QString hint = QString::fromUtf8(compute::kKmHint);
    Km_tabl = parts::createGridView(state.views(), this, "Km_tabl", state.design.Km_tabl, hint,
                                    parts::GridLook{false, 60, 18, false}, this);
    if (compute::gridEntry(&compute::Design::Km_tabl).keys == compute::KeyFilter::Digits)
        Km_tabl->setKeyPressHook([this](char32_t key) {
            runCommand(
                m_state, this, [&] { Km_tablKeyPress(key); }, OpenEdits::Leave);
            return key;
        });
    recordCellEdits(state.history(), Km_tabl->gridModel());

    // The hint "Закончить" is not shown for this button.
    CloseBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QString::fromUtf8(compute::kKmCloseBtnCaption), this);
    CloseBtn->setObjectName("CloseBtn");
    // Enter presses the default button; Escape and the close box reject, which hides the window
    // as well.
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this,
            [this] { runCommand(m_state, this, [this] { CloseBtnClick(); }); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Km_tabl, 1);
    layout->addWidget(CloseBtn, 0, Qt::AlignHCenter);

    resize(parts::fittingSize(this, nullptr, 10));
}

void TKmForm::FormActivate()
{
    runCommand(
        m_state, this, [this] { compute::prepareDistanceMatrix(m_state.design); }, OpenEdits::Leave,
        QString::fromUtf8(compute::kKmStep));
}

void TKmForm::Km_tablKeyPress(char32_t &key)
{
    key = compute::filterDigit(key, m_state.warnings());
}

void TKmForm::CloseBtnClick()
{
    close();
}

void TKmForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TKmForm::showEvent(QShowEvent *event)
{
    // The grid is sized before it is first painted, also where the window system is slow to
    // activate it.
    FormActivate();
    if (!m_shownBefore) {
        m_shownBefore = true;
        parts::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}
