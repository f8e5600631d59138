/*
 * Shows the signalling network as a picture that can be zoomed, dragged, filtered and exported.
 * The window reads designs, results and choices from the shared AppState, turns them into a
 * compute::Diagram and hands that to the scene, which DiagramView displays. Commands change the
 * state and lead to redraw, which draws unconditionally, or to refresh, which first compares the
 * state with what was last drawn. Changes from elsewhere arrive through the history's signal and a
 * zero timer. The view fits the picture to the window until the user zooms, and can keep painted
 * frames to show them again.
 */
#include "forms/Diagram.h"

#include "compute/comparison.h"
#include "compute/itucheck.h"
#include "compute/snapshot.h"
#include "compute/texts.h"
#include "diagram/scene.h"
#include "forms/appstate.h"
#include "forms/handler.h"
#include "forms/history.h"
#include "forms/outputlibrary.h"
#include "forms/windowparts.h"

#include <QBackingStore>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

QString uiText(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

DiagramView::DiagramView(QWidget *parent) : QGraphicsView(parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // Zooming by the wheel keeps the point under the cursor in place.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setUserZoomed(false);
}

void DiagramView::fitPicture()
{
    // The mode is reset first, so that the scroll bars are off before fitInView measures the room.
    setUserZoomed(false);
    if (scene())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

// Only shrinks: a picture 1200 wide at scale 0.8 takes 960 and is fitted again in a view of 900,
// while one taking 700 keeps its scale. A scale the user chose is left alone.
void DiagramView::fitWhenCut()
{
    if (m_userZoomed || !scene())
        return;
    const QRectF shown = transform().mapRect(scene()->sceneRect());
    // The room is taken as if no scroll bars were shown, so their presence cannot change the
    // answer.
    const QSize room = maximumViewportSize();
    if (shown.width() > room.width() || shown.height() > room.height())
        fitPicture();
}

void DiagramView::setUserZoomed(bool zoomed)
{
    m_userZoomed = zoomed;
    // A fitted picture needs no scroll bars; without them a new size is fitted in one step,
    // not with scroll bars shown for the old scale and taken away again.
    const Qt::ScrollBarPolicy policy = zoomed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

// A scale chosen with the wheel survives a new window size; otherwise the picture is fitted again.
void DiagramView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (!m_userZoomed)
        fitPicture();
}

void DiagramView::mousePressEvent(QMouseEvent *event)
{
    // Noted before the base class handles the press. A press on an item belongs to that item, so
    // its release must not count as a click on the background.
    m_backgroundPress = event->button() == Qt::LeftButton && !itemAt(event->pos());
    m_pressAt = event->pos();
    QGraphicsView::mousePressEvent(event);
}

// Dragging the background scrolls the view, so a release counts as a click only near the press: a
// shift of 2 and 1 pixels sums to 3 and counts, one of 2 and 2 sums to 4 and does not.
void DiagramView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (m_backgroundPress && event->button() == Qt::LeftButton &&
        (event->pos() - m_pressAt).manhattanLength() < 4)
        emit backgroundClicked();
    m_backgroundPress = false;
}

// Gives the image the window is painted into, or nullptr where there is none. The ratio must be 1,
// since paintEvent takes widget coordinates as pixel positions in this image.
const QImage *DiagramView::paintedInto() const
{
    QBackingStore *store = window()->backingStore();
    const QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || device->devicePixelRatio() != 1)
        return nullptr;
    return static_cast<const QImage *>(device);
}

