#include "forms/Optimal.h"

#include "forms/MAIN.h"
#include "forms/appstate.h"

TOptimalForm::TOptimalForm(AppState &state) : m_state(state)
{
    setObjectName("OptimalForm");
    setWindowTitle(QStringLiteral("Результат оптимизации сети ОКС №7"));
    resize(454, 385);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_state.mainForm()->popupAt(mapToGlobal(at)); });
}
