#pragma once

#include <QByteArray>
#include <QString>

// Where the user's settings (window places, recent files) are kept, from the environment:
// $XDG_CONFIG_HOME, else $HOME/.config, then ss7plan/ss7plan.conf.
struct SettingsPlace
{
    QString folder;  // the folder of the settings file; empty when no settings are kept
    QString problem; // why none are kept, for the user; empty when they are
};

// Decides from the values of XDG_CONFIG_HOME and HOME (as the environment holds them, empty
// when unset) whether settings can be kept: only in a home that is a folder, and only in a
// settings file (file, below the folder: "ss7plan/ss7plan.conf") that is a regular one or not
// there yet — a FIFO in its place would hold the program at start.
SettingsPlace findSettingsPlace(const QByteArray &configHome, const QByteArray &home,
                                const QString &file);

// Points QSettings at the place, or, when there is none, at a place where nothing can be read
// or written, so that every window starts with its defaults and nothing is created anywhere.
void useSettingsPlace(const SettingsPlace &place);