// Paints through a small store of finished frames. A frame that matches the content key, size,
// pixel format, hints and transform is copied to the screen; otherwise the scene is painted
// normally and the result is read back as a new frame. Without a usable image, with another kind
// of scene or for a partial repaint, the store is left out altogether.
void DiagramView::paintEvent(QPaintEvent *event)
{
    const auto *picture = qobject_cast<const diagram::NetworkScene *>(scene());
    const QRect all = viewport()->rect();
    // Only a repaint of the whole viewport may use or fill the store: after a partial one, the
    // pixels outside the region were not painted in this event.
    const QImage *store =
        m_keepsFrames && picture && event->region() == QRegion(all) ? paintedInto() : nullptr;
    if (!store) {
        QGraphicsView::paintEvent(event);
        return;
    }
    const QTransform transform = viewportTransform();
    // All nine elements must be equal, as the kept pixels fit only the very scale and scroll
    // position they were painted at.
    const auto sameTransform = [&](const QTransform &t) {
        return t.m11() == transform.m11() && t.m12() == transform.m12() &&
               t.m13() == transform.m13() && t.m21() == transform.m21() &&
               t.m22() == transform.m22() && t.m23() == transform.m23() &&
               t.m31() == transform.m31() && t.m32() == transform.m32() &&
               t.m33() == transform.m33();
    };
    const auto shown = std::find_if(m_frames.begin(), m_frames.end(), [&](const Frame &f) {
        return f.content == picture->contentKey() && f.size == all.size() &&
               f.pixels.format() == store->format() && f.hints == renderHints() &&
               sameTransform(f.transform);
    });
    if (shown != m_frames.end()) {
        QPainter painter(viewport());
        // Replaces the pixels instead of blending, so nothing painted earlier shows through.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), shown->pixels);
        // Moves the frame found to the front and keeps the order of the others: from A, B, C a hit
        // on C gives C, A, B. The last frame is thus the one shown longest ago.
        std::rotate(m_frames.begin(), shown, shown + 1);
        ++m_framesShownAgain;
        return;
    }
    QGraphicsView::paintEvent(event);
    // What was painted, read back from the window's image.
    const QRect painted(viewport()->mapTo(window(), QPoint(0, 0)), all.size());
    // A viewport reaching past the image would give a frame with undefined or blank edges, so none
    // is kept.
    if (!store->rect().contains(painted))
        return;
    // When the store is full, the frame shown longest ago makes room.
    if (m_frames.size() == kFrames)
        m_frames.pop_back();
    // The pixels are copied out, because later painting goes on in the same window image.
    m_frames.insert(m_frames.begin(), Frame{picture->contentKey(), transform, all.size(),
                                            renderHints(), store->copy(painted)});
}

// The view is scaled alike in both directions, so the horizontal factor alone is the zoom.
double DiagramView::zoom() const
{
    return transform().m11();
}

void DiagramView::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y();
    // A purely horizontal turn has no vertical part and is left to the base class.
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // One notch of the wheel is 120; each notch zooms by a quarter, within 1:20 and 20:1.
    const double factor = std::pow(1.25, steps / 120.0);
    // From zoom 2 a notch forward gives 2.5 and a notch back 1.6. A smaller step of 60 multiplies
    // by the square root of 1.25, so two of them equal one notch.
    const double next = zoom() * factor;
    // A step that would leave the range is dropped, not cut to the limit: at 18 a notch forward
    // would give 22.5, so the zoom stays 18. The event is still accepted, so that it does not go
    // on to scroll the view.
    if (next < 0.05 || next > 20) {
        event->accept();
        return;
    }
    // Marks the scale as the user's, so that later resizes and redraws do not fit the picture
    // again.
    setUserZoomed(true);
    scale(factor, factor);
    event->accept();
}

