#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

#include "compute/design.h"

class AppState;
class GridModel;
class GridView;
class QActionGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class PageControl;
class QWidget;
class UpDown;

// The main window: the whole input of one design, the commands and the shared pop-up menu.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(AppState &state);
    ~TMainForm() override;

    // Pages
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
    QAction *NewItem;
    QAction *ExitItem;
    QMenu *RunItem;
    QAction *KoffItem;
    QAction *StructureItem;
    QAction *DiagramItem; // "Схема сети"
    QMenu *HelppItem;
    QAction *AboutItem;

    // The pop-up menu shared with the coefficient and structure results windows.
    QMenu *PopupMenu1;
    QAction *PopupNewItem;
    QAction *PopupMainItem;
    QAction *PopupKoefItem;
    QAction *PopupStructureItem;
    QAction *PopupAboutItem;
    QAction *PopupExitItem;
    QActionGroup *WindowSelector;

    // Handlers
    void FormCreate();
    void FormActivate();
    void OpenItemClick();
    void SaveItemClick();
    void KoefBtnClick();
    void StructureBtnClick();
    void DiagramItemClick();
    // Shows the connectivity matrix with the cell [col, row] current.
    void showConnectivityCell(int col, int row);
    void CloseBtnClick();
    void ExitItemClick();
    void AboutItemClick();
    void PopupMainItemClick();
    void PopupKoefItemClick();
    void PopupStructureItemClick();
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
    void CheckBox1Click() { CheckBoxClick(1); }
    void CheckBox2Click() { CheckBoxClick(2); }
    void CheckBox3Click() { CheckBoxClick(3); }
    void CheckBox4Click() { CheckBoxClick(4); }
    void CheckBox5Click() { CheckBoxClick(5); }
    void CheckBox6Click() { CheckBoxClick(6); }
    void CheckBox7Click() { CheckBoxClick(7); }
    void CheckBox8Click() { CheckBoxClick(8); }
    void CheckBox9Click() { CheckBoxClick(9); }
    // The service switch of check box 1..9, after the user changed its state.
    void CheckBoxClick(int box);

    // Shows the shared pop-up menu at a global position; used by every window that has it.
    void popupAt(const QPoint &globalPos);

    // Fills the pages that are not in front at start; the program does it as soon as the window
    // is on screen, and before anything else needs them.
    void buildHiddenPages();

    // Makes the widgets show the field texts, check boxes and enabled states of the design.
    void showDesignState();

    // Stores the text of every cell editor still open, as leaving the cell would; commands that
    // read the main window's tables from another window call it too.
    void storeOpenEdits();

    // Opens a design file as "Открыть…" does once the file is chosen: a file that cannot be
    // read shows its message and leaves the design as it was.
    void openDesign(const QString &path);

signals:
    void closed();
    // A design file has replaced the whole design; windows that show parts of it (the
    // thresholds Min and Max) bring their widgets in line.
    void designOpened();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct FieldLink
    {
        QLineEdit *edit;
        std::string compute::Fields::*text;
    };

    void growToContents();
    void buildMenus();
    void buildConstantsPage();
    void buildServicesPage();
    void buildLengthsPage();
    void buildStatisticsPage();
    void buildStationsPage();
    void buildConnectivityPage();
    void buildCapacityPage();
    void buildReservationPage();
    QLineEdit *makeField(const char *name, std::string compute::Fields::*text, QWidget *parent);
    UpDown *makeUpDown(const char *name, QLineEdit *field, int min, int max, QWidget *parent);
    GridView *makeGrid(const char *name, grid::TextGrid &grid, const QString &hint,
                       QWidget *parent);
    void fieldEdited(const FieldLink &link);
    // Runs a handler over the design, then brings the widgets in line with it.
    template <typename F> void runOnDesign(F &&handler);

    AppState &m_state;
    compute::Design &m_design;
    std::vector<FieldLink> m_fields;
    std::vector<GridModel *> m_models;
    bool m_complete = false;
    // The design file last opened or saved; the file dialogs start there.
    QString m_designPath;
};
