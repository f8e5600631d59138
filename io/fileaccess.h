#pragma once

#include <QByteArray>
#include <QString>

namespace io {

// The most a design file may hold; a 20-station design takes about 40 KB.
inline constexpr qint64 kMaxDesignBytes = 16 * 1024 * 1024;

// The cause of a failed system call, in words for the user ("на диске нет места", …).
QString systemErrorText(int error);

// The kind of a file that is not a regular one (a folder, a FIFO, …), for the user: "это не
// обычный файл, а каталог". mode is st_mode.
QString notRegularText(unsigned mode);
// The kind alone: "каталог", "именованный канал (FIFO)", "обычный файл", …
QString fileKindText(unsigned mode);

// The escape a message (or the batch runner's report) shows for a character, or the empty text
// where the character stands as it is: control and format characters (and line and paragraph
// separators) as \n, \r, \t, \x1b for the ASCII ones, \u{202e} for the others.
QString characterEscape(char32_t ch);
// The escape of a byte that is no part of a UTF-8 character: \xff.
QString byteEscape(unsigned char byte);
// The length of the UTF-8 character that begins bytes (size > 0) and its code point, or 0
// where the bytes there are no UTF-8 character (a stray continuation byte, a cut or overlong
// sequence, a surrogate, a value past U+10FFFF).
int utf8Character(const char *bytes, qsizetype size, char32_t &ch);

// One character as a message shows it: its escape, or the character itself.
QString shownCharacter(char32_t ch);

// A path as a message names it: the bytes the file system knows it by, read as UTF-8, each
// byte that is not part of a UTF-8 character as \xff and every character as shownCharacter
// shows it, so that the user can tell what the name holds.
QString shownPath(const QByteArray &nativePath);

// nativePath made absolute against the working folder, byte for byte (the folder's name need
// not be UTF-8 either); the path itself when it is absolute or the folder cannot be found.
QByteArray absoluteNativePath(const QByteArray &nativePath);

// Reads the whole regular file at nativePath (the bytes the file system knows it by) into
// bytes. Anything but a regular file is refused before it could block, and so is a file of
// more than kMaxDesignBytes. Returns the empty text, or the cause for the user.
QString readRegularFile(const QByteArray &nativePath, QByteArray &bytes);

} // namespace io
