#include "forms/gridview.h"

#include "compute/inputrules.h"
#include "compute/texts.h"
#include "forms/gridclipboard.h"
#include "forms/griddelegate.h"
#include "forms/gridmodel.h"
#include "forms/prompts.h"

#include "compute/inputrules.h"
#include "report/csv.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

GridView::GridView(QWidget *parent) : FrozenView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(16);
    setItemDelegate(new GridDelegate(*this, this));
    setMouseTracking(true);
    // Scrolled by pixels, so that no cell hides half under the fixed rows and columns.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    connect(qApp, &QApplication::focusChanged, this, [this] { focusMoved(); });
    // A block of cells can be selected, copied and pasted in every grid.
    setSelectionMode(QAbstractItemView::ContiguousSelection);

    auto action = [this](const QString &text, const char *name, QKeySequence key,
                         void (GridView::*run)()) {
        auto *a = new QAction(text, this);
        a->setObjectName(name);
        a->setShortcut(key);
        // The keys themselves are handled by the grid, so that a cell editor keeps them.
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    m_copyAction = action(QString::fromUtf8(compute::kCopyItem), "GridCopyItem", QKeySequence::Copy,
                          &GridView::copySelection);
    m_copyTableAction = action(QString::fromUtf8(compute::kCopyTableItem), "GridCopyTableItem", {},
                               &GridView::copyTable);
    m_pasteAction = action(QString::fromUtf8(compute::kPasteItem), "GridPasteItem",
                           QKeySequence::Paste, &GridView::paste);
    m_selectAllAction = action(QString::fromUtf8(compute::kSelectAllItem), "GridSelectAllItem",
                               QKeySequence::SelectAll, &GridView::selectAll);
    m_exportAction = action(QString::fromUtf8(compute::kExportCsvItem), "GridExportItem", {},
                            &GridView::exportCsv);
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
    // Columns and rows that come into sight are widened to their texts as well, and so are
    // the columns of texts that change.
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::fitColumnsToContents);
    connect(model, &QAbstractItemModel::dataChanged, this, &GridView::fitCells);
    const grid::TextGrid &g = model->grid();
    setFrozen(g.fixedRows(), g.fixedCols());
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (m_wholeWidthHint)
            updateGeometry();
    });
    if (g.colCount() > g.fixedCols() && g.rowCount() > g.fixedRows())
        setCurrentIndex(model->index(g.fixedRows(), g.fixedCols()));
}

void GridView::storeOpenEdit()
{
    if (isEditing())
        if (QWidget *editor = indexWidget(currentIndex()))
            commitData(editor);
}

void GridView::setColumnWidths(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
}

int GridView::textWidth(const QString &text) const
{
    // The delegate keeps the focus frame margin and one pixel on either side of the text.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 4;
    return fontMetrics().horizontalAdvance(text) + padding;
}

int GridView::cellWidth(const std::string &text) const
{
    // A grid repeats a few texts many times over ("-", a station index, a count): each is
    // measured once, until the font or the style changes.
    auto found = m_widths.find(text);
    if (found != m_widths.end())
        return found->second;
    constexpr std::size_t kMostTexts = 4096;
    if (m_widths.size() >= kMostTexts)
        m_widths.clear();
    return m_widths.emplace(text, textWidth(QString::fromStdString(text))).first->second;
}

void GridView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_widths.clear();
    FrozenView::changeEvent(event);
}

void GridView::fitColumnsToContents()
{
    if (!m_model)
        return;
    const grid::TextGrid &g = m_model->grid();
    const int standard = horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < g.colCount(); ++c) {
        const int now =
            c < model()->columnCount() && columnWidth(c) > 0 ? columnWidth(c) : standard;
        const int width = fittedWidth(g, c, now);
        if (width != columnWidth(c))
            setColumnWidth(c, width);
    }
}

int GridView::fittedWidth(const grid::TextGrid &g, int c, int now) const
{
    int wanted = now;
    for (int r = 0; r < g.rowCount(); ++r)
        wanted = qMax(wanted, cellWidth(g.cell(c, r)));
    return qMax(now, qMin(wanted, kWidestColumn));
}

