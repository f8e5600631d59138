#pragma once

#include <QMainWindow>
#include <QStringList>
#include <string>
#include <vector>

#include "compute/design.h"
#include "forms/gridview.h"
#include "forms/handler.h"
#include "report/report.h"

namespace output {
struct Library;
}

class AppState;
class DesignDocument;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class PageControl;
class QWidget;
class UpDown;

// The main window: the whole input of one design, the commands and the shared pop-up menu.
// The main window: the whole input of one design and the commands.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(AppState &state);
    ~TMainForm() override;

    // Runs one of the handlers below as a command: an open cell editor stored first, a failure
    // shown in the error box, then the views and the fields bring themselves in line with the
    // design.
    void command(void (TMainForm::*handler)(), OpenEdits edits = OpenEdits::Store);

    // Handlers
    void FormCreate();
    void FormActivate();
    void OpenItemClick();
    void SaveItemClick();
    void SaveAsItemClick();
    void UndoItemClick();
    void RedoItemClick();
    // Every result table of the computations that ran, one CSV file each, into a chosen folder.
    void ExportCsvItemClick();
    // The report of the design and its results as a PDF file.
    void ReportPdfItemClick();
    // The same report printed, after a preview.
    void PrintItemClick();
    void KoefBtnClick();
    void StructureBtnClick();
    void DiagramItemClick();
    void CloseBtnClick();
    void ExitItemClick();
    void ManualItemClick();
    void AboutItemClick();
    void ItuCheckItemClick();
    void LinkSetsItemClick();
    void CompareItemClick();
    void ForecastItemClick();
    void Emcost_tablKeyPress(char32_t &key);
    void ISHOD_tablExit();
    void WisdnChange();
    void UpDown14Changing(bool &allowChange);
    void NtipestationChange();
    void TipeStation_tablKeyPress(char32_t &key);
    void Sviaznost_tablExit();
    void Rez_tablExit();
    void Sim1BtnClick();
    void SimBtnClick();
    // The service switch of check box 1..9, after the user changed its state.
    void CheckBoxClick(int box);

    // Fills the pages that are not in front at start; the program does it as soon as the window
    // is on screen, and before anything else needs them.
    void buildHiddenPages();
    // Builds the next of them (or, last, fits them to their texts); false once all are built.
    bool buildNextHiddenPage();

    // Makes the widgets show the field texts, check boxes and enabled states of the design.
    void showDesignState();

    // The structure results window has results the optimisation can start from.
    void enableOptimisation();

    // Opens the design file at path, as "Открыть…" does once the file is chosen.
    void openDesign(const QString &path);
    // As openDesign, for the bytes the file system knows the file by (a command line argument,
    // which need not be UTF-8).
    void openDesign(const QByteArray &nativePath);

    // "Проверка сети по E.733" and "Сводка по пучкам" can be chosen once a structure computation
    // has run to its end.
    void setItuCheckEnabled(bool enabled);
    // Shows the connectivity matrix with the cell [col, row] current, in front.
    void showConnectivityCell(int col, int row);

