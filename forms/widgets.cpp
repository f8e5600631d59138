/*
 * Supplies the grid view with its delegate and the smaller widgets that windows are put together
 * from. A typed key reaches the grid's key hook through keyPressEvent while a cell is merely
 * current, or through the delegate and filterEditorKey while its editor is open; m_passingOn,
 * shared by both ways, keeps a key from being offered to the hook twice. A mouse press near a cell
 * border starts a resize, which lives in m_resizing until the release. Focus changes of the whole
 * application decide when the exit hook runs.
 */
#include "forms/widgets.h"

#include "forms/gridmodel.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    // Though hidden, the headers still hold the column widths and row heights, so sizes are set
    // through them.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(16);
    setItemDelegate(new GridDelegate(this));
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over a border that can be dragged.
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusMoved(now); });
}

GridView::~GridView()
{
    // The focus leaves a grid that is being destroyed only after its GridView part is gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void GridView::setGridModel(GridModel *model)
{
    m_model = model;
    setModel(model);
    // Columns and rows that come into sight are widened to their texts as well.
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::fitColumnsToContents);
    // The first cell outside the fixed ones becomes current: with 2 fixed rows and 1 fixed column
    // that is row 2, column 1. A grid of fixed cells alone has no such cell and is left as it is.
    const grid::TextGrid &g = model->grid();
    if (g.colCount() > g.fixedCols() && g.rowCount() > g.fixedRows())
        setCurrentIndex(model->index(g.fixedRows(), g.fixedCols()));
}

void GridView::setColumnWidths(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
}

// Columns grow here and do not shrink: each starts from its present width, so one the user has
// dragged wider stays wide after a model reset.
void GridView::fitColumnsToContents()
{
    if (!m_model)
        return;
    // Measured on the texts themselves: much cheaper than asking the delegate cell by cell.
    const grid::TextGrid &g = m_model->grid();
    const QFontMetrics metrics(font());
    const int standard = horizontalHeader()->defaultSectionSize();
    // With a focus margin of 3 pixels the padding is 2 * 3 + 8 = 14, so a text 90 pixels wide asks
    // for a column of 104.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    for (int c = 0; c < g.colCount(); ++c) {
        // A hidden column reports width 0, and a grid column beyond the model's has none; both
        // start from the standard width.
        int width = c < model()->columnCount() && columnWidth(c) > 0 ? columnWidth(c) : standard;
        for (int r = 0; r < g.rowCount(); ++r)
            width = qMax(width,
                         metrics.horizontalAdvance(QString::fromStdString(g.cell(c, r))) + padding);
        setColumnWidth(c, width);
    }
}

