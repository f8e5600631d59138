#include "forms/appstate.h"

#include "forms/About.h"
#include "forms/Diagram.h"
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
    m_diagram.reset();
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
    createMainWindow();
    createHiddenWindows();
}

void AppState::createMainWindow()
{
    if (!m_main)
        m_main = std::make_unique<TMainForm>(*this);
}

void AppState::createHiddenWindows()
{
    createMainWindow();
    m_main->buildHiddenPages();
    if (!m_mistake)
        m_mistake = std::make_unique<TMistake>();
    if (!m_about)
        m_about = std::make_unique<TAboutForm>();
    if (!m_resultKoef)
        m_resultKoef = std::make_unique<TResultKoefForm>(*this);
    if (!m_resultStr)
        m_resultStr = std::make_unique<TResultStrForm>(*this);
    if (!m_optimal)
        m_optimal = std::make_unique<TOptimalForm>(*this);
    if (!m_km)
        m_km = std::make_unique<TKmForm>(*this);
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

TDiagramForm *AppState::diagramForm()
{
    // Created when first asked for: most sessions never draw the picture.
    if (!m_diagram) {
        m_diagram = std::make_unique<TDiagramForm>(*this);
        // A line of the picture leads to its cell in the grid the picture was drawn from.
        QObject::connect(m_diagram.get(), &TDiagramForm::pairClicked, m_diagram.get(),
                         [this](compute::DiagramStage stage, int a, int b) {
                             switch (stage) {
                             case compute::DiagramStage::Design:
                                 mainForm()->showConnectivityCell(a, b);
                                 break;
                             case compute::DiagramStage::Structure:
                                 resultStrForm()->showLinkCell(a, b);
                                 break;
                             case compute::DiagramStage::Optimised:
                                 optimalForm()->showLinkCell(a, b);
                                 break;
                             }
                         });
    }
    return m_diagram.get();
}

void AppState::showDiagram()
{
    TDiagramForm *form = diagramForm();
    form->show();
    form->raise();
    form->activateWindow();
    form->refresh();
}

void AppState::noteStructureRun(compute::LinkSource source, bool complete)
{
    ++structureInputs.runs;
    structureInputs.design = compute::takeSnapshot(design);
    structureInputs.source = source;
    structureInputs.complete = complete;
}

void AppState::noteOptimisationRun(compute::LinkSource source, bool complete)
{
    ++optimisationInputs.runs;
    optimisationInputs.design = compute::takeSnapshot(design);
    optimisationInputs.source = source;
    optimisationInputs.complete = complete;
    optimisationInputs.structureRun = structureInputs.runs;
}

TKmForm *AppState::kmForm()
{
    createHiddenWindows();
    return m_km.get();
}
