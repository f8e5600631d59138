#pragma once

#include "compute/design.h"
#include "compute/diagram.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class AppState;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace diagram {
class NetworkScene;
}

// The picture's view: the wheel zooms about the mouse.
class DiagramView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DiagramView(QWidget *parent = nullptr);

    // Shows the whole picture; from now on a resize fits it again, until the user zooms.
    void fitPicture();
    // Fits a picture the user has not zoomed again when it no longer fits.
    void fitWhenCut();
    double zoom() const;
    bool userZoomed() const { return m_userZoomed; }
    // Whether pictures shown before are shown again from what was painted (on by default);
    // off, every paint draws the scene. How many paints were taken from an earlier one.
    void setKeepsFrames(bool keeps) { m_keepsFrames = keeps; }
    int framesShownAgain() const { return m_framesShownAgain; }

signals:
    // The background was clicked (pressed and released without a drag).
    void backgroundClicked();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A picture the view has shown whole before, at the same scale and place, is shown again
    // from what was painted then.
    void paintEvent(QPaintEvent *event) override;

private:
    // What the view painted of a picture, at a scale and place in a viewport of a size.
    struct Frame
    {
        quint64 content = 0;
        QTransform transform;
        QSize size;
        QPainter::RenderHints hints;
        QImage pixels;
    };
    static constexpr size_t kFrames = 4;
    void setUserZoomed(bool zoomed);
    // The image in memory the window is painted into, where the viewport's pixels can be read
    // back from it one for one.
    const QImage *paintedInto() const;

    std::vector<Frame> m_frames; // the latest first
    bool m_keepsFrames = true;
    int m_framesShownAgain = 0;
    bool m_userZoomed = false;
    bool m_backgroundPress = false;
    QPoint m_pressAt;
};

// The window "Схема сети": the signalling network as a picture, before and after the
// optimisation, drawn from the design and the results the windows hold.
class TDiagramForm : public QWidget
{
    Q_OBJECT
public:
    explicit TDiagramForm(AppState &state);
    ~TDiagramForm() override;

    // Shows the window in front, drawn from the design and results as they stand.
    void showInFront();
    // Draws anew when the design or the results changed since the picture was drawn; a hidden
    // window waits until it is shown.
    void refresh();
    diagram::NetworkScene *scene() const { return m_scene; }
    // Picks station's relations out as a click on its node does; 0 ends the pick.
    void pickStation(int station);

    // Handlers
    void BeforeRBtnClick();
    void AfterRBtnClick();
    void TransitBoxClick();
    void RezBoxClick();
    void ChangeBoxClick();
    void CircleRBtnClick();
    void CoordRBtnClick();
    void MinLoadBoxChange();
    void FitBtnClick();
    void UndoClick();
    void RedoClick();
    void ExportBtnClick();
    void CloseBtnClick();

signals:
    // A line was clicked; the stage tells which results grid holds its cell [a, b].
    void pairClicked(compute::DiagramStage stage, int a, int b);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Runs a handler as a command of this window (see runCommand).
    void command(void (TDiagramForm::*handler)());
    void redraw();
    // The check by E.733 at the ρ of its window, where nothing else changed.
    void showRho();
    void nodeMoved(int station, QPoint position);
    void nodePicked(int station);
    void setLayout(compute::PictureLayout layout);
    // The layout buttons as the design holds it.
    void showLayout();
    compute::Diagram currentDiagram(QString &notice) const;
    bool optimisationAvailable() const;

    AppState &m_state;
    QRadioButton *BeforeRBtn;
    QRadioButton *AfterRBtn;
    QCheckBox *RezBox;
    QCheckBox *TransitBox;
    QCheckBox *ChangeBox;
    QRadioButton *CircleRBtn;
    QRadioButton *CoordRBtn;
    QLabel *MinLoadLabel;
    QSpinBox *MinLoadBox;
    QPushButton *FitBtn;
    QPushButton *ExportBtn;
    QPushButton *CloseBtn;
    QLabel *NoticeLabel;
    DiagramView *DiagramView1;
    diagram::NetworkScene *m_scene;

    // What the picture on screen was drawn from, to see when it needs drawing anew.
    std::unique_ptr<compute::Design> m_drawnDesign;
    int m_drawnStructureRun = -1;
    int m_drawnOptimisationRun = -1;
    int m_drawnRho = -1;
    int m_drawnComparison = -1;
    bool m_fitPending = true;
    bool m_shownBefore = false;
    QString m_lastExport;
    QTimer m_refreshLater;
};
