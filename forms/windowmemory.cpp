/*
 * Saves a window's place, size, tab pages and splitters into a settings group and applies them
 * again. What is noted about a window lives in two dynamic properties on the window itself, so it
 * goes when the window goes. ShowWatch sets one at the first Show event, and restoreWindowState
 * sets the other once it has applied a stored position. saveWindowState does not test wasShown, so
 * that choice is the caller's. Restoring needs the pages and splitters to exist and be named
 * already.
 */
#include "forms/windowmemory.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kMinVisible = 48; // of the frame, in pixels, to grab the window by
constexpr const char *kRememberedPlace = "ss7RememberedPlace";
constexpr const char *kShown = "ss7Shown";

// Marks its window once it shows, then goes.
class ShowWatch : public QObject
{
public:
    // The window is the parent, so a watch whose window never shows is deleted along with it.
    explicit ShowWatch(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->setProperty(kShown, true);
            watched->removeEventFilter(this);
            // Not a plain delete, as this object's own eventFilter is still running. Returning
            // false afterwards lets the window handle its Show event as usual.
            deleteLater();
        }
        return false;
    }
};

// The screen the rectangle lies most on; nullptr when it touches none.
QScreen *screenFor(const QRect &frame)
{
    QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        // Strictly greater: on a tie the earlier screen stays, and an empty intersection, with
        // area 0, never counts. A frame lying only over a taskbar, outside the available area,
        // thus gives nullptr.
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    return best;
}

QScreen *nearestScreen(const QPoint &point)
{
    QScreen *best = QGuiApplication::primaryScreen();
    qint64 bestDistance = -1;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        // The point of the area closest to the given one; a point inside is its own nearest, at
        // distance 0. For an area with x from 0 to 1919, x = 2500 becomes 1919, a distance of 581.
        const QPoint nearest(std::clamp(point.x(), area.left(), area.right()),
                             std::clamp(point.y(), area.top(), area.bottom()));
        const QPoint d = point - nearest;
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = screen;
        }
    }
    return best;
}

// The frame moved, where needed, so that enough of it to grab lies on a screen.
QRect ontoScreen(QRect frame)
{
    QScreen *screen = screenFor(frame);
    if (screen) {
        const QRect common = screen->availableGeometry().intersected(frame);
        // An 800 pixel wide frame at x = -760 shows 40 pixels and is moved; at x = -700 it shows
        // 100 and stays. A frame narrower than 48 must show its whole width. The top edge may not
        // be above the area, since the title bar is there.
        if (common.width() >= std::min(kMinVisible, frame.width()) &&
            common.height() >= std::min(kMinVisible, frame.height()) &&
            frame.top() >= screen->availableGeometry().top())
            return frame;
    } else {
        screen = nearestScreen(frame.center());
    }
    if (!screen)
        return frame;
    const QRect area = screen->availableGeometry();
    // Cutting the size first keeps the upper bounds below from falling under the lower ones, which
    // std::clamp requires.
    frame.setSize(frame.size().boundedTo(area.size()));
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1919, an 800 wide
    // frame may start at 1120 at most.
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
    return frame;
}

// A value of exactly the type written; a text or anything else a hand-edited or broken file
// holds there does not count.
template <typename T> bool readValue(const QSettings &settings, const QString &key, T &out)
{
    // A missing key gives an invalid variant, whose type matches no T, so out keeps what the
    // caller put there.
    const QVariant v = settings.value(key);
    if (v.typeId() != QMetaType::fromType<T>().id())
        return false;
    out = v.value<T>();
    return true;
}

} // namespace

void watchShowing(QWidget *window)
{
    if (!wasShown(window))
        new ShowWatch(window);
}

bool wasShown(const QWidget *window)
{
    return window->property(kShown).toBool();
}

bool hasRememberedPlace(const QWidget *window)
{
    return window->property(kRememberedPlace).toBool();
}

void saveWindowState(QSettings &settings, const QWidget *window)
{
    // Windows sharing an objectName would overwrite each other's values.
    settings.beginGroup(window->objectName());
    settings.setValue(QStringLiteral("pos"), window->pos());
    settings.setValue(QStringLiteral("size"), window->size());
    // An unnamed control is skipped, because all such would share the bare key "page/".
    for (const QTabWidget *pages : window->findChildren<QTabWidget *>())
        if (!pages->objectName().isEmpty())
            settings.setValue(QStringLiteral("page/") + pages->objectName(), pages->currentIndex());
    for (const QSplitter *splitter : window->findChildren<QSplitter *>())
        if (!splitter->objectName().isEmpty())
            settings.setValue(QStringLiteral("splitter/") + splitter->objectName(),
                              splitter->saveState());
    settings.endGroup();
}

void restoreWindowState(QSettings &settings, QWidget *window)
{
    settings.beginGroup(window->objectName());
    QSize size;
    // The size comes before the position, because ontoScreen below judges the place by the
    // window's size. A stored 300 x 500 with a least size of 400 x 200 becomes 400 x 500.
    if (readValue(settings, QStringLiteral("size"), size) && !size.isEmpty() &&
        size.width() <= 100000 && size.height() <= 100000)
        window->resize(size.expandedTo(window->minimumSizeHint()));
    QPoint pos;
    if (readValue(settings, QStringLiteral("pos"), pos)) {
        const QRect frame = ontoScreen(QRect(pos, window->size()));
        window->resize(frame.size());
        window->move(frame.topLeft());
        window->setProperty(kRememberedPlace, true);
    } else if (QScreen *screen = screenFor(window->frameGeometry())) {
        // A remembered size may not fit where the window stands by default.
        window->resize(window->size().boundedTo(screen->availableGeometry().size()));
    }
    for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
        bool ok = false;
        // Not readValue: an INI file gives a number back as text, which the exact type test would
        // refuse.
        const int index = settings.value(QStringLiteral("page/") + pages->objectName()).toInt(&ok);
        // The number of pages may differ from when the index was stored: with three pages, a
        // stored 3 is ignored.
        if (ok && index >= 0 && index < pages->count())
            pages->setCurrentIndex(index);
    }
    for (QSplitter *splitter : window->findChildren<QSplitter *>()) {
        QByteArray state;
        if (readValue(settings, QStringLiteral("splitter/") + splitter->objectName(), state))
            splitter->restoreState(state);
    }
    settings.endGroup();
}
