#pragma once

#include <QString>
#include <functional>

class QWidget;

// The dialogs of the design file commands. Tests replace them so that no modal dialog blocks.

// Asks for a file; startPath is the file or folder the dialog starts at. Returns the chosen
// path, or the empty text when the user cancelled.
using FileDialog = std::function<QString(QWidget *parent, const QString &startPath)>;
// Tells the user why a design file could not be opened or saved.
using FileErrorBox = std::function<void(QWidget *parent, const QString &message)>;

// The answer to "Сохранить изменения?" before the modified design is given up.
enum class SaveChoice { Save, Discard, Cancel };
using SaveChangesBox = std::function<SaveChoice(QWidget *parent)>;

// Each setter replaces its dialog; an empty function restores the real one.
void setOpenDialog(FileDialog dialog);
void setSaveDialog(FileDialog dialog);
void setFileErrorBox(FileErrorBox box);
void setSaveChangesBox(SaveChangesBox box);

QString askDesignToOpen(QWidget *parent, const QString &startPath);
QString askDesignToSave(QWidget *parent, const QString &startPath);
void showFileError(QWidget *parent, const QString &message);
// Asks "Сохранить изменения?" with "Сохранить", "Не сохранять" and "Отмена" (also Escape and the
// box's close button).
SaveChoice askSaveChanges(QWidget *parent);

// The path of a design file to write: ".json" is appended when the file name has no suffix.
QString withDesignSuffix(const QString &path);
