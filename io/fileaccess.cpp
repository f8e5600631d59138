#include "io/fileaccess.h"

#include "compute/texts.h"

#include <QRandomGenerator>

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

// The kind of a file that is not a regular one, for the message.
QString notRegular(mode_t mode)
{
    const char *kind = compute::kKindSpecial;
    if (S_ISDIR(mode))
        kind = compute::kKindDirectory;
    else if (S_ISFIFO(mode))
        kind = compute::kKindFifo;
    else if (S_ISCHR(mode))
        kind = compute::kKindCharDevice;
    else if (S_ISBLK(mode))
        kind = compute::kKindBlockDevice;
    else if (S_ISSOCK(mode))
        kind = compute::kKindSocket;
    return tr(compute::kMsgNotRegularFile).arg(tr(kind));
}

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
    int m_fd;
};

} // namespace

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
    };
    for (const auto &t : kTexts)
        if (t.error == error)
            return tr(t.text);
    // The system's own words for the rest, with the number; where it has none, the number.
    const QString words = QString::fromLocal8Bit(std::strerror(error));
    if (words.startsWith(QLatin1String("Unknown error")))
        return tr(compute::kMsgSystemError).arg(error);
    return QStringLiteral("%1 (errno %2)").arg(words).arg(error);
}

QString readRegularFile(const QByteArray &nativePath, QByteArray &bytes)
{
    // The kind is known from the name before anything is opened: opening a FIFO without a
    // writer would wait for one.
    struct stat st;
    if (::stat(nativePath.constData(), &st) != 0)
        return systemErrorText(errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(st.st_mode);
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
        return notRegular(st.st_mode);
    if (st.st_size > kMaxDesignBytes)
        return tooLarge();

    // One byte beyond the size shows a file that grows while it is read; the buffer never
    // passes the bound by more than that byte.
    QByteArray data;
    data.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype total = 0;
    for (;;) {
        if (total == data.size()) {
            if (total > kMaxDesignBytes)
                return tooLarge();
            data.resize(std::min<qsizetype>(2 * data.size(), kMaxDesignBytes + 1));
        }
        const ssize_t got =
            ::read(fd.get(), data.data() + total, static_cast<size_t>(data.size() - total));
        if (got < 0) {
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
    data.truncate(total);
    bytes = std::move(data);
    return {};
}

QString writeRegularFile(const QByteArray &nativePath, const QByteArray &bytes)
{
    // The file is written under a new name beside the target and renamed over it at the end,
    // so the former file stays whole until the new one is complete. A symbolic link stays a
    // link: the file it points to is replaced.
    QByteArray target = nativePath;
    struct stat st;
    bool exists = false;
    if (::stat(target.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return notRegular(st.st_mode);
        exists = true;
        // Renaming over a file the user protected would replace it all the same (and root may
        // write anywhere), so a file without any write permission is refused.
        if ((st.st_mode & 0222) == 0 || ::access(target.constData(), W_OK) != 0)
            return errno == EROFS ? systemErrorText(EROFS) : tr(compute::kMsgFileReadOnly);
        struct stat link;
        if (::lstat(target.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
            char *resolved = ::realpath(target.constData(), nullptr);
            if (!resolved)
                return systemErrorText(errno);
            target = resolved;
            std::free(resolved);
        }
    } else if (errno != ENOENT) {
        return systemErrorText(errno);
    }

    QByteArray temporary;
    int created = -1;
    for (int attempt = 0; attempt < 100 && created < 0; ++attempt) {
        temporary =
            target + ".ss7-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // 0666 lets the umask decide the permissions of a new file, as for any other.
        created = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created < 0 && errno != EEXIST)
            return systemErrorText(errno);
    }
    if (created < 0)
        return systemErrorText(EEXIST);
    Descriptor fd(created);

    auto fail = [&](int error) {
        if (fd.get() >= 0)
            fd.close();
        ::unlink(temporary.constData());
        return systemErrorText(error);
    };
    if (exists && ::fchmod(fd.get(), st.st_mode & 07777) != 0)
        return fail(errno);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd.get(), bytes.constData() + written,
                                    static_cast<size_t>(bytes.size() - written));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        written += put;
    }
    // A full disk may show only when the data reaches it.
    if (::fsync(fd.get()) != 0)
        return fail(errno);
    if (const int error = fd.close())
        return fail(error);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    return {};
}

} // namespace io
