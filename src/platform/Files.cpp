#include "platform/Files.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <new>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cairn {

namespace {

struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
};

// Stats, opens without blocking and fstats the path; the open descriptor
// (to be closed by the caller) or -1 with the failed step in check.
int OpenRegular(const QByteArray &name, FileCheck *check)
{
    struct stat info;
    const auto fail = [check](FileStep step, int error) {
        check->failed = step;
        check->error = error;
        return -1;
    };
    // Checked before opening, so no device is even opened, and again on
    // what was opened, in case the path changed in between.
    if (::stat(name.constData(), &info) != 0)
        return fail(FileStep::Stat, errno);
    if (!S_ISREG(info.st_mode))
        return fail(FileStep::Type, 0);
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(FileStep::Open, errno);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        return fail(FileStep::Fstat, S_ISREG(info.st_mode) ? error : 0);
    }
    check->size = qint64(info.st_size);
    return fd;
}

// A big buffer is filled by the read one page fault at a time; where the
// system offers large pages on request, asking for them on the buffer's
// 2 MiB-aligned interior makes far fewer, faster faults. The ends stay as
// they are, so the buffer takes no more memory. Only for 32 MiB or more,
// which the allocator maps on its own and unmaps when it is freed: no large
// page stays behind in memory it hands out again, as it could for a
// picture's smaller buffer. Without large pages, nothing changes.
void PreferLargePages(char *data, qsizetype size)
{
#ifdef MADV_HUGEPAGE
    if (size < (qsizetype(32) << 20))
        return;
    constexpr quintptr Large = quintptr(2) << 20;
    const quintptr first = (quintptr(data) + Large - 1) & ~(Large - 1);
    const quintptr last = (quintptr(data) + quintptr(size)) & ~(Large - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), size_t(last - first), MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace

QString FileNameOf(const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); }

FileStamp StampOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {qint64(info.st_size), qint64(info.st_mtim.tv_sec), long(info.st_mtim.tv_nsec)};
}

FileCheck CheckRegularFile(const QString &path)
{
    FileCheck check;
    const int fd = OpenRegular(QFile::encodeName(path), &check);
    if (fd >= 0)
        ::close(fd);
    return check;
}

FileCheck OpenRegularFile(const QString &path, QFile &file)
{
    FileCheck check;
    const int fd = OpenRegular(QFile::encodeName(path), &check);
    if (fd >= 0 && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        check.failed = FileStep::Open;
        check.error = EIO;
    }
    return check;
}

bool ReadRegularFile(const QString &path, QByteArray *bytes, qint64 maxSize)
{
    FileCheck check;
    const int fd = OpenRegular(QFile::encodeName(path), &check);
    if (fd < 0)
        return false;
    Closer closer{fd};
    if (check.size > qint64(std::numeric_limits<qsizetype>::max() / 2) || (maxSize >= 0 && check.size > maxSize))
        return false;
    const qsizetype size = qsizetype(check.size);
    try {
        // Exactly the file's size: a resize would reserve room to grow.
        *bytes = QByteArray(size, Qt::Uninitialized);
    } catch (const std::bad_alloc &) {
        return false;
    }
    PreferLargePages(bytes->data(), size);
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes->data() + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes->clear();
            return false;
        }
        if (n == 0)
            break; // the file shrank while it was read
        done += n;
    }
    bytes->truncate(done);
    return true;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool WriteAll(QIODevice &device, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 n = device.write(data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool SaveFileWhole(const QString &path, const std::function<bool(QIODevice &)> &write,
                   QString *reason, QFileDevice::FileError *error)
{
    QSaveFile file(path);
    // Each step's reason is taken as it fails: QSaveFile's commit would
    // close the file first, which forgets the reason of a failed write.
    const auto fail = [&](const QString &why, QFileDevice::FileError code) {
        if (reason)
            *reason = why;
        if (error)
            *error = file.error() != QFileDevice::NoError ? file.error() : code;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString(), QFileDevice::OpenError);
    if (!write(file) || !file.flush())
        return fail(file.errorString(), QFileDevice::WriteError);
    if (::fsync(file.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)), QFileDevice::WriteError);
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        if (error)
            *error = file.error() != QFileDevice::NoError ? file.error() : QFileDevice::RenameError;
        return false;
    }
    return true;
}

} // namespace cairn
