#include "platform/Files.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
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

// Reads [from, to) of the file into data + from; the bytes read, fewer at
// the file's end, or -1 on an error.
qsizetype ReadRange(int fd, char *data, qsizetype from, qsizetype to)
{
    qsizetype done = from;
    while (done < to) {
        const ssize_t n = ::pread(fd, data + done, size_t(to - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break; // the file shrank while it was read
        done += n;
    }
    return done - from;
}

// Most of a large read is the kernel giving the buffer its pages, one fault
// at a time. Asking for large pages instead is slower where other programs
// have used the memory, as the kernel must gather free large pages first;
// but the faults of different parts of one buffer are taken in parallel, so
// a large file is read in up to four parts at once, each by its own thread.
// The bytes read, up to the first part that came short (the file shrank),
// or -1 on an error.
qsizetype ReadInParts(int fd, char *data, qsizetype size)
{
    constexpr qsizetype SmallestPart = qsizetype(8) << 20;
    const int parts = int(std::clamp<qsizetype>(size / SmallestPart, 1,
                                                std::clamp(int(std::thread::hardware_concurrency()), 1, 4)));
    // Each part starts on a page of its own.
    const qsizetype step = (size / parts + 4095) & ~qsizetype(4095);
    std::vector<qsizetype> got(size_t(parts), 0);
    std::vector<std::thread> threads;
    for (int i = 1; i < parts; ++i) {
        const qsizetype from = std::min(size, step * i), to = std::min(size, from + step);
        const auto readPart = [=, &got] { got[size_t(i)] = ReadRange(fd, data, from, to); };
        try {
            threads.emplace_back(readPart);
        } catch (const std::system_error &) {
            readPart(); // no thread to spare: this one reads the part too
        }
    }
    got[0] = ReadRange(fd, data, 0, std::min(size, step));
    for (std::thread &thread : threads)
        thread.join();
    qsizetype done = 0;
    for (int i = 0; i < parts; ++i) {
        if (got[size_t(i)] < 0)
            return -1;
        done += got[size_t(i)];
        if (done < std::min(size, step * (i + 1)))
            break;
    }
    return done;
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
    const qsizetype done = ReadInParts(fd, bytes->data(), size);
    if (done < 0) {
        bytes->clear();
        return false;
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
