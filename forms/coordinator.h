#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace compute {
enum class DiagramStage;
}

class AppState;
class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class TAboutForm;
class TCompareForm;
class TItuCheckForm;
class TKmForm;
class TLinkSetsForm;
class TDiagramForm;
class TForecastForm;
class TManualForm;
class TMainForm;
class TOptimalForm;
class TResultKoefForm;
class TResultStrForm;

// Creates and shows the windows and carries what one window asks of another; owns the window
// selector, the pop-up menu shared by the main and the two results windows.
class Coordinator : public QObject
{
    Q_OBJECT
public:
    explicit Coordinator(AppState &state);
    ~Coordinator() override;

    // The windows in their order; all live until the coordinator ends.
    void createWindows();
    // The main window alone, so that it can be on screen before the others exist.
    void createMainWindow();
    // The hidden windows, in order, where they do not exist yet.
    void createHiddenWindows();
    // Creates the first hidden window (or part of one) that does not exist yet; false when
    // every window exists.
    bool createNextWindow();
    // Shows the main window; once it is on screen, runs firstShown and then creates the hidden
    // windows one per turn of the event loop, each when the input before it has been handled,
    // so that the user can work at once. Anything that needs a window earlier creates them all.
    void start(std::function<void()> firstShown);

    // nullptr until created.
    TMainForm *mainForm() const { return m_main.get(); }
    TAboutForm *aboutForm() const { return m_about.get(); }
    TResultKoefForm *resultKoefForm() const { return m_resultKoef.get(); }
    TResultStrForm *resultStrForm() const { return m_resultStr.get(); }
    TOptimalForm *optimalForm() const { return m_optimal.get(); }
    TKmForm *kmForm() const { return m_km.get(); }
    TItuCheckForm *ituCheckForm() const { return m_ituCheck.get(); }
    TLinkSetsForm *linkSetsForm() const { return m_linkSets.get(); }
    TCompareForm *compareForm() const { return m_compare.get(); }
    // Created the first time the user asks for the manual.
    TManualForm *manualForm() const { return m_manual.get(); }
    // The last of the hidden windows.
    TDiagramForm *diagramForm() const { return m_diagram.get(); }
    // Created the first time the user asks for the forecast.
    TForecastForm *forecastForm() const { return m_forecast.get(); }

    // The windows the selector marks.
    enum class Window { Main, Coefficients, Structure };

    // Keeps the size, place and pages of every window in the user's settings; each window comes
    // back so when it is created.
    void saveWindows() const;

    // Handlers of the pop-up menu
    void PopupMainItemClick();
    void PopupKoefItemClick();
    void PopupStructureItemClick();

private:
    void buildPopupMenu();
    void connectMainWindow();
    void createDiagramWindow();
    void connectCoefficientsWindow();
    void connectStructureWindow();
    void select(Window window);
    void popupAt(const QPoint &globalPos);
    void showAbout();
    void showManual();
    void showCoefficients();
    void runStructure();
    void showOptimisation();
    void showDistances();
    void showItuCheck();
    void showLinkSets();
    void showComparison(const QString &path);
    void showDiagram();
    // A window asked for while the optimisation window is up opens above it, as its child, since
    // the modal window blocks every other; once it closes, the window is one of its own again.
    void placeAboveModal(QWidget *window);
    // The window a warning of such a window is raised over.
    QWidget *modalOrMain() const;
    void optimisationClosed();
    void showForecast();
    // The coefficients, the structure or ρ of the check changed: a forecast on screen follows.
    void forecastInputsComputed();
    // A line of the picture leads to its cell in the grid the picture was drawn from.
    void showPairCell(compute::DiagramStage stage, int a, int b);

    AppState &m_state;
    // Destroyed in reverse order: the results windows go before the main window, which holds
    // the pop-up menu.
    std::unique_ptr<TMainForm> m_main;
    std::unique_ptr<TAboutForm> m_about;
    std::unique_ptr<TResultKoefForm> m_resultKoef;
    std::unique_ptr<TResultStrForm> m_resultStr;
    std::unique_ptr<TOptimalForm> m_optimal;
    std::unique_ptr<TKmForm> m_km;
    std::unique_ptr<TItuCheckForm> m_ituCheck;
    std::unique_ptr<TLinkSetsForm> m_linkSets;
    std::unique_ptr<TCompareForm> m_compare;
    std::unique_ptr<TManualForm> m_manual;
    std::unique_ptr<TDiagramForm> m_diagram;
    std::unique_ptr<TForecastForm> m_forecast;

    QMenu *PopupMenu1 = nullptr;
    QAction *PopupNewItem = nullptr;
    QAction *PopupMainItem = nullptr;
    QAction *PopupKoefItem = nullptr;
    QAction *PopupStructureItem = nullptr;
    QAction *PopupItuCheckItem = nullptr;
    QAction *PopupLinkSetsItem = nullptr;
    QAction *PopupForecastItem = nullptr;
    QAction *PopupAboutItem = nullptr;
    QAction *PopupExitItem = nullptr;
    QActionGroup *WindowSelector = nullptr;
    // Creates the next hidden window when the event loop has nothing else to do.
    QTimer m_idleCreation;
};
