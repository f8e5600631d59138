#pragma once

#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/optimisation.h"
#include "compute/snapshot.h"
#include "compute/structure.h"
#include "compute/warnings.h"

#include <memory>

class TMainForm;
class TMistake;
class TAboutForm;
class TResultKoefForm;
class TResultStrForm;
class TOptimalForm;
class TKmForm;
class TDiagramForm;

// Everything the windows share: the design and the results live in grids and field texts here,
// the windows only show them. Created once by the program and given to every window.
class AppState
{
public:
    AppState();
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    compute::Design design;
    compute::CoefficientResults coefficients;
    compute::StructureResults structure;
    compute::OptimisationResults optimisation;

    // What a result set was computed from, for the network picture to tell whether it still
    // matches the design: how often the command ran, the design and link source of its last
    // run, and whether that run completed.
    struct ResultInputs
    {
        int runs = 0;
        compute::DesignSnapshot design;
        compute::LinkSource source = compute::LinkSource::WithReservation;
        bool complete = true;
        int structureRun = 0; // the optimisation: the structure run it started from
    };
    ResultInputs structureInputs;
    ResultInputs optimisationInputs;
    // After each run of the structure or the optimisation command, complete or not.
    void noteStructureRun(compute::LinkSource source, bool complete);
    void noteOptimisationRun(compute::LinkSource source, bool complete);

    // Where the checks report problems: the warning box, or a recording sink in tests.
    compute::Warnings &warnings() { return *m_warnings; }
    // nullptr goes back to the warning box.
    void setWarnings(compute::Warnings *sink);

    // The seven windows, created in this order; all live until the program ends.
    void createWindows();
    // The main window alone, so that it can be on screen before the others exist.
    void createMainWindow();
    // The six hidden windows, in order, where they do not exist yet.
    void createHiddenWindows();

    TMainForm *mainForm() const { return m_main.get(); }
    // A hidden window asked for before its creation is created there and then.
    TMistake *mistake();
    TAboutForm *aboutForm();
    TResultKoefForm *resultKoefForm();
    TResultStrForm *resultStrForm();
    TOptimalForm *optimalForm();
    TKmForm *kmForm();
    TDiagramForm *diagramForm();
    // Shows the window "Схема сети" in front, drawn from the design and results as they stand.
    void showDiagram();

private:
    std::unique_ptr<compute::Warnings> m_warningBox;
    compute::Warnings *m_warnings = nullptr;
    // Destroyed in reverse order: the results windows go before the main window whose menu
    // they use.
    std::unique_ptr<TMainForm> m_main;
    std::unique_ptr<TMistake> m_mistake;
    std::unique_ptr<TAboutForm> m_about;
    std::unique_ptr<TResultKoefForm> m_resultKoef;
    std::unique_ptr<TResultStrForm> m_resultStr;
    std::unique_ptr<TOptimalForm> m_optimal;
    std::unique_ptr<TKmForm> m_km;
    std::unique_ptr<TDiagramForm> m_diagram;
};
