#include "forms/ResultStructure.h"

#include "forms/MAIN.h"
#include "forms/appstate.h"
#include "forms/widgets.h"

#include <QEvent>

TResultStrForm::TResultStrForm(AppState &state) : QWidget(nullptr, Qt::Window), m_state(state)
{
    setObjectName("ResultStrForm");
    setWindowTitle(QStringLiteral("Результат вычисления структуры сети ОКС №7"));
    resize(454, 385);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_state.mainForm()->popupAt(mapToGlobal(at)); });
}

void TResultStrForm::runStructure()
{
    if (!m_shownBefore) {
        m_shownBefore = true;
        centreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

void TResultStrForm::FormActivate()
{
    m_state.mainForm()->PopupStructureItem->setChecked(true);
}

void TResultStrForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
