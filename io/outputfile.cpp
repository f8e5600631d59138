#include "io/outputfile.h"

#include "compute/texts.h"
#include "io/fileaccess.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace io {

namespace {

QString tr(const char *text)
{
    return QString::fromUtf8(text);
}

// The temporary files of a target are named after it, so that the next write there finds what
// a killed run left: "<target>.ss7-<random>".
constexpr const char kTemporaryMark[] = ".ss7-";

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray baseName(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// A target prepared for its rename: the file written, under its temporary name.
struct Prepared
{
    QByteArray target;    // the file to replace (a link resolved)
    QByteArray temporary; // empty while the file has no name
    int fd = -1;          // held open, and locked, until the rename: the file is in use
};

void discard(Prepared &p)
{
    if (!p.temporary.isEmpty())
        ::unlink(p.temporary.constData());
    if (p.fd >= 0)
        ::close(p.fd);
    p.fd = -1;
    p.temporary.clear();
}

// Removes the temporary files of target that no running write holds: a write keeps a lock on
// its file until it is renamed, so a file nobody locks was left by a run that was killed.
void removeStaleTemporaries(const QByteArray &target)
{
    const QByteArray folder = folderOf(target);
    const QByteArray prefix = baseName(target) + kTemporaryMark;
    std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.constData()), ::closedir);
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
            held.st_ino == st.st_ino && held.st_dev == st.st_dev)
            ::unlink(path.constData());
        ::close(fd);
    }
}

bool writeAll(int fd, const QByteArray &bytes, int &error)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (put == 0) {
            error = ENOSPC;
            return false;
        }
        written += put;
    }
    return true;
}

// Reads the file back and compares: what a full disk or a faulty file system cut short or
// changed is found before the file replaces anything. Returns the empty text or the cause.
QString checkOnDisk(int fd, const QByteArray &bytes)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return systemErrorText(errno);
    if (st.st_size != bytes.size())
        return tr(compute::kMsgWrittenDiffers);
    constexpr qsizetype kChunk = 1 << 16;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t got = ::pread(fd, chunk.data(), static_cast<size_t>(kChunk), at);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return systemErrorText(errno);
        }
        if (got == 0 ||
            std::memcmp(chunk.constData(), bytes.constData() + at,
                        static_cast<size_t>(std::min<qsizetype>(got, bytes.size() - at))) != 0)
            return tr(compute::kMsgWrittenDiffers);
        at += got;
    }
    return {};
}

