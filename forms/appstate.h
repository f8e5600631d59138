#pragma once

#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/optimisation.h"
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

    // Where the checks report problems: the warning box, or a recording sink in tests.
    compute::Warnings &warnings() { return *m_warnings; }
    // nullptr goes back to the warning box.
    void setWarnings(compute::Warnings *sink);

    // The seven windows, in the order they are created; all live until the program ends.
    void createWindows();
    TMainForm *mainForm() const { return m_main.get(); }
    TMistake *mistake() const { return m_mistake.get(); }
    TAboutForm *aboutForm() const { return m_about.get(); }
    TResultKoefForm *resultKoefForm() const { return m_resultKoef.get(); }
    TResultStrForm *resultStrForm() const { return m_resultStr.get(); }
    TOptimalForm *optimalForm() const { return m_optimal.get(); }
    TKmForm *kmForm() const { return m_km.get(); }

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
};