void GridView::fitHeightToRows()
{
    if (!model())
        return;
    // The frame counts at top and bottom: 5 rows of 20 pixels in a frame of 1 give 102. The height
    // is fixed from then on, so a later change of the rows needs another call.
    int height = 2 * frameWidth();
    for (int r = 0; r < model()->rowCount(); ++r)
        height += rowHeight(r);
    setFixedHeight(height);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void GridView::fitWidthToColumns()
{
    if (!model())
        return;
    int width = 2 * frameWidth();
    for (int c = 0; c < model()->columnCount(); ++c)
        width += columnWidth(c);
    // Unlike the height above, this is a lower limit: a layout may still make the view wider.
    setMinimumWidth(width);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Reduces a key event to the one character it types, or 0 when the hook has no business with it.
// Backspace and both Enter keys get the fixed codes 8 and 13, whatever text the event carries.
// Keys with Ctrl, Alt or Meta give 0, so shortcuts go past the hook.
char32_t GridView::typedCharacter(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (event->key() == Qt::Key_Backspace)
        return 8;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return 13;
    const QList<uint> text = event->text().toUcs4();
    if (text.isEmpty())
        return 0;
    // Decoding to UCS-4 keeps a character outside the 16-bit range in one piece. Control
    // characters, such as Tab (9) and Escape (27), are left to Qt's own key handling.
    const char32_t c = text.first();
    if (c < 0x20 || c == 0x7f)
        return 0;
    return c;
}

char32_t GridView::runKeyHook(char32_t typed)
{
    return m_keyPressHook ? m_keyPressHook(typed) : typed;
}

namespace {

// The key event that types c instead of what the user typed.
QKeyEvent replacementKey(const QKeyEvent *original, char32_t c)
{
    // Qt's key codes for letters are those of the capitals: 'a' (0x61) becomes 0x41, which is
    // Qt::Key_A, and '7' becomes Key_0 + 7. A character beyond ASCII keeps Key_unknown and travels
    // in the text.
    int key = Qt::Key_unknown;
    if (c == 8)
        key = Qt::Key_Backspace;
    else if (c == 13)
        key = Qt::Key_Return;
    else if (c >= U'0' && c <= U'9')
        key = Qt::Key_0 + int(c - U'0');
    else if (c < 0x80)
        key = QChar(char16_t(c)).toUpper().unicode();
    const QString text = c == 8 ? QString(QChar(8)) : QString::fromUcs4(&c, 1);
    return QKeyEvent(original->type(), key, original->modifiers(), text, original->isAutoRepeat());
}

} // namespace

// Finds the border under the pointer, within kGrip pixels to either side. A border belongs to the
// section before it: if column 2 starts at x = 100 and is 60 wide, x = 158 gives column 2, but x =
// 102 gives column 1. Callers take a negative section as no border.
GridView::Border GridView::borderAt(const QPoint &pos) const
{
    constexpr int kGrip = 3;
    const int fixedRows = m_model ? m_model->grid().fixedRows() : 0;
    const int fixedCols = m_model ? m_model->grid().fixedCols() : 0;
    const int row = rowAt(pos.y());
    const int col = columnAt(pos.x());
    // Column borders can be gripped in the fixed rows, or in the first row when none is fixed; row
    // borders likewise in the fixed columns. Columns are tried first, so they win where both
    // borders meet.
    if (row >= 0 && row < std::max(fixedRows, 1) && col >= 0) {
        const int left = columnViewportPosition(col);
        if (std::abs(pos.x() - (left + columnWidth(col))) <= kGrip)
            return {Qt::Horizontal, col};
        if (col > 0 && std::abs(pos.x() - left) <= kGrip)
            return {Qt::Horizontal, col - 1};
    }
    if (col >= 0 && col < std::max(fixedCols, 1) && row >= 0) {
        const int top = rowViewportPosition(row);
        if (std::abs(pos.y() - (top + rowHeight(row))) <= kGrip)
            return {Qt::Vertical, row};
        if (row > 0 && std::abs(pos.y() - top) <= kGrip)
            return {Qt::Vertical, row - 1};
    }
    return {};
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const Border border = event->button() == Qt::LeftButton ? borderAt(event->position().toPoint())
                                                            : Border{};
    if (border.section < 0) {
        QTableView::mousePressEvent(event);
        return;
    }
    // The starting point and size are noted once and each move is reckoned from them, not from the
    // move before, so the border stays with the pointer even after it was held at the smallest
    // size.
    m_resizing = border;
    const bool across = border.orientation == Qt::Horizontal;
    m_resizeFrom = across ? event->position().toPoint().x() : event->position().toPoint().y();
    m_resizeStartSize = across ? columnWidth(border.section) : rowHeight(border.section);
    // QTableView does not see this press, so dragging a border neither selects cells nor moves the
    // current one.
    event->accept();
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_resizing.section < 0) {
        const Border border = borderAt(pos);
        if (border.section < 0)
            viewport()->unsetCursor();
        else
            viewport()->setCursor(border.orientation == Qt::Horizontal ? Qt::SplitHCursor
                                                                       : Qt::SplitVCursor);
        QTableView::mouseMoveEvent(event);
        return;
    }
    // A column 60 wide, gripped at x = 158 and dragged to 178, becomes 80. Dragged to 90 it would
    // be -8 and is held at 8, so it stays visible and can be gripped again.
    constexpr int kSmallest = 8;
    if (m_resizing.orientation == Qt::Horizontal)
        setColumnWidth(m_resizing.section,
                       std::max(kSmallest, m_resizeStartSize + pos.x() - m_resizeFrom));
    else
        setRowHeight(m_resizing.section,
                     std::max(kSmallest, m_resizeStartSize + pos.y() - m_resizeFrom));
    event->accept();
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class gets the release when no border is being dragged, to match the press it was
    // given.
    if (m_resizing.section < 0) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    m_resizing = {};
    event->accept();
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    const char32_t typed = typedCharacter(event);
    const QModelIndex current = currentIndex();
    // While editing, a key reaches the grid only when the editor passed it on after the hook
    // had seen it (Enter, for one).
    if (!typed || state() == EditingState || !current.isValid() ||
        !(model()->flags(current) & Qt::ItemIsEditable)) {
        QTableView::keyPressEvent(event);
        return;
    }
    const char32_t entered = runKeyHook(typed);
    // This key may open the cell's editor, and Qt then sends the same event on to the editor,
    // where the delegate catches it. The flag tells filterEditorKey that the hook has already had
    // its say.
    m_passingOn = true;
    if (entered == typed) {
        QTableView::keyPressEvent(event);
    } else {
        QKeyEvent replaced = replacementKey(event, entered);
        QTableView::keyPressEvent(&replaced);
        // Qt offers an unaccepted key to the parent widget, so the original has to carry the
        // outcome of its replacement.
        event->setAccepted(replaced.isAccepted());
    }
    m_passingOn = false;
}

// Returns true when the editor is to handle the event itself, and false when a replacement has
// been sent and the original must go no further.
bool GridView::filterEditorKey(QWidget *editor, QKeyEvent *event)
{
    if (m_passingOn)
        return true;
    const char32_t typed = typedCharacter(event);
    if (!typed)
        return true;
    const char32_t entered = runKeyHook(typed);
    if (entered == typed)
        return true;
    QKeyEvent replaced = replacementKey(event, entered);
    m_passingOn = true;
    // The replacement passes through the delegate's event filter as well and comes back to this
    // method; m_passingOn lets it through there instead of asking the hook again.
    QCoreApplication::sendEvent(editor, &replaced);
    m_passingOn = false;
    return false;
}

bool GridView::contains(const QWidget *widget) const
{
    // A cell editor is a descendant of the view, so moving between the grid and its open editor
    // does not count as leaving.
    return widget && (widget == this || isAncestorOf(widget));
}

void GridView::focusMoved(QWidget *now)
{
    // Only a move inside our own window counts: a warning box or another window taking the
    // focus for a while is not leaving the grid.
    if (!now || now->window() != window())
        return;
    if (contains(now)) {
        m_focusInside = true;
        return;
    }
    if (!m_focusInside)
        return;
    // Cleared before the hook runs: a hook that moves the focus itself comes back here and must
    // not set off a second exit.
    m_focusInside = false;
    if (m_exitHook)
        m_exitHook();
}

GridDelegate::GridDelegate(GridView *view) : QStyledItemDelegate(view), m_view(view) {}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        // Returning true from an event filter stops the event, so the editor does not get the
        // character that was replaced.
        if (!m_view->filterEditorKey(editor, static_cast<QKeyEvent *>(event)))
            return true;
    } else if (editor && event->type() == QEvent::FocusOut) {
        // On losing the focus the base class would store the text and close the editor. When
        // another window or a popup menu takes it, the base class is passed over and the editor
        // stays open; false still lets the editor see the event.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

UpDown::UpDown(QLineEdit *associate, int min, int max, QWidget *parent)
    : QWidget(parent), m_associate(associate), m_min(min), m_max(max)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        // A click on an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        layout->addWidget(b);
    }
    m_up->setObjectName("up");
    m_down->setObjectName("down");
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
    m_associate->installEventFilter(this);
    setFixedWidth(16);
}

