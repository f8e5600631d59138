#pragma once

class QObject;

// Puts Qt's own texts (file dialogs, standard buttons, edit menus) into Russian: Qt's Russian
// translation, and the few texts it lacks (the kinds of the file dialogs' entries, "Folder"
// among them). The translators belong to owner.
void installRussianQtTexts(QObject *owner);