// Builds the controls, the scene and the view, then connects them. Nothing is drawn here: the
// first drawing comes with showEvent.
TDiagramForm::TDiagramForm(AppState &state) : m_state(state)
{
    setObjectName(QStringLiteral("DiagramForm"));
    setWindowTitle(uiText(compute::kPictureSection));
    resize(900, 700);

    BeforeRBtn = new QRadioButton(uiText(compute::kPictureBefore), this);
    BeforeRBtn->setObjectName(QStringLiteral("BeforeRBtn"));
    BeforeRBtn->setChecked(true);
    AfterRBtn = new QRadioButton(uiText(compute::kPictureAfter), this);
    AfterRBtn->setObjectName(QStringLiteral("AfterRBtn"));
    TransitBox = new QCheckBox(uiText(compute::kPictureTransitLines), this);
    TransitBox->setObjectName(QStringLiteral("TransitBox"));
    TransitBox->setChecked(true);
    RezBox = new QCheckBox(uiText(compute::kWithReservation), this);
    RezBox->setObjectName(QStringLiteral("RezBox"));
    RezBox->setChecked(true);
    // With a comparison of two variants, the lines can show how their links change.
    ChangeBox = new QCheckBox(uiText(compute::kPictureByChange), this);
    ChangeBox->setObjectName(QStringLiteral("ChangeBox"));
    ChangeBox->setEnabled(false);
    CircleRBtn = new QRadioButton(uiText(compute::kPictureCircle), this);
    CircleRBtn->setObjectName(QStringLiteral("CircleRBtn"));
    CoordRBtn = new QRadioButton(uiText(compute::kPictureCoordinates), this);
    CoordRBtn->setObjectName(QStringLiteral("CoordRBtn"));
    // Radio buttons of one parent exclude each other. The group makes the layout pair a choice of
    // its own, apart from the before and after pair.
    auto *layoutGroup = new QButtonGroup(this);
    for (QRadioButton *button : {CircleRBtn, CoordRBtn}) {
        layoutGroup->addButton(button);
        button->setToolTip(uiText(compute::kPictureLayoutHint));
    }
    MinLoadLabel = new QLabel(uiText(compute::kPictureMinLoad), this);
    MinLoadLabel->setObjectName(QStringLiteral("MinLoadLabel"));
    MinLoadBox = new QSpinBox(this);
    MinLoadBox->setObjectName(QStringLiteral("MinLoadBox"));
    // In thousandths of an Erlang: 300 hides relations with a load below 0.3 Erl.
    MinLoadBox->setRange(0, 999999);
    MinLoadBox->setSingleStep(10);
    // A typed value counts when it is complete: on Enter or when the field is left.
    MinLoadBox->setKeyboardTracking(false);
    MinLoadBox->setToolTip(uiText(compute::kPictureMinLoadHint));
    MinLoadLabel->setToolTip(MinLoadBox->toolTip());
    MinLoadLabel->setBuddy(MinLoadBox);
    // Needs both layout buttons, so it comes after they are made.
    showLayout();
    FitBtn = new QPushButton(uiText(compute::kPictureFit), this);
    FitBtn->setObjectName(QStringLiteral("FitBtn"));
    ExportBtn = new QPushButton(uiText(compute::kPictureExport), this);
    ExportBtn->setObjectName(QStringLiteral("ExportBtn"));
    CloseBtn = new QPushButton(uiText(compute::kExitCaption), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    NoticeLabel = new QLabel(this);
    NoticeLabel->setObjectName(QStringLiteral("NoticeLabel"));
    NoticeLabel->setStyleSheet(QStringLiteral("color: #D55E00; font-weight: bold"));
    NoticeLabel->hide();

    m_scene = new diagram::NetworkScene(this);
    m_scene->setObjectName(QStringLiteral("NetworkScene"));
    DiagramView1 = new DiagramView(this);
    DiagramView1->setObjectName(QStringLiteral("DiagramView1"));
    DiagramView1->setScene(m_scene);

    // Two rows: what the picture shows, then how it is laid out and the commands; on one row the
    // window was wider than a 1400-pixel screen.
    auto *shown = new QHBoxLayout;
    shown->addWidget(BeforeRBtn);
    shown->addWidget(AfterRBtn);
    shown->addSpacing(12);
    shown->addWidget(RezBox);
    shown->addWidget(TransitBox);
    shown->addWidget(ChangeBox);
    shown->addStretch();
    auto *controls = new QHBoxLayout;
    controls->addWidget(CircleRBtn);
    controls->addWidget(CoordRBtn);
    controls->addSpacing(12);
    controls->addWidget(MinLoadLabel);
    controls->addWidget(MinLoadBox);
    controls->addStretch();
    controls->addWidget(FitBtn);
    controls->addWidget(ExportBtn);
    controls->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(shown);
    layout->addLayout(controls);
    layout->addWidget(NoticeLabel);
    layout->addWidget(DiagramView1, 1);

    // Sends each plain command through runCommand, so that no handler is called straight from a
    // signal.
    auto connectCommand = [this](auto *sender, auto signal, void (TDiagramForm::*handler)()) {
        connect(sender, signal, this, [this, handler] { command(handler); });
    };
    // The buttons and boxes are connected by clicked, which setChecked does not emit. redraw and
    // showLayout can therefore set them without starting the handlers again.
    connectCommand(BeforeRBtn, &QRadioButton::clicked, &TDiagramForm::BeforeRBtnClick);
    connectCommand(AfterRBtn, &QRadioButton::clicked, &TDiagramForm::AfterRBtnClick);
    connectCommand(TransitBox, &QCheckBox::clicked, &TDiagramForm::TransitBoxClick);
    connectCommand(RezBox, &QCheckBox::clicked, &TDiagramForm::RezBoxClick);
    connectCommand(ChangeBox, &QCheckBox::clicked, &TDiagramForm::ChangeBoxClick);
    // The layout is part of the design: each choice is an undo step of its own name.
    for (auto [button, handler] : {std::pair{CircleRBtn, &TDiagramForm::CircleRBtnClick},
                                   std::pair{CoordRBtn, &TDiagramForm::CoordRBtnClick}})
        connect(button, &QRadioButton::clicked, this, [this, handler = handler] {
            runCommand(
                m_state, this, [this, handler] { (this->*handler)(); }, OpenEdits::Store,
                uiText(compute::kPictureLayoutStep));
        });
    connectCommand(MinLoadBox, &QSpinBox::valueChanged, &TDiagramForm::MinLoadBoxChange);
    connectCommand(FitBtn, &QPushButton::clicked, &TDiagramForm::FitBtnClick);
    connectCommand(ExportBtn, &QPushButton::clicked, &TDiagramForm::ExportBtnClick);
    connectCommand(CloseBtn, &QPushButton::clicked, &TDiagramForm::CloseBtnClick);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connectCommand(escape, &QShortcut::activated, &TDiagramForm::CloseBtnClick);
    // Undo and redo as in the main window, so that a drag is taken back where it was made.
    auto *undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connectCommand(undo, &QShortcut::activated, &TDiagramForm::UndoClick);
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto *redo = new QShortcut(keys, this);
        connectCommand(redo, &QShortcut::activated, &TDiagramForm::RedoClick);
    }
    connect(m_scene, &diagram::NetworkScene::nodeClicked, this, &TDiagramForm::nodePicked);
    // Station 0 stands for none, so a click beside the network clears the pick.
    connect(DiagramView1, &DiagramView::backgroundClicked, this, [this] { nodePicked(0); });
    connect(m_scene, &diagram::NetworkScene::nodeMoved, this, &TDiagramForm::nodeMoved);
    // The stage is read at the click, so the pair is reported with the picture then on show.
    connect(m_scene, &diagram::NetworkScene::lineClicked, this,
            [this](int a, int b) { emit pairClicked(m_scene->diagram().stage, a, b); });

    // Every change of the design, by any window or by undo and redo, ends as a step of the
    // history; the picture on screen follows it, once the steps of one turn of the event loop
    // (a command and the checks it runs, an opened file and its mends) are all taken.
    m_refreshLater.setSingleShot(true);
    m_refreshLater.setInterval(0);
    connect(&m_refreshLater, &QTimer::timeout, this, &TDiagramForm::refresh);
    // The layout buttons follow at once even in a hidden window; the drawing waits for the timer.
    // Each further step restarts it, so a run of steps is drawn once.
    connect(&m_state.history(), &DesignHistory::changed, this, [this] {
        showLayout();
        if (isVisible())
            m_refreshLater.start();
    });
}

