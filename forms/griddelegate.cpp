#include "forms/griddelegate.h"

#include "forms/cellimages.h"
#include "forms/gridmodel.h"

#include "compute/inputrules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

GridDelegate::GridDelegate(Grid &grid, QObject *parent) : QStyledItemDelegate(parent), m_grid(grid)
{
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem look(option);
    const GridModel *model = m_grid.cellModel();
    const bool fixed = model && model->isFixedCell(index.column(), index.row());
    const bool focused = m_grid.worksInGrid();
    const bool current = !fixed && index == m_grid.currentCell();
    // What the cell is covered with over the row's panel the view has drawn.
    QBrush cover;
    look.state &= ~QStyle::State_HasFocus;
    if (fixed) {
        look.state &= ~QStyle::State_Selected;
    } else if (!focused && (look.state & QStyle::State_Selected)) {
        // A selection the user is not working in is shown pale, and the current cell only by
        // its outline.
        if (current) {
            look.state &= ~QStyle::State_Selected;
            // The view has filled the selected cell's row panel already.
            cover = option.palette.brush(QPalette::Active, QPalette::Base);
        } else {
            const QColor strong = option.palette.color(QPalette::Active, QPalette::Highlight);
            const QColor base = option.palette.color(QPalette::Active, QPalette::Base);
            const QColor pale((strong.red() + 3 * base.red()) / 4,
                              (strong.green() + 3 * base.green()) / 4,
                              (strong.blue() + 3 * base.blue()) / 4);
            look.palette.setColor(QPalette::Inactive, QPalette::Highlight, pale);
            look.palette.setColor(QPalette::Active, QPalette::Highlight, pale);
            look.palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                                  option.palette.color(QPalette::Active, QPalette::Text));
            look.palette.setColor(QPalette::Active, QPalette::HighlightedText,
                                  option.palette.color(QPalette::Active, QPalette::Text));
        }
    }
    // As the styled delegate draws it, from a kept image of the cell where one is kept.
    QStyleOptionViewItem item(look);
    initStyleOption(&item, index);
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    cellimages::draw(painter, option, item, style, cover);
    if (!current)
        return;
    painter->save();
    const QRect cell = option.rect.adjusted(0, 0, -1, -1);
    if (focused) {
        painter->setPen(
            QPen(option.palette.color(QPalette::Active, QPalette::Highlight).darker(170), 2));
        painter->drawRect(cell.adjusted(1, 1, 0, 0));
    } else {
        painter->setPen(
            QPen(option.palette.color(QPalette::Active, QPalette::Dark), 1, Qt::DashLine));
        painter->drawRect(cell);
    }
    painter->restore();
}

namespace {

// The popup of offers belongs to the editor named in this property.
constexpr char kEditorOfPopup[] = "gridEditor";
// Set on the completer while a chosen offer is being typed.
constexpr char kTypingOffer[] = "typingOffer";

// A key that types into the text rather than moving through the offers.
bool typesText(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event->key() == Qt::Key_Backspace)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, m_grid.storedText(index, line->text()), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto *line = qobject_cast<QLineEdit *>(editor);
    // A design file holds no longer text in a cell.
    if (line)
        line->setMaxLength(compute::kMaxTextLength);
    const QStringList offers = m_grid.offersFor(index);
    if (!line || offers.isEmpty())
        return editor;
    // Not the line edit's own completer: that one would write a chosen offer past the key
    // filter.
    auto *completer = new QCompleter(offers, line);
    completer->setObjectName("Completer");
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setWidget(line);
    // Seen here before the completer, which would hand typed keys to the editor past its
    // filters.
    QAbstractItemView *popup = completer->popup();
    popup->setProperty(kEditorOfPopup, QVariant::fromValue<QObject *>(line));
    popup->installEventFilter(const_cast<GridDelegate *>(this));
    // The popup may outlive its editor for a while (a warning box up while the editor goes):
    // it then takes no more keys for it, nor events through this filter.
    connect(line, &QObject::destroyed, popup, [popup, this] {
        popup->setProperty(kEditorOfPopup, QVariant());
        popup->removeEventFilter(const_cast<GridDelegate *>(this));
    });
    connect(line, &QLineEdit::textEdited, completer, [completer](const QString &text) {
        if (completer->property(kTypingOffer).toBool())
            return;
        completer->setCompletionPrefix(text);
        if (text.isEmpty() || completer->completionCount() == 0)
            completer->popup()->hide();
        else
            completer->complete();
    });
    connect(completer, qOverload<const QString &>(&QCompleter::activated), line,
            [this, line, completer](const QString &chosen) {
                // A key of the offer may raise a warning box, in whose loop the editor and its
                // completer can be closed and deleted.
                const QPointer<QCompleter> alive(completer);
                completer->setProperty(kTypingOffer, true);
                typeOver(line, chosen);
                if (alive)
                    alive->setProperty(kTypingOffer, false);
            });
    return editor;
}

void GridDelegate::typeOver(QWidget *editor, const QString &text) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->selectAll();
    // Each key goes through the key hook, whose warning box may close the editor.
    const QPointer<QWidget> alive(editor);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(editor, &press);
        if (!alive)
            return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(editor, &release);
        if (!alive)
            return;
    }
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (object->property(kEditorOfPopup).isValid()) {
        // The popup of offers is no editor: only the keys that type pass on to its editor.
        auto *editor = qobject_cast<QWidget *>(object->property(kEditorOfPopup).value<QObject *>());
        if (editor && event->type() == QEvent::KeyPress &&
            typesText(static_cast<QKeyEvent *>(event))) {
            QCoreApplication::sendEvent(editor, event);
            return true;
        }
        return false;
    }
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!m_grid.filterEditorKey(editor, key))
            return true;
        const auto *line = qobject_cast<const QLineEdit *>(editor);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && line &&
            line->hasAcceptableInput()) {
            // As Qt's own delegate does, the text is stored and the editor closed once the
            // editor has seen the key. By then the view may have let the editor go: a second
            // Enter in quick succession, a Tab, the focus moving on have stored and closed it
            // already, and there is nothing left to do.
            const QPointer<QWidget> alive(editor);
            const auto belongs = [alive] { return alive && !alive->isHidden(); };
            QMetaObject::invokeMethod(
                this,
                [this, alive, belongs] {
                    if (belongs())
                        emit commitData(alive);
                    // Storing may raise a warning, in whose loop the editor can go.
                    if (belongs())
                        emit closeEditor(alive, QAbstractItemDelegate::SubmitModelCache);
                },
                Qt::QueuedConnection);
            return false;
        }
    } else if (editor && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