std::vector<int> GridView::fittedColumnWidths(const grid::TextGrid &g, int standard) const
{
    std::vector<int> widths;
    for (int c = 0; c < g.colCount(); ++c)
        widths.push_back(fittedWidth(g, c, standard));
    return widths;
}

void GridView::fitCells(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!m_model || !topLeft.isValid() || !bottomRight.isValid())
        return;
    const grid::TextGrid &g = m_model->grid();
    for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
        const int now = columnWidth(c);
        if (now >= kWidestColumn)
            continue;
        int wanted = now;
        for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
            wanted = qMax(wanted, cellWidth(g.cell(c, r)));
        if (wanted > now)
            setColumnWidth(c, qMin(wanted, kWidestColumn));
    }
}

bool GridView::showCutText(QHelpEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (textWidth(text) <= columnWidth(index.column()))
        return false;
    QToolTip::showText(event->globalPos(), text, viewport(), visualRect(index));
    return true;
}

bool GridView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && showCutText(static_cast<QHelpEvent *>(event)))
        return true;
    return FrozenView::viewportEvent(event);
}

namespace {

constexpr int kRowsInHint = 12;

} // namespace

QSize GridView::sizeHint() const
{
    if (!m_wholeWidthHint || !m_model)
        return FrozenView::sizeHint();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int width = 2 * frameWidth() + scrollBar;
    for (int c = 0; c < m_model->columnCount(); ++c)
        width += columnWidth(c);
    int height = 2 * frameWidth() + scrollBar;
    for (int r = 0; r < m_model->rowCount() && r < kRowsInHint; ++r)
        height += rowHeight(r);
    return {width, height};
}

QSize GridView::wholeSizeHint(const std::vector<int> &widths, int rows) const
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int width = 2 * frameWidth() + scrollBar;
    for (const int w : widths)
        width += w;
    const int height = 2 * frameWidth() + scrollBar +
                       qMin(rows, kRowsInHint) * verticalHeader()->defaultSectionSize();
    return {width, height};
}

bool GridView::isFixed(const QModelIndex &index) const
{
    return m_model && index.isValid() && m_model->isFixedCell(index.column(), index.row());
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex from = currentIndex();
    if (!m_model || !from.isValid())
        return FrozenView::moveCursor(action, modifiers);
    const int fixedCols = m_model->grid().fixedCols();
    const int fixedRows = m_model->grid().fixedRows();
    const int cols = model()->columnCount();
    const int rows = model()->rowCount();
    if (fixedCols >= cols || fixedRows >= rows)
        return from;
    if (action == MoveNext || action == MovePrevious) {
        // Tab runs through the cells row by row, over the fixed ones, wrapping at either end.
        int col = from.column() + (action == MoveNext ? 1 : -1);
        int row = from.row();
        if (col >= cols) {
            col = fixedCols;
            row = row + 1 >= rows ? fixedRows : row + 1;
        } else if (col < fixedCols) {
            col = cols - 1;
            row = row - 1 < fixedRows ? rows - 1 : row - 1;
        }
        return model()->index(row, col);
    }
    const QModelIndex to = FrozenView::moveCursor(action, modifiers);
    if (!to.isValid())
        return to;
    return model()->index(qMax(to.row(), fixedRows), qMax(to.column(), fixedCols));
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    FrozenView::currentChanged(current, previous);
    if (!isFixed(current))
        return;
    const int fixedCols = m_model->grid().fixedCols();
    const int fixedRows = m_model->grid().fixedRows();
    if (fixedCols < model()->columnCount() && fixedRows < model()->rowCount())
        setCurrentIndex(
            model()->index(qMax(current.row(), fixedRows), qMax(current.column(), fixedCols)));
}

void GridView::focusInEvent(QFocusEvent *event)
{
    FrozenView::focusInEvent(event);
    viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent *event)
{
    FrozenView::focusOutEvent(event);
    viewport()->update();
}

