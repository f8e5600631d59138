#include "forms/Km.h"

#include "forms/appstate.h"

TKmForm::TKmForm(AppState &state) : m_state(state)
{
    setObjectName("KmForm");
    setWindowTitle(QStringLiteral("Матрица расстояний между станциями"));
    resize(454, 385);
}