signals:
    void closed();
    // A design file has replaced the whole design; windows that show parts of it (the
    // thresholds Min and Max) bring their widgets in line.
    void designOpened();
    // The window became the active one.
    void activated();
    // The user asked for the shared pop-up menu at a global position.
    void popupRequested(const QPoint &globalPos);
    // The coefficient command has begun; from now on the structure command can be given.
    void coefficientCommandStarted();
    // The coefficient results are complete and to be shown.
    void coefficientsComputed();
    // The structure command was given here.
    void structureRequested();
    // "Схема сети" was chosen.
    void diagramRequested();
    // "Руководство пользователя" was chosen, or F1 pressed in any window.
    void manualRequested();
    // "О программе" was chosen.
    void aboutRequested();
    // "Проверка сети по E.733" was chosen.
    void ituCheckRequested();
    void linkSetsRequested();
    // The user chose another variant's file to compare the design with.
    void compareRequested(const QString &path);
    // "Прогноз на период планирования" was chosen.
    void forecastRequested();
    // The optimisation was asked for from the menu or its shortcut.
    void optimisationRequested();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Pages
    QSplitter *Splitter1;
    QLabel *Label1;
    QLabel *Label2;
    PageControl *PageControl1;
    QWidget *TabSheet1; // "Константы"
    QWidget *TabSheet2; // "Дополнительные услуги"
    QWidget *TabSheet3; // "Длины сообщений уровня ISUP"
    QWidget *TabSheet4; // "Статистика"
    PageControl *PC2;
    QWidget *TabSheet5; // "Станции сети"
    QWidget *TabSheet6; // "Матрица связности"
    QWidget *TabSheet7; // "Матрица емкостей"
    QWidget *TabSheet8; // "Матрица резервирования"

    // Fields with their arrow controls
    QLineEdit *Lenght_MTP;
    QLineEdit *Lenght_Chet;
    QLineEdit *Wisdn;
    QLineEdit *Wuser;
    QLineEdit *Wrouming;
    QLineEdit *Wbitstafing;
    QLineEdit *Kdobav;
    QLineEdit *Ymax;
    QLineEdit *Wsus = nullptr;
    QLineEdit *Wres = nullptr;
    QLineEdit *Winf = nullptr;
    QLineEdit *Winr = nullptr;
    QLineEdit *Wcpg = nullptr;
    QLineEdit *Wcon = nullptr;
    QLineEdit *Wccl = nullptr;
    QLineEdit *Kisp = nullptr;
    QLineEdit *Ntipestation;
    UpDown *UpDown1 = nullptr;
    UpDown *UpDown2 = nullptr;
    UpDown *UpDown3 = nullptr;
    UpDown *UpDown4 = nullptr;
    UpDown *UpDown5 = nullptr;
    UpDown *UpDown6 = nullptr;
    UpDown *UpDown7 = nullptr;
    UpDown *UpDown8 = nullptr;
    UpDown *UpDown9 = nullptr;
    UpDown *UpDown10 = nullptr;
    UpDown *UpDown11 = nullptr;
    UpDown *UpDown12 = nullptr;
    UpDown *UpDown13 = nullptr;
    UpDown *UpDown14 = nullptr;

    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox4 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *CheckBox6 = nullptr;
    QCheckBox *CheckBox7 = nullptr;
    QCheckBox *CheckBox8 = nullptr;
    QCheckBox *CheckBox9 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QGroupBox *GroupBox5 = nullptr;

    // Grids
    GridView *Lenght_ISUP = nullptr;
    GridView *ISHOD_tabl = nullptr;
    GridView *DLIT_tabl = nullptr;
    GridView *TipeStation_tabl = nullptr;
    GridView *Sviaznost_tabl = nullptr;
    GridView *Emcost_tabl = nullptr;
    GridView *Rez_tabl = nullptr;

    QPushButton *Sim1Btn = nullptr;
    QPushButton *RezTablBtn = nullptr;
    QPushButton *SimBtn = nullptr;
    QPushButton *KoefBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
    QPushButton *StructureBtn = nullptr;

    // Main menu
    QMenu *FileItem;
    QAction *OpenItem;
    QAction *SaveItem;
    QAction *SaveAsItem;
    QAction *ExportCsvItem;
    QAction *ReportPdfItem;
    QAction *PrintItem;
    QAction *NewItem;
    QAction *ExitItem;
    QMenu *EditItem;
    QAction *UndoItem;
    QAction *RedoItem;
    QMenu *RunItem;
    QAction *KoffItem;
    QAction *StructureItem;
    QAction *ItuCheckItem;
    QAction *LinkSetsItem;
    QAction *CompareItem;
    QAction *ForecastItem; // "Прогноз на период планирования"
    QAction *OptimalItem;
    QAction *DiagramItem; // "Схема сети"
    QMenu *HelppItem;
    QAction *ManualItem;
    QAction *AboutItem;

    struct FieldLink
    {
        QLineEdit *edit;
        std::string compute::Fields::*text;
    };

    void growToContents();
    // The indices of the station list, offered while a matrix cell is typed.
    QStringList stationIndices() const;
    // Gives the right half the width its matrices need, as far as the left half can spare it.
    void giveMatricesTheirWidth();
    void buildMenus();
    void buildConstantsPage();
    // The services page holds a stand-in of its sizes until buildServicesPage().
    void standInForServicesPage();
    void buildServicesPage();
    // The services page, or (standIn) a page of the same sizes with no fields or captions.
    void layOutServicesPage(bool standIn);
    // The services page's notes in italics (built without, so that start-up loads one face).
    void setNotesInItalics();
    void buildLengthsPage();
    void buildStatisticsPage();
    void buildStationsPage();
    void buildConnectivityPage();
    // The capacity page holds a stand-in of its grid's sizes until buildCapacityPage().
    void standInForCapacityPage();
    void buildCapacityPage();
    void buildReservationPage();
    // Puts the controls of the pages in the Tab order of the pages, then the buttons below them,
    // as in a window built at once: a page built later joins the end of the chain.
    void orderTabChain();
    // A field showing a text of the design; each change stores the text, then runs handler.
    QLineEdit *makeField(const char *name, std::string compute::Fields::*text, QWidget *parent,
                         void (TMainForm::*handler)() = nullptr);
    // The arrow control of a field made by makeField, within the field's limits.
    UpDown *makeUpDown(const char *name, QLineEdit *field, QWidget *parent);
    GridView *makeGrid(const char *name, grid::TextGrid &grid, const QString &hint,
                       QWidget *parent);
    // A command of this window: see command(). step names its undo step.
    template <typename F>
    void runOnDesign(F &&handler, OpenEdits edits = OpenEdits::Store,
                     const QString &step = kEditStep);
    // The name of the undo step of a handler run as a command.
    QString stepName(void (TMainForm::*handler)()) const;
    // The undo history in the menu "Правка" and the design file commands.
    void connectHistory();
    // The key hook of a grid running handler, which may change the key.
    GridView::KeyPressHook keyHook(void (TMainForm::*handler)(char32_t &key));
    // Connects a button, menu item or check box to a handler run as a command.
    template <typename Sender, typename Signal>
    void connectCommand(Sender *sender, Signal signal, void (TMainForm::*handler)(),
                        OpenEdits edits = OpenEdits::Store);

    AppState &m_state;
    compute::Design &m_design;
    std::vector<FieldLink> m_fields;
    // The notes under the service groups, set in italics with the hidden pages.
    std::vector<QLabel *> m_notes;
    QWidget *m_servicesStandIn = nullptr;
    QWidget *m_capacityStandIn = nullptr;
    bool m_complete = false;
    int m_pagesBuilt = 0;
    DesignDocument *m_document = nullptr;
    // The report of the design and the results on screen, with the network picture when asked,
    // made by the output library.
    report::ReportData reportData(const output::Library &library, bool withPicture = true) const;
    // The design file's folder and name with another suffix, for the export dialogs.
    QString suggestedPath(const QString &suffix) const;
};