TDiagramForm::~TDiagramForm() = default;

void TDiagramForm::command(void (TDiagramForm::*handler)())
{
    runCommand(m_state, this, [this, handler] { (this->*handler)(); });
}

void TDiagramForm::showInFront()
{
    parts::showInFront(this, m_shownBefore);
    refresh();
}

// Counts runs, not completed ones: an optimisation that stopped early can be shown too, and
// currentDiagram then sets the notice.
bool TDiagramForm::optimisationAvailable() const
{
    return m_state.optimisationInputs.runs > 0;
}

// Chooses the picture: the bare design before any structure run, the optimised network when asked
// for and available, else the structure. notice is written only when the results do not match the
// design, so the caller must pass it empty.
compute::Diagram TDiagramForm::currentDiagram(QString &notice) const
{
    const AppState::ResultInputs &structure = m_state.structureInputs;
    const AppState::ResultInputs &optimisation = m_state.optimisationInputs;
    if (structure.runs == 0)
        return compute::designDiagram(m_state.design);
    if (AfterRBtn->isChecked() && optimisationAvailable()) {
        // Results are out of date when the run broke off, when the structure was computed again
        // since (made from run 2, now at run 3), or when the inputs differ from those they were
        // computed from.
        if (!optimisation.complete || optimisation.structureRun != structure.runs ||
            !compute::sameInputs(*optimisation.design, m_state.design))
            notice = uiText(compute::kPictureNotCurrent);
        return compute::optimisedDiagram(m_state.design, m_state.structure, m_state.optimisation,
                                         optimisation.source);
    }
    if (!structure.complete || !compute::sameInputs(*structure.design, m_state.design))
        notice = uiText(compute::kPictureNotCurrent);
    compute::Diagram d =
        compute::structureDiagram(m_state.design, m_state.structure,
                                  RezBox->isChecked() ? compute::LinkSource::WithReservation
                                                      : compute::LinkSource::WithoutReservation);
    // The line tips carry the check by E.733 at the ρ its window shows.
    if (structure.complete) {
        try {
            compute::addItuCheck(d, compute::checkByItuMethod(m_state.structure, m_state.ituRho));
        } catch (const grid::Error &) {
            // Tables the check cannot read give tips without it.
        }
    }
    return d;
}

