#include "forms/appstate.h"

#include "forms/About.h"
#include "forms/Km.h"
#include "forms/MAIN.h"
#include "forms/Optimal.h"
#include "forms/ResultKoef.h"
#include "forms/ResultStructure.h"
#include "forms/Work1.h"

namespace {

// The sink that shows each warning in the warning box and returns when the user closed it.
class WarningBox : public compute::Warnings
{
public:
    explicit WarningBox(AppState &state) : m_state(state) {}
    void show(const std::string &text) override
    {
        if (TMistake *box = m_state.mistake())
            box->showWarning(QString::fromStdString(text));
    }

private:
    AppState &m_state;
};

} // namespace

AppState::AppState() : m_warningBox(std::make_unique<WarningBox>(*this))
{
    m_warnings = m_warningBox.get();
}

AppState::~AppState()
{
    m_km.reset();
    m_optimal.reset();
    m_resultStr.reset();
    m_resultKoef.reset();
    m_about.reset();
    m_mistake.reset();
    m_main.reset();
}

void AppState::setWarnings(compute::Warnings *sink)
{
    m_warnings = sink ? sink : m_warningBox.get();
}

void AppState::createWindows()
{
    m_main = std::make_unique<TMainForm>(*this);
    m_mistake = std::make_unique<TMistake>();
    m_about = std::make_unique<TAboutForm>();
    m_resultKoef = std::make_unique<TResultKoefForm>(*this);
    m_resultStr = std::make_unique<TResultStrForm>(*this);
    m_optimal = std::make_unique<TOptimalForm>(*this);
    m_km = std::make_unique<TKmForm>(*this);
}