void GridView::fitHeightToRows()
{
    if (!model())
        return;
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
    setMinimumWidth(width);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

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

GridView::Border GridView::borderAt(const QPoint &pos) const
{
    constexpr int kGrip = 3;
    const int fixedRows = m_model ? m_model->grid().fixedRows() : 0;
    const int fixedCols = m_model ? m_model->grid().fixedCols() : 0;
    const int row = shownRowAt(pos.y());
    const int col = shownColumnAt(pos.x());
    if (row >= 0 && row < std::max(fixedRows, 1) && col >= 0) {
        const int left = shownColumnX(col);
        if (std::abs(pos.x() - (left + columnWidth(col))) <= kGrip)
            return {Qt::Horizontal, col};
        if (col > 0 && std::abs(pos.x() - left) <= kGrip)
            return {Qt::Horizontal, col - 1};
    }
    if (col >= 0 && col < std::max(fixedCols, 1) && row >= 0) {
        const int top = shownRowY(row);
        if (std::abs(pos.y() - (top + rowHeight(row))) <= kGrip)
            return {Qt::Vertical, row};
        if (row > 0 && std::abs(pos.y() - top) <= kGrip)
            return {Qt::Vertical, row - 1};
    }
    return {};
}

bool GridView::inHeaderStrip(const QPoint &pos) const
{
    return (frozenRows() > 0 && pos.y() >= 0 && pos.y() < frozenHeight()) ||
           (frozenColumns() > 0 && pos.x() >= 0 && pos.x() < frozenWidth());
}

bool GridView::borderMousePress(QMouseEvent *event)
{
    const Border border =
        event->button() == Qt::LeftButton ? borderAt(event->position().toPoint()) : Border{};
    if (border.section < 0)
        return false;
    m_resizing = border;
    const bool across = border.orientation == Qt::Horizontal;
    m_resizeFrom = across ? event->position().toPoint().x() : event->position().toPoint().y();
    m_resizeStartSize = across ? columnWidth(border.section) : rowHeight(border.section);
    event->accept();
    return true;
}

bool GridView::borderMouseMove(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_resizing.section < 0) {
        const Border border = borderAt(pos);
        if (border.section < 0)
            viewport()->unsetCursor();
        else
            viewport()->setCursor(border.orientation == Qt::Horizontal ? Qt::SplitHCursor
                                                                       : Qt::SplitVCursor);
        return false;
    }
    constexpr int kSmallest = 8;
    if (m_resizing.orientation == Qt::Horizontal)
        setColumnWidth(m_resizing.section,
                       std::max(kSmallest, m_resizeStartSize + pos.x() - m_resizeFrom));
    else
        setRowHeight(m_resizing.section,
                     std::max(kSmallest, m_resizeStartSize + pos.y() - m_resizeFrom));
    event->accept();
    return true;
}

bool GridView::borderMouseRelease(QMouseEvent *event)
{
    if (m_resizing.section < 0)
        return false;
    m_resizing = {};
    event->accept();
    return true;
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    if (borderMousePress(event))
        return;
    if (inHeaderStrip(event->position().toPoint())) {
        // Until the button is up, the mouse selects nothing.
        m_pressOnHeader = true;
        event->accept();
        return;
    }
    FrozenView::mousePressEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    if (borderMouseMove(event))
        return;
    // A drag that began on the cells goes on selecting over the fixed ones.
    if (m_pressOnHeader ||
        (event->buttons() == Qt::NoButton && inHeaderStrip(event->position().toPoint()))) {
        event->accept();
        return;
    }
    FrozenView::mouseMoveEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (borderMouseRelease(event))
        return;
    if (m_pressOnHeader) {
        m_pressOnHeader = false;
        event->accept();
        return;
    }
    FrozenView::mouseReleaseEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (inHeaderStrip(event->position().toPoint())) {
        event->accept();
        return;
    }
    FrozenView::mouseDoubleClickEvent(event);
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (leaveByKey(event))
        return;
    if (event == QKeySequence::Copy) {
        copySelection();
        return;
    }
    if (event == QKeySequence::Paste) {
        paste();
        return;
    }
    const char32_t typed = typedCharacter(event);
    const QModelIndex current = currentIndex();
    // While editing, a key reaches the grid only when the editor passed it on after the hook
    // had seen it (Enter, for one).
    if (!typed || state() == EditingState || !current.isValid() ||
        !(model()->flags(current) & Qt::ItemIsEditable)) {
        FrozenView::keyPressEvent(event);
        return;
    }
    const char32_t entered = runKeyHook(typed);
    m_passingOn = true;
    if (entered == typed) {
        FrozenView::keyPressEvent(event);
    } else {
        QKeyEvent replaced = replacementKey(event, entered);
        FrozenView::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
    }
    m_passingOn = false;
}

