/*
 * Turns paths, characters and system errors into text fit for messages, and reads a size-limited
 * regular file into memory. The functions that can fail at reading report by their returned text:
 * empty means success, otherwise it is the message for the user. UTF-8 decoding feeds the display
 * of paths, which stay raw bytes everywhere else because a file name need not be valid UTF-8.
 * Reading checks the kind and size by name, opens, checks both again on the descriptor, and hands
 * over the data only after reaching the end.
 */
#include "io/fileaccess.h"

#include "compute/texts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace io {

namespace {

QString tr(const char *text)
{
    return QString::fromUtf8(text);
}

// The division is in whole numbers, so a limit of 16 MiB is shown as 16.
QString tooLarge()
{
    return tr(compute::kMsgFileTooLarge).arg(kMaxDesignBytes / (1024 * 1024));
}

// Closes the descriptor when the scope ends, unless it was closed on purpose.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Two copies would close the same number twice, and by the second time it could belong to
    // another open file.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now; returns 0 or the errno of close.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    // A negative value, as a failed open gives, means there is nothing to close.
    int m_fd;
};

} // namespace

QString characterEscape(char32_t ch)
{
    const QChar::Category category = QChar::category(ch);
    const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format ||
                        category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
    if (!hidden)
        return {};
    if (ch == U'\n')
        return QStringLiteral("\\n");
    if (ch == U'\r')
        return QStringLiteral("\\r");
    if (ch == U'\t')
        return QStringLiteral("\\t");
    if (ch < 0x80)
        return QStringLiteral("\\x%1").arg(static_cast<uint>(ch), 2, 16, QChar(u'0'));
    return QStringLiteral("\\u{%1}").arg(static_cast<uint>(ch), 4, 16, QChar(u'0'));
}

QString byteEscape(unsigned char byte)
{
    return QStringLiteral("\\x%1").arg(static_cast<uint>(byte), 2, 16, QChar(u'0'));
}

QString shownCharacter(char32_t ch)
{
    const QString escape = characterEscape(ch);
    // The length is passed because a lone character has no terminator.
    return escape.isEmpty() ? QString::fromUcs4(&ch, 1) : escape;
}

// Decodes one character and returns its length in bytes, or 0 if the bytes are malformed or cut
// short; ch is then not to be used. The size must be at least 1, as the first byte is read
// unchecked. For D0 96 the lead leaves 0x10, and shifting by 6 and adding 0x16 gives U+0416,
// length 2.
int utf8Character(const char *bytes, qsizetype size, char32_t &ch)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned lead = byte(0);
    int length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ch = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, ch = lead & 0x1f, least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, ch = lead & 0x0f, least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, ch = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a cut sequence.
    if (length > size)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        ch = (ch << 6) | (byte(i) & 0x3f);
    }
    // Refuses overlong forms (E0 80 AF yields 0x2F, below 0x800), values past the Unicode range
    // (F4 90 80 80) and surrogates (ED A0 80).
    if (ch < least || ch > 0x10ffff || (ch >= 0xd800 && ch <= 0xdfff))
        return 0;
    return length;
}

QString shownPath(const QByteArray &nativePath)
{
    QString shown;
    for (qsizetype at = 0; at < nativePath.size();) {
        char32_t ch = 0;
        const int length = utf8Character(nativePath.constData() + at, nativePath.size() - at, ch);
        // A bad byte is escaped alone and decoding resumes at the next one, so valid characters
        // after it survive: 61 FF 62 shows as a\xffb.
        if (length == 0) {
            shown += byteEscape(static_cast<unsigned char>(nativePath[at]));
            ++at;
            continue;
        }
        shown += shownCharacter(ch);
        at += length;
    }
    return shown;
}

QString fileKindText(unsigned mode)
{
    // Stays in force for a mode that matches none of the tests below.
    const char *kind = compute::kKindSpecial;
    if (S_ISREG(mode))
        kind = compute::kKindRegularFile;
    else if (S_ISDIR(mode))
        kind = compute::kKindDirectory;
    else if (S_ISFIFO(mode))
        kind = compute::kKindFifo;
    else if (S_ISCHR(mode))
        kind = compute::kKindCharDevice;
    else if (S_ISBLK(mode))
        kind = compute::kKindBlockDevice;
    else if (S_ISSOCK(mode))
        kind = compute::kKindSocket;
    return tr(kind);
}

QString notRegularText(unsigned mode)
{
    return tr(compute::kMsgNotRegularFile).arg(fileKindText(mode));
}

