#pragma once

#include <QDialog>

class AppState;

// Shows the optimised network, modally.
class TOptimalForm : public QDialog
{
    Q_OBJECT
public:
    explicit TOptimalForm(AppState &state);

private:
    AppState &m_state;
};
