#pragma once

#include <QDialog>

class AppState;

// The distance matrix between the stations, shown modally.
class TKmForm : public QDialog
{
    Q_OBJECT
public:
    explicit TKmForm(AppState &state);

private:
    AppState &m_state;
};