QString systemErrorText(int error)
{
    static const struct
    {
        int error;
        const char *text;
    } kTexts[] = {
        {ENOENT, "нет такого файла или каталога"},
        {EACCES, "нет прав доступа"},
        {EPERM, "операция не разрешена"},
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "превышена дисковая квота"},
        {EROFS, "файловая система доступна только для чтения"},
        {EISDIR, "это каталог"},
        {ENOTDIR, "часть пути не является каталогом"},
        {ENAMETOOLONG, "слишком длинное имя файла"},
        {ELOOP, "слишком много символических ссылок в пути"},
        {EIO, "ошибка ввода-вывода"},
        {EFBIG, "файл превышает допустимый размер"},
        {EMFILE, "открыто слишком много файлов"},
        {ENFILE, "открыто слишком много файлов"},
        {ENOMEM, "недостаточно памяти"},
        {EBUSY, "файл занят"},
        {ETXTBSY, "файл занят"},
        {EEXIST, "файл уже существует"},
        {EXDEV, "файлы на разных файловых системах"},
        {EINVAL, "недопустимый аргумент"},
        {ENXIO, "нет такого устройства или адреса"},
        {ENODEV, "нет такого устройства"},
        {EOPNOTSUPP, "операция не поддерживается"},
        {EAGAIN, "ресурс временно недоступен"},
        {EMLINK, "слишком много ссылок"},
        {ENOTEMPTY, "каталог не пуст"},
        {ESTALE, "устаревший дескриптор файла"},
    };
    for (const auto &t : kTexts)
        if (t.error == error)
            return tr(t.text);
    // The system's own words are English; the number names the rest.
    return tr(compute::kMsgSystemError).arg(error);
}

// Puts the current directory before a relative path, without resolving dots or links. If that
// directory can't be obtained, the path comes back unchanged.
QByteArray absoluteNativePath(const QByteArray &nativePath)
{
    if (nativePath.startsWith('/'))
        return nativePath;
    QByteArray folder(4096, '\0');
    while (::getcwd(folder.data(), static_cast<size_t>(folder.size())) == nullptr) {
        // Only ERANGE means the buffer is too small; repeating after another error could loop
        // forever.
        if (errno != ERANGE)
            return nativePath;
        folder.resize(folder.size() * 2);
    }
    // The array still has its full buffer size, so it is cut at the terminator before anything is
    // appended.
    folder.truncate(static_cast<qsizetype>(std::strlen(folder.constData())));
    // In the root directory the slash is already there.
    if (!folder.endsWith('/'))
        folder += '/';
    return folder + nativePath;
}

// The caller's bytes are replaced only on success; every error return leaves them untouched.
QString readRegularFile(const QByteArray &nativePath, QByteArray &bytes)
{
    // The kind is known from the name before anything is opened: opening a FIFO without a
    // writer would wait for one.
    struct stat st;
    // Links are followed, so a link to a regular file is accepted.
    if (::stat(nativePath.constData(), &st) != 0)
        return systemErrorText(errno);
    if (!S_ISREG(st.st_mode))
        return notRegularText(st.st_mode);
    if (st.st_size > kMaxDesignBytes)
        return tooLarge();

    // O_NONBLOCK keeps the open from waiting should the name have become a FIFO meanwhile; the
    // descriptor's own kind and size decide.
    Descriptor fd(::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return systemErrorText(errno);
    if (::fstat(fd.get(), &st) != 0)
        return systemErrorText(errno);
    if (!S_ISREG(st.st_mode))
        return notRegularText(st.st_mode);
    if (st.st_size > kMaxDesignBytes)
        return tooLarge();

    // One byte beyond the size shows a file that grows while it is read; the buffer never
    // passes the bound by more than that byte.
    QByteArray data;
    data.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype total = 0;
    for (;;) {
        // The buffer must have room before each read, since a request for zero bytes returns 0 and
        // would pass for the end of the file. A file of 100 bytes starts with 101; if all are
        // filled, the buffer grows to 202.
        if (total == data.size()) {
            if (total > kMaxDesignBytes)
                return tooLarge();
            data.resize(std::min<qsizetype>(2 * data.size(), kMaxDesignBytes + 1));
        }
        const ssize_t got =
            ::read(fd.get(), data.data() + total, static_cast<size_t>(data.size() - total));
        if (got < 0) {
            // A signal interrupted the call before any data arrived, so the same read is repeated.
            if (errno == EINTR)
                continue;
            return systemErrorText(errno);
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > kMaxDesignBytes)
        return tooLarge();
    // Drops the unused tail, which includes at least the extra byte.
    data.truncate(total);
    bytes = std::move(data);
    return {};
}

} // namespace io