QString GridView::storedText(const QModelIndex &cell, const QString &text) const
{
    if (!m_cellCheck || m_cellCheck(cell.column(), cell.row(), text.toStdString()))
        return text;
    QString digits;
    for (QChar ch : text)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits += ch;
    return digits;
}

bool GridView::filterEditorKey(QWidget *editor, QKeyEvent *event)
{
    if (leaveByKey(event))
        return false;
    if (m_passingOn)
        return true;
    const char32_t typed = typedCharacter(event);
    if (!typed)
        return true;
    // The hook may show a warning box, and whatever closes the editor meanwhile deletes it;
    // the key then has no cell to go to.
    const QPointer<QWidget> alive(editor);
    const char32_t entered = runKeyHook(typed);
    if (!alive)
        return false;
    if (entered == typed)
        return true;
    QKeyEvent replaced = replacementKey(event, entered);
    m_passingOn = true;
    QCoreApplication::sendEvent(editor, &replaced);
    m_passingOn = false;
    return false;
}

bool GridView::leaveByKey(QKeyEvent *event)
{
    const int key = event->key();
    if (!(event->modifiers() & Qt::ControlModifier) ||
        (key != Qt::Key_Tab && key != Qt::Key_Backtab))
        return false;
    const bool forward = key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    if (isEditing())
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    // Past the grid's own Tab handling, which moves between cells.
    QWidget::focusNextPrevChild(forward);
    event->accept();
    return true;
}

bool GridView::contains(const QWidget *widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

void GridView::focusMoved()
{
    // The widget the signal names may be gone already: a grid connected before this one may
    // have run a check whose box's loop deleted it (a closed cell editor). The application's
    // focus widget is always a live one.
    QWidget *now = QApplication::focusWidget();
    // Only a move inside our own window counts: a warning box or another window taking the
    // focus for a while is not leaving the grid.
    if (!now || now->window() != window())
        return;
    // While a modal box is up over the window, nobody can move through it; a move made then
    // (the box's own handlers) is judged once the box has closed.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window())
        return;
    if (contains(now)) {
        m_focusInside = true;
        return;
    }
    // The leaving check runs once: a move while it runs (its warning box giving the
    // activation back) does not start it again.
    if (!m_focusInside || m_leaving)
        return;
    m_focusInside = false;
    if (!m_exitHook || m_exitPending)
        return;
    // The check runs once Qt has finished moving the focus: its warning box runs a loop of its
    // own, in which the widget just given the focus (a cell editor) may be deleted while Qt
    // still works on it. A command started before then runs the check first.
    m_exitPending = true;
    QTimer::singleShot(0, this, &GridView::runPendingExit);
}

void GridView::runPendingExit()
{
    if (!m_exitPending || m_leaving)
        return;
    m_exitPending = false;
    m_leaving = true;
    const QPointer<GridView> alive(this);
    m_exitHook();
    if (alive)
        m_leaving = false;
}

namespace {

constexpr const char *kWindowMenu = "ss7WindowMenu";

} // namespace

void GridView::setWindowMenu(QWidget *window, QMenu *menu)
{
    window->setProperty(kWindowMenu, QVariant::fromValue<QObject *>(menu));
}

void GridView::copySelection()
{
    if (!m_model)
        return;
    QRect cells;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        cells |= QRect(index.column(), index.row(), 1, 1);
    if (cells.isEmpty() && currentIndex().isValid())
        cells = QRect(currentIndex().column(), currentIndex().row(), 1, 1);
    if (cells.isEmpty())
        return;
    QGuiApplication::clipboard()->setMimeData(gridclip::mimeData(m_model->grid(), cells));
}

void GridView::copyTable()
{
    if (!m_model || model()->rowCount() == 0 || model()->columnCount() == 0)
        return;
    const QRect cells(0, 0, model()->columnCount(), model()->rowCount());
    QGuiApplication::clipboard()->setMimeData(gridclip::mimeData(m_model->grid(), cells));
}

void GridView::paste()
{
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    if (clip && clip->hasText())
        pasteText(clip->text());
}

void GridView::pasteText(const QString &text)
{
    if (!m_model || m_model->isReadOnly() || isEditing())
        return;
    QModelIndex start = currentIndex();
    if (!start.isValid())
        start = model()->index(m_model->grid().fixedRows(), m_model->grid().fixedCols());
    if (!start.isValid())
        return;
    const QList<QStringList> rows = gridclip::parseTabText(text);
    // Every cell the paste reaches that can be typed into, with its text.
    const auto eachCell = [&](const auto &cell) {
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                const QModelIndex index = model()->index(start.row() + static_cast<int>(r),
                                                         start.column() + static_cast<int>(c));
                if (index.isValid() && (model()->flags(index) & Qt::ItemIsEditable))
                    cell(index, rows[r][c]);
            }
    };
    if (m_cellCheck) {
        // A typo such as "12a" would be typed in as "120": the paste is refused as a whole.
        std::vector<compute::RefusedCell> refused;
        eachCell([&](const QModelIndex &index, const QString &pasted) {
            const std::string cellText = pasted.toStdString();
            if (!m_cellCheck(index.column(), index.row(), cellText))
                refused.push_back({index.column(), index.row(), cellText});
        });
        if (!refused.empty()) {
            if (m_host)
                m_host->gridPrompts().showWarning(
                    QString::fromStdString(compute::pasteRefusedMessage(refused)));
            return;
        }
    }
    auto run = [&] {
        eachCell([&](const QModelIndex &index, const QString &pasted) {
            // A marker of the grid's own ("Отключено") cannot be typed, but is pasted.
            if (m_cellCheck &&
                !std::all_of(pasted.begin(), pasted.end(), [](QChar ch) { return ch.isDigit(); })) {
                model()->setData(index, pasted);
                return;
            }
            // Typing into a cell replaces its text, one character after the other.
            QString typed;
            for (char32_t ch : pasted.toUcs4()) {
                const char32_t entered = runKeyHook(ch);
                const QString one = QString::fromUcs4(&entered, 1);
                if (entered == 8)
                    typed.chop(typed.isEmpty() ? 0 : 1);
                // The cell editor takes no more, nor does a design file.
                else if (entered != 0 && entered != 13 &&
                         typed.size() + one.size() <= compute::kMaxTextLength)
                    typed += one;
            }
            model()->setData(index, typed);
        });
    };
    // However many characters the key hook refuses, each kind of warning shows once.
    // The whole paste is one undo step.
    if (m_host)
        m_host->runPaste(run);
    else
        run();
}

