#include "forms/appstate.h"

#include "forms/About.h"
#include "forms/Km.h"
#include "forms/MAIN.h"
#include "forms/Optimal.h"
#include "forms/ResultKoef.h"
#include "forms/ResultStructure.h"
#include "forms/Work1.h"
#include "forms/history.h"
#include "forms/windowmemory.h"

#include <QSettings>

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

AppState::AppState()
    : m_history(std::make_unique<DesignHistory>(design)),
      m_warningBox(std::make_unique<WarningBox>(*this))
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

namespace {

// A window comes up where the user last left it, once it has placed itself by default.
void remembered(QWidget *window)
{
    QSettings settings;
    restoreWindowState(settings, window);
}

} // namespace

void AppState::saveWindows() const
{
    // The warning and about boxes have their size and place fixed.
    QSettings settings;
    for (const QWidget *window : std::initializer_list<const QWidget *>{
             m_main.get(), m_resultKoef.get(), m_resultStr.get(), m_optimal.get(), m_km.get()})
        if (window)
            saveWindowState(settings, window);
}

void AppState::createWindows()
{
    createMainWindow();
    createHiddenWindows();
}

void AppState::createMainWindow()
{
    if (!m_main) {
        m_main = std::make_unique<TMainForm>(*this);
        remembered(m_main.get());
    }
}

void AppState::createHiddenWindows()
{
    createMainWindow();
    m_main->buildHiddenPages();
    if (!m_mistake)
        m_mistake = std::make_unique<TMistake>();
    if (!m_about)
        m_about = std::make_unique<TAboutForm>();
    if (!m_resultKoef) {
        m_resultKoef = std::make_unique<TResultKoefForm>(*this);
        remembered(m_resultKoef.get());
    }
    if (!m_resultStr) {
        m_resultStr = std::make_unique<TResultStrForm>(*this);
        remembered(m_resultStr.get());
    }
    if (!m_optimal) {
        m_optimal = std::make_unique<TOptimalForm>(*this);
        remembered(m_optimal.get());
    }
    if (!m_km) {
        m_km = std::make_unique<TKmForm>(*this);
        remembered(m_km.get());
    }
}

TMistake *AppState::mistake()
{
    createHiddenWindows();
    return m_mistake.get();
}

TAboutForm *AppState::aboutForm()
{
    createHiddenWindows();
    return m_about.get();
}

TResultKoefForm *AppState::resultKoefForm()
{
    createHiddenWindows();
    return m_resultKoef.get();
}

TResultStrForm *AppState::resultStrForm()
{
    createHiddenWindows();
    return m_resultStr.get();
}

TOptimalForm *AppState::optimalForm()
{
    createHiddenWindows();
    return m_optimal.get();
}

TKmForm *AppState::kmForm()
{
    createHiddenWindows();
    return m_km.get();
}
