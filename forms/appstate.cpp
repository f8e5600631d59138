#include "forms/appstate.h"

#include <QDialog>

namespace {

// Each warning in the warning box of the prompts, over the tables as they stand.
class PromptedWarnings : public compute::Warnings
{
public:
    explicit PromptedWarnings(AppState &state) : m_state(state) {}
    void show(const std::string &text) override
    {
        const Views::Pause pause(m_state.views());
        m_state.prompts().showWarning(QString::fromStdString(text));
    }

private:
    AppState &m_state;
};

} // namespace

AppState::AppState() : m_warnings(std::make_unique<PromptedWarnings>(*this)) {}

AppState::~AppState() = default;

void AppState::setPrompts(Prompts *prompts)
{
    m_prompts = prompts ? prompts : &m_windowPrompts;
}

void AppState::showError(QWidget *parent, const QString &message)
{
    if (m_errorsShowing.contains(message))
        return;
    m_errorsShowing << message;
    const Views::Pause pause(m_views);
    m_prompts->showError(parent ? parent : m_mainWindow.data(), message);
    m_errorsShowing.removeOne(message);
}

int AppState::runModal(QDialog *dialog)
{
    const Views::Pause pause(m_views);
    return dialog->exec();
}