// The file a path leads to: a symbolic link is followed to the file it names (which need not
// exist yet).
QString resolveTarget(const QByteArray &nativePath, QByteArray &target)
{
    target = nativePath;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link;
        if (::lstat(target.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return {};
        QByteArray points(static_cast<qsizetype>(link.st_size > 0 ? link.st_size : 4096) + 1,
                          Qt::Uninitialized);
        const ssize_t length =
            ::readlink(target.constData(), points.data(), static_cast<size_t>(points.size()));
        if (length < 0)
            return systemErrorText(errno);
        points.truncate(length);
        target = points.startsWith('/') ? points : folderOf(target) + '/' + points;
    }
    return systemErrorText(ELOOP);
}

// The checks of a target before anything is written: its folder, and a former file that must
// be a regular one with a write permission. target is the path with a link resolved.
QString checkTarget(const QByteArray &nativePath, QByteArray &target, bool &exists,
                    struct stat &former)
{
    if (QString problem = resolveTarget(nativePath, target); !problem.isEmpty())
        return problem;
    const QByteArray folder = folderOf(target);
    if (QString problem = checkOutputFolder(folder); !problem.isEmpty())
        return problem;
    exists = false;
    if (::stat(target.constData(), &former) == 0) {
        // Renaming over a folder, a FIFO or a device would replace it.
        if (!S_ISREG(former.st_mode))
            return notRegularText(former.st_mode);
        exists = true;
        // Renaming over a file the user protected would replace it all the same (and root may
        // write anywhere), so a file without any write permission is refused.
        if ((former.st_mode & 0222) == 0)
            return tr(compute::kMsgFileReadOnly);
        if (::access(target.constData(), W_OK) != 0)
            return errno == EROFS ? systemErrorText(EROFS) : tr(compute::kMsgFileReadOnly);
    } else if (errno != ENOENT) {
        return systemErrorText(errno);
    }
    return {};
}

// Writes one file under a temporary name beside its target; on failure nothing is left.
QString prepare(const OutputFile &file, Prepared &p)
{
    struct stat former;
    bool exists = false;
    if (QString problem = checkTarget(file.nativePath, p.target, exists, former);
        !problem.isEmpty())
        return problem;
    const QByteArray folder = folderOf(p.target);
    removeStaleTemporaries(p.target);

    // 0666 lets the umask decide the permissions of a new file, as for any other.
    p.fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (p.fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != ENOENT && errno != EINVAL)
        return systemErrorText(errno);
    for (int attempt = 0; p.fd < 0 && attempt < 100; ++attempt) {
        p.temporary = p.target + kTemporaryMark +
                      QByteArray::number(QRandomGenerator::global()->generate(), 36);
        p.fd = ::open(p.temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (p.fd < 0) {
            const int error = errno;
            p.temporary.clear();
            if (error != EEXIST)
                return systemErrorText(error);
        }
    }
    if (p.fd < 0)
        return systemErrorText(EEXIST);
    ::flock(p.fd, LOCK_EX | LOCK_NB);

    auto fail = [&](int error) {
        discard(p);
        return systemErrorText(error);
    };
    if (exists) {
        // Root saving over a user's file leaves it the user's. Changing the owner clears the
        // set-user-ID bits, so the mode comes after; an owner the user may not give is kept
        // as the system allows.
        if (::fchown(p.fd, former.st_uid, former.st_gid) != 0 && errno != EPERM)
            return fail(errno);
        if (::fchmod(p.fd, former.st_mode & 07777) != 0)
            return fail(errno);
    }
    int error = 0;
    if (!writeAll(p.fd, file.bytes, error))
        return fail(error);
    // A full disk may show only when the data reaches it.
    if (::fsync(p.fd) != 0)
        return fail(errno);
    if (QString problem = checkOnDisk(p.fd, file.bytes); !problem.isEmpty()) {
        discard(p);
        return problem;
    }
    return {};
}

// Gives an unnamed file its temporary name beside the target, now that it is complete.
QString name(Prepared &p)
{
    if (!p.temporary.isEmpty())
        return {};
    const QByteArray fdPath = "/proc/self/fd/" + QByteArray::number(p.fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = p.target + kTemporaryMark +
                                     QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (::linkat(AT_FDCWD, fdPath.constData(), AT_FDCWD, candidate.constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            p.temporary = candidate;
            return {};
        }
        if (errno != EEXIST)
            return systemErrorText(errno);
    }
    return systemErrorText(EEXIST);
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString checkOutputTarget(const QByteArray &nativePath)
{
    QByteArray target;
    bool exists = false;
    struct stat former;
    return checkTarget(nativePath, target, exists, former);
}

QString checkOutputFolder(const QByteArray &nativePath)
{
    const QString shown = shownPath(nativePath);
    struct stat st;
    if (::stat(nativePath.constData(), &st) != 0) {
        if (errno == ENOENT)
            return tr(compute::kMsgFolderMissing).arg(shown);
        return systemErrorText(errno);
    }
    if (!S_ISDIR(st.st_mode))
        return tr(compute::kMsgNotAFolder).arg(shown, fileKindText(st.st_mode));
    // Root may write into any folder; one whose owner took every write permission away is
    // refused all the same, as a read-only file is.
    if ((st.st_mode & 0222) == 0 || ::access(nativePath.constData(), W_OK | X_OK) != 0) {
        if (errno == EROFS)
            return systemErrorText(EROFS);
        return tr(compute::kMsgFolderReadOnly).arg(shown);
    }
    return {};
}

std::optional<WriteFailure> writeOutputFiles(const std::vector<OutputFile> &files)
{
    std::vector<Prepared> prepared(files.size());
    auto failAll = [&](std::size_t at, const QString &cause) {
        for (Prepared &p : prepared)
            discard(p);
        return WriteFailure{files[at].nativePath, cause};
    };
    for (std::size_t i = 0; i < files.size(); ++i)
        if (QString problem = prepare(files[i], prepared[i]); !problem.isEmpty())
            return failAll(i, problem);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (QString problem = name(prepared[i]); !problem.isEmpty())
            return failAll(i, problem);
    for (std::size_t i = 0; i < files.size(); ++i) {
        Prepared &p = prepared[i];
        if (::rename(p.temporary.constData(), p.target.constData()) != 0) {
            const int error = errno;
            // The files renamed before stay new; the rest stay as they were.
            for (std::size_t j = i; j < files.size(); ++j)
                discard(prepared[j]);
            for (std::size_t j = 0; j < i; ++j)
                ::close(prepared[j].fd);
            return WriteFailure{files[i].nativePath, systemErrorText(error)};
        }
        p.temporary.clear();
    }
    for (Prepared &p : prepared) {
        syncFolder(folderOf(p.target));
        ::close(p.fd);
        p.fd = -1;
    }
    return std::nullopt;
}

QString writeOutputFile(const QByteArray &nativePath, const QByteArray &bytes)
{
    const std::optional<WriteFailure> failure = writeOutputFiles({{nativePath, bytes}});
    return failure ? failure->cause : QString();
}

} // namespace io