// Draws the picture from the present state whatever was drawn before. The buttons are set first,
// as currentDiagram reads them; what was drawn is noted last, for refresh to compare with.
void TDiagramForm::redraw()
{
    // The switch to the optimised picture happens once per run: later redraws find the run number
    // already noted and leave the user's choice of the earlier picture alone.
    const bool computed = m_state.structureInputs.runs > 0;
    // A new optimisation is what the user wants to see.
    if (optimisationAvailable() && m_state.optimisationInputs.runs != m_drawnOptimisationRun)
        AfterRBtn->setChecked(true);
    AfterRBtn->setEnabled(optimisationAvailable());
    BeforeRBtn->setEnabled(computed);
    if (!optimisationAvailable())
        BeforeRBtn->setChecked(true);
    RezBox->setEnabled(computed && BeforeRBtn->isChecked());

    QString notice;
    diagram::SceneOptions options;
    options.showTransit = TransitBox->isChecked();
    options.movableNodes = true;
    compute::Diagram d = currentDiagram(notice);
    // Disabling the box does not clear its tick, so both are tested below. A tick left from before
    // takes effect again once there is a comparison.
    ChangeBox->setEnabled(computed && m_state.comparison.has_value());
    if (ChangeBox->isEnabled() && ChangeBox->isChecked()) {
        // The changes must be in the diagram before the scene gets it, since the lines are
        // coloured from it.
        compute::addLinkChanges(d, *m_state.comparison);
        options.byLinkChange = true;
    }
    options.minLoad = m_state.pictureMinLoad;
    options.picked = m_state.pictureStation;
    options.notice = notice;
    m_scene->setDiagram(d, m_state.design.nodePositions, options);
    NoticeLabel->setText(notice);
    // Asks for the label's own state as if the window were shown. isVisible would be false for
    // every label of a hidden window and give a wrong comparison.
    if (NoticeLabel->isVisibleTo(this) != !notice.isEmpty()) {
        NoticeLabel->setVisible(!notice.isEmpty());
        // The picture takes its new size at once, so that it is painted once, at that size.
        if (isVisible())
            layout()->activate();
    }
    // A fitted picture that grew past the window is fitted again, once the events of the change
    // are handled, as scroll bars would come and go.
    QMetaObject::invokeMethod(DiagramView1, &DiagramView::fitWhenCut, Qt::QueuedConnection);

    // A copy, not a reference: the design is edited in place, and refresh could not see a change
    // by comparing it with itself.
    m_drawnDesign = std::make_unique<compute::Design>(m_state.design);
    m_drawnStructureRun = m_state.structureInputs.runs;
    m_drawnOptimisationRun = m_state.optimisationInputs.runs;
    m_drawnRho = m_state.ituRho;
    m_drawnComparison = m_state.comparisonRuns;
    // A station the picture no longer has is picked no more.
    m_state.pictureStation = m_scene->picked();
    // The fit waits for a visible window, where the view has its real size, and is done once per
    // showing.
    if (m_fitPending && isVisible()) {
        DiagramView1->fitPicture();
        m_fitPending = false;
    }
}

// Draws only when something the picture depends on differs from what was noted in redraw. If
// nothing but ρ changed, the tips are updated without drawing.
void TDiagramForm::refresh()
{
    // A hidden picture is drawn when it is shown.
    if (!isVisible())
        return;
    // A waiting timer is stopped, as this call already covers the change it was started for.
    m_refreshLater.stop();
    if (!m_drawnDesign || m_drawnStructureRun != m_state.structureInputs.runs ||
        m_drawnOptimisationRun != m_state.optimisationInputs.runs ||
        m_drawnComparison != m_state.comparisonRuns ||
        !compute::sameDesign(*m_drawnDesign, m_state.design))
        redraw();
    else if (m_drawnRho != m_state.ituRho)
        showRho();
}

