#pragma once
// Reading and saving files, the same way for every file the program reads
// (documents, pictures, imported texts) and writes (documents, exports).

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>

class QFile;
class QIODevice;

namespace cairn {

// A file's name: its path after the last "/", the whole path when it has
// none. A backslash is a letter of the name here.
QString FileNameOf(const QString &path);

// What tells that a file changed: its size and its modification time, in
// seconds and nanoseconds; a size of -1 when the file cannot be looked at.
struct FileStamp {
    qint64 size = -1;
    qint64 seconds = 0;
    long nanoseconds = 0;
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && seconds == other.seconds && nanoseconds == other.nanoseconds;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};
FileStamp StampOf(const QString &path);

// The bytes of a regular file, no more than the size it had when it was
// opened. Anything else (a FIFO, a device, a folder) is refused at once: the
// path is opened without blocking and what was opened is checked, so no
// special file can stop the program or fill its memory. False when the path
// is no regular file or cannot be read, also when the memory left is too
// small for it, or the file is larger than maxSize (when one is given).
bool ReadRegularFile(const QString &path, QByteArray *bytes, qint64 maxSize = -1);

// The step at which a file could not be had: the path's stat, its type
// (no regular file), the non-blocking open, the fstat of what was opened.
enum class FileStep { None, Stat, Type, Open, Fstat };
struct FileCheck {
    FileStep failed = FileStep::None;
    int error = 0;  // the system's errno of the failed step (0 for Type)
    qint64 size = 0; // the file's size when every step passed
    bool ok() const { return failed == FileStep::None; }
};
// The checks of ReadRegularFile without reading: is the path a regular file
// that can be opened for reading, and how big is it.
FileCheck CheckRegularFile(const QString &path);
// The same checks, leaving the file open for reading in file, so that what
// is read is read from the file a piece at a time and never all at once.
FileCheck OpenRegularFile(const QString &path, QFile &file);

// Saves a file through QSaveFile: write puts the contents on the device with
// WriteAll (false when a write failed); the device is unbuffered, so the
// writer buffers its output itself. The old file is replaced only after the
// new one is written, flushed and synced to disk. On failure the old file
// stays whole and *reason is the system's own reason for the step that
// failed, e.g. "No space left on device", and *error Qt's code for it.
bool SaveFileWhole(const QString &path, const std::function<bool(QIODevice &)> &write,
                   QString *reason, QFileDevice::FileError *error = nullptr);

// Makes a write past the process's file size limit fail with EFBIG, so that
// the save reports "File too large", where the signal the system sends for
// it would end the program and lose the unsaved work. Called at start-up.
void IgnoreFileSizeSignal();

// Writes all of data to the device: a write that wrote only part is followed
// by another for the rest, as only a write that writes nothing gives the
// system's reason (a full disk, a file size limit) to the device's
// errorString().
bool WriteAll(QIODevice &device, const char *data, qint64 size);

} // namespace cairn
