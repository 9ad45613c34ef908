#include "platform/Files.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cairn {

bool ReadRegularFile(const QString &path, QByteArray *bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // Checked before opening, so no device is even opened, and again on
    // what was opened, in case the path changed in between.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_size > off_t(std::numeric_limits<qsizetype>::max() / 2))
        return false;
    const qsizetype size = qsizetype(info.st_size);
    try {
        bytes->resize(size);
    } catch (const std::bad_alloc &) {
        return false;
    }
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
                   QString *reason)
{
    QSaveFile file(path);
    // Each step's reason is taken as it fails: QSaveFile's commit would
    // close the file first, which forgets the reason of a failed write.
    const auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (!write(file) || !file.flush())
        return fail(file.errorString());
    if (::fsync(file.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace cairn