void TDiagramForm::showRho()
{
    // Only the lines' tips tell the check by E.733, and only in the picture of a structure that
    // ran to its end: the picture keeps everything else as drawn.
    m_drawnRho = m_state.ituRho;
    if (m_scene->diagram().stage != compute::DiagramStage::Structure ||
        !m_state.structureInputs.complete)
        return;
    try {
        m_scene->setItuCheck(compute::checkByItuMethod(m_state.structure, m_state.ituRho));
    } catch (const grid::Error &) {
        // redraw meets the same error in currentDiagram and builds the tips without the check, so
        // that figures for the old ρ do not remain.
        redraw();
    }
}

// Stores the dropped place in the design as a named undo step. From then on the station has a
// place of its own, overwriting an earlier one.
void TDiagramForm::nodeMoved(int station, QPoint position)
{
    runCommand(
        m_state, this,
        [&] {
            m_state.design.nodePositions[station] = {position.x(), position.y()};
        },
        OpenEdits::Store, QString::fromUtf8(compute::kNodeMoveStep));
    // Draws now instead of waiting for the timer that the history's signal starts.
    refresh();
}

// The pick is kept in AppState as well as in the scene, because redraw passes it to the scene
// again with each new diagram.
void TDiagramForm::nodePicked(int station)
{
    m_state.pictureStation = station;
    m_scene->pick(station);
}

void TDiagramForm::pickStation(int station)
{
    nodePicked(station);
}

// Records no undo step itself; the layout buttons call it inside a named command that does.
void TDiagramForm::setLayout(compute::PictureLayout layout)
{
    m_state.design.pictureLayout = layout;
    refresh();
}

void TDiagramForm::showLayout()
{
    const bool coordinates = m_state.design.pictureLayout == compute::PictureLayout::Coordinates;
    (coordinates ? CoordRBtn : CircleRBtn)->setChecked(true);
}

void TDiagramForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set before redraw, which does the fitting; each showing thus starts with the whole picture
    // in view.
    m_fitPending = true;
    redraw();
}

// Coming back to this window picks up changes that send no signal here, such as a new ρ or a new
// run of a computation.
void TDiagramForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
}

// The box has already changed when clicked arrives, so redraw reads the new choice. The same holds
// for the next four handlers.
void TDiagramForm::ChangeBoxClick()
{
    redraw();
}

void TDiagramForm::BeforeRBtnClick()
{
    redraw();
}

void TDiagramForm::AfterRBtnClick()
{
    redraw();
}

void TDiagramForm::TransitBoxClick()
{
    redraw();
}

void TDiagramForm::RezBoxClick()
{
    redraw();
}

void TDiagramForm::CircleRBtnClick()
{
    setLayout(compute::PictureLayout::Circle);
}

void TDiagramForm::CoordRBtnClick()
{
    setLayout(compute::PictureLayout::Coordinates);
}

void TDiagramForm::MinLoadBoxChange()
{
    m_state.pictureMinLoad = MinLoadBox->value();
    // refresh would not do here: it does not compare the least load and would find nothing to
    // draw.
    redraw();
}

// Nothing is drawn here: the history's signal brings the picture up to date, as it does for an
// undo made in another window.
void TDiagramForm::UndoClick()
{
    m_state.history().undo();
}

void TDiagramForm::RedoClick()
{
    m_state.history().redo();
}

void TDiagramForm::FitBtnClick()
{
    DiagramView1->fitPicture();
}

// Asks for a target, brings the picture up to date and has the output library write it. An empty
// path ends the command without a message.
void TDiagramForm::ExportBtnClick()
{
    const QString path = m_state.prompts().askExportTarget(
        this, ExportTarget::Picture,
        m_lastExport.isEmpty() ? uiText(compute::kPictureFileName) : m_lastExport);
    if (path.isEmpty())
        return;
    refresh();
    // The file holds the picture as drawn, without the window's zoom.
    const output::Library *library = output::library();
    // Without the library its own account of the problem takes the place of the result, so both
    // failures are reported in the same way.
    const QString message = library ? library->savePicture(*m_scene, path) : output::problem();
    if (!message.isEmpty()) {
        m_state.showError(this, message);
        return;
    }
    // Remembered only after a successful write, so the next export does not suggest a path that
    // failed.
    m_lastExport = path;
    m_state.prompts().showDone(
        this, QString::fromUtf8(compute::kMsgWrittenFile).arg(QDir::toNativeSeparators(path)));
}

void TDiagramForm::CloseBtnClick()
{
    close();
}
