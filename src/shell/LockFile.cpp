/*
 * Keeps the lock in a small text file: a magic first line, then "name value" lines for the flag
 * and for the salt and hash in hex. Reading is strict, anything unexpected counting as damaged,
 * and writing replaces the file whole. The ProgramState functions copy the lock to and from the
 * state and mark what this run changed; WriteLockChanges later merges only those marks into the
 * file as it then stands.
 */
#include "shell/LockFile.h"

#include "pages/ProgramState.h"
#include "shell/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cctype>

namespace cairn {

namespace {

const QByteArray kMagic = QByteArrayLiteral("Cairnholder lock 1");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// Every byte is compared even after a difference turns up, so the time taken does not depend on
// where the first difference lies.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool readHex(const QByteArray &text, int bytes, QByteArray *out)
{
    // Exactly two hex digits per byte, so a 16-byte salt needs 32 characters; the digit check
    // matters because fromHex skips characters that are not hex.
    if (text.size() != bytes * 2)
        return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    *out = QByteArray::fromHex(text);
    return out->size() == bytes;
}

} // namespace

QString LockFilePath()
{
    return QFileInfo(Settings::defaultFileName()).dir().filePath(QStringLiteral("sysch.sys"));
}

LockRead ReadLockFile(const QString &path, LockData *data)
{
    *data = LockData();
    QFile file(path);
    if (!file.exists())
        return LockRead::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return LockRead::Damaged;
    // Only the first 4096 bytes are judged.
    const QByteArray content = file.read(4096);
    const QList<QByteArray> lines = content.split('\n');
    if (lines.isEmpty() || lines[0].trimmed() != kMagic)
        return LockRead::Damaged;

    LockData read;
    bool haveLocked = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(' ');
        const QByteArray name = space < 0 ? line : line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1).trimmed();
        if (name == "locked") {
            if (value != "True" && value != "False")
                return LockRead::Damaged;
            read.locked = value == "True";
            haveLocked = true;
        } else if (name == "salt") {
            if (!readHex(value, kSaltBytes, &read.salt))
                return LockRead::Damaged;
        } else if (name == "hash") {
            if (!readHex(value, kHashBytes, &read.hash))
                return LockRead::Damaged;
        } else {
            // Any other name damages the whole file; a repeated name is accepted and its last
            // value wins.
            return LockRead::Damaged;
        }
    }
    // A salt without a hash (or the reverse), or a lock without a password,
    // is not something this program writes.
    if (!haveLocked || read.salt.isEmpty() != read.hash.isEmpty() || (read.locked && !read.hasPassword()))
        return LockRead::Damaged;
    *data = read;
    return LockRead::Ok;
}

bool WriteLockFile(const QString &path, const LockData &data)
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves the old file as it was.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // It keeps a secret: the password's hash.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    QByteArray text = kMagic + '\n';
    // True only with a password, matching ReadLockFile, which treats a lock without one as
    // damaged.
    text += "locked " + QByteArray(data.locked && data.hasPassword() ? "True" : "False") + '\n';
    if (data.hasPassword()) {
        text += "salt " + data.salt.toHex() + '\n';
        text += "hash " + data.hash.toHex() + '\n';
    }
    return file.write(text) == text.size() && file.commit();
}

QByteArray HashPassword(const QString &password, const QByteArray &salt, int rounds)
{
    // The first round hashes the salt then the UTF-8 password; each of the other rounds-1 hashes
    // the previous digest with the salt appended. Rounds of 1 or less give a single SHA-256, so
    // the result is 32 bytes in every case.
    QByteArray digest = QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
    for (int i = 1; i < rounds; ++i)
        digest = QCryptographicHash::hash(digest + salt, QCryptographicHash::Sha256);
    return digest;
}

LockData MakePassword(const QString &password)
{
    LockData data;
    if (password.isEmpty())
        return data;
    data.salt.resize(kSaltBytes);
    QRandomGenerator::system()->generate(data.salt.begin(), data.salt.end());
    data.hash = HashPassword(password, data.salt);
    return data;
}

bool CheckPassword(const LockData &data, const QString &password)
{
    if (!data.hasPassword())
        return false;
    return sameBytes(HashPassword(password, data.salt), data.hash);
}

LockData LockFromState(const ProgramState &state)
{
    LockData data;
    data.locked = state.Locked;
    data.salt = state.LockSalt;
    data.hash = state.LockHash;
    return data;
}

void LockToState(const LockData &data, ProgramState &state)
{
    state.Locked = data.locked && data.hasPassword();
    state.LockSalt = data.salt;
    state.LockHash = data.hash;
}

void ChangePassword(ProgramState &state, const QString &password)
{
    LockToState(MakePassword(password), state);
    state.LockPasswordChanged = true;
    state.LockFlagChanged = true;
}

void ChangeLock(ProgramState &state, bool locked)
{
    // Locking without a password ends up unlocked, yet the flag is still marked for writing.
    state.Locked = locked && LockFromState(state).hasPassword();
    state.LockFlagChanged = true;
}

bool WriteLockChanges(const QString &path, const ProgramState &state)
{
    if (!state.LockPasswordChanged && !state.LockFlagChanged)
        return true;
    LockData data;
    ReadLockFile(path, &data); // a missing or damaged file holds nothing
    const LockData mine = LockFromState(state);
    // Example: another copy set a new password since, and this copy only unlocked: the file's salt
    // and hash stay and only the flag changes. Had this copy locked, its own salt and hash go in,
    // so the lock asks for the password this copy knows.
    if (state.LockPasswordChanged || (state.LockFlagChanged && mine.locked)) {
        data.salt = mine.salt;
        data.hash = mine.hash;
    }
    if (state.LockFlagChanged)
        data.locked = mine.locked;
    return WriteLockFile(path, data);
}

} // namespace cairn