void UpDown::step(int delta)
{
    bool ok = false;
    // The position is read from the field at each step, so a text set from elsewhere is where the
    // next step starts. A text that is no integer stops the step.
    const int position = m_associate->text().toInt(&ok);
    const int next = position + delta;
    if (!ok || next < m_min || next > m_max)
        return;
    bool allow = true;
    // The hook is asked after the limits, so it hears of steps that would fit, and it still finds
    // the old text in the field.
    if (m_changingHook)
        m_changingHook(allow);
    if (allow)
        m_associate->setText(QString::number(next));
}

bool UpDown::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_associate && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

QLabel *makeLabel(const QString &text, QWidget *parent, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

GridView *createGridView(QObject *owner, const char *name, grid::TextGrid &grid,
                         const QString &hint, const GridLook &look, QWidget *parent)
{
    // The model belongs to owner and the view to parent, as setModel takes no ownership. A name
    // such as "Foo" gives the view Foo and the model FooModel.
    auto *model = new GridModel(grid, owner);
    model->setObjectName(QString::fromLatin1(name) + QStringLiteral("Model"));
    model->setReadOnly(look.readOnly);
    model->setHint(hint);
    auto *view = new GridView(parent);
    view->setObjectName(name);
    view->setGridModel(model);
    view->setToolTip(hint);
    view->setColumnWidths(look.columnWidth);
    // A row height of 0 or less keeps the 20 pixels set in the view's constructor.
    if (look.rowHeight > 0)
        view->verticalHeader()->setDefaultSectionSize(look.rowHeight);
    if (look.rangeSelection)
        view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    return view;
}

void showInFront(QWidget *window, bool &shownBefore)
{
    // The flag belongs to the caller and is set at the first showing, so later calls leave the
    // window where the user has put it.
    if (!shownBefore) {
        shownBefore = true;
        centreOnScreen(window);
    }
    window->show();
    // For a window already open behind others, show() changes nothing; raising and activating
    // bring it forward.
    window->raise();
    window->activateWindow();
}

void centreOnScreen(QWidget *window)
{
    if (QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        // The available area leaves out panels and taskbars: in 1920 by 1080 pixels starting at 0,
        // 0, a window of 600 by 400 goes to 660, 340.
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

SwitchedGroup::SwitchedGroup(const QString &title, QWidget *parent) : QWidget(parent)
{
    m_group = new QGroupBox(title, this);
    // The caption is not cut off, however narrow the page.
    m_group->setMinimumWidth(m_group->fontMetrics().horizontalAdvance(title) + 24);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setChecked(true);
    auto *layout = new QVBoxLayout(this);
    // The left margin is as wide as the check box, which is not in the layout: the group starts to
    // the right of it, and resizeEvent places the box by hand.
    layout->setContentsMargins(m_checkBox->sizeHint().width(), 0, 0, 0);
    layout->addWidget(m_group);
    m_checkBox->raise();
}

void SwitchedGroup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize box = m_checkBox->sizeHint();
    const int titleHeight = m_group->fontMetrics().height();
    // Centres the box on the caption line: a caption 17 high and a box 13 high give y = 2. A box
    // taller than the caption starts at 0 instead of above the edge.
    m_checkBox->setGeometry(0, qMax(0, (titleHeight - box.height()) / 2), box.width(),
                            box.height());
    m_checkBox->raise();
}

namespace {

// A tab bar that breaks long captions over lines. The size hint and the painting are both replaced
// and have to wrap alike, or the text would not fit its tab.
class WrappingTabBar : public QTabBar
{
public:
    WrappingTabBar(int maxTextWidth, QWidget *parent)
        : QTabBar(parent), m_maxTextWidth(maxTextWidth)
    {
        setUsesScrollButtons(true);
        // A click on a tab takes the focus, so that the grid the user was editing is left.
        setFocusPolicy(Qt::StrongFocus);
        setElideMode(Qt::ElideNone);
        setExpanding(false);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        const QRect text = fontMetrics().boundingRect(
            QRect(0, 0, m_maxTextWidth, 1000), Qt::TextWordWrap | Qt::AlignCenter, tabText(index));
        const QSize plain = QTabBar::tabSizeHint(index);
        const int lineHeight = fontMetrics().height();
        // The plain hint less its one line of text leaves the style's margins, and the wrapped
        // size is added to them. A hint of 220 by 28 for a text of 200 by 16 that wraps to 110 by
        // 32 becomes 130 by 44.
        return QSize(text.width() + plain.width() - fontMetrics().horizontalAdvance(tabText(index)),
                     plain.height() + text.height() - lineHeight);
    }

    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            const QString text = tab.text;
            // The style draws the tab without its caption, which is then drawn over it with word
            // wrap; left in, it would appear twice.
            tab.text.clear();
            painter.drawControl(QStyle::CE_TabBarTab, tab);
            const QRect area = style()->subElementRect(QStyle::SE_TabBarTabText, &tab, this);
            painter.setPen(tab.palette.color(
                isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        }
    }

private:
    int m_maxTextWidth;
};

} // namespace

PageControl::PageControl(QWidget *parent, int maxTabWidth) : QTabWidget(parent)
{
    // Qt wants the tab bar replaced before the first page is added, hence here in the constructor.
    setTabBar(new WrappingTabBar(maxTabWidth, this));
}
