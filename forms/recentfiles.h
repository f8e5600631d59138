#pragma once

#include <QString>
#include <QStringList>

// The design files opened or saved last, newest first, and the folder of the last one, kept in
// the user's settings.
namespace recentfiles {

inline constexpr int kMaxFiles = 8;

QStringList list();
// Puts path first; the same file listed before is taken off, the ninth and later drop out.
// Returns the list as it now stands; every reader of the settings sees it at once, and the
// settings file follows a moment later.
QStringList add(const QString &path);
QStringList remove(const QString &path);

// Where the file dialogs start: the folder of the file last opened or saved, or the empty text.
QString lastFolder();

} // namespace recentfiles