void GridView::exportCsv()
{
    if (!m_model || !m_host)
        return;
    Prompts &prompts = m_host->gridPrompts();
    const QString path =
        prompts.askExportTarget(this, ExportTarget::CsvFile, objectName() + QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    const QString problem = report::writeCsv(m_model->grid(), path);
    if (!problem.isEmpty())
        prompts.showFileError(this, problem);
    else
        prompts.showDone(
            this, QString::fromUtf8(compute::kMsgWrittenFile).arg(QDir::toNativeSeparators(path)));
}

void GridView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = qobject_cast<QMenu *>(window()->property(kWindowMenu).value<QObject *>());
    if (!menu) {
        if (!m_ownMenu)
            m_ownMenu = new QMenu(this);
        menu = m_ownMenu;
    }
    m_pasteAction->setEnabled(m_model && !m_model->isReadOnly());
    // The grid's commands come first, above the window's own items, while the menu is up.
    QList<QAction *> added{m_copyAction, m_copyTableAction, m_pasteAction, m_selectAllAction,
                           m_exportAction};
    QAction *before = menu->actions().value(0);
    if (before) {
        auto *separator = new QAction(menu);
        separator->setSeparator(true);
        separator->setObjectName("GridSeparator");
        added << separator;
    }
    menu->insertActions(before, added);
    // The actions leave the menu after a chosen one has run.
    connect(
        menu, &QMenu::aboutToHide, this,
        [menu, added] {
            QTimer::singleShot(0, menu, [menu, added] {
                for (QAction *a : added) {
                    menu->removeAction(a);
                    if (a->isSeparator())
                        delete a;
                }
            });
        },
        Qt::SingleShotConnection);
    menu->popup(event->globalPos());
    event->accept();
}
