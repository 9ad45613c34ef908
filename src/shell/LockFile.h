#pragma once
// The application lock file "sysch.sys", beside the settings file. It keeps
// whether the lock is on and a salted, iterated SHA-256 hash of the
// password, never the password itself.

#include <QByteArray>
#include <QString>

namespace cairn {

struct ProgramState;

struct LockData {
    bool locked = false;
    QByteArray salt; // empty: no password set
    QByteArray hash;
    bool hasPassword() const { return !salt.isEmpty() && !hash.isEmpty(); }
};

enum class LockRead { Missing, Ok, Damaged };

inline constexpr int LockHashRounds = 100000;

// Path of the lock file beside the user's settings file.
QString LockFilePath();

// Reads the file; a damaged file leaves *data empty (no password, no lock).
LockRead ReadLockFile(const QString &path, LockData *data);
// Writes it whole through QSaveFile, readable by its owner only; false when
// it could not be written.
bool WriteLockFile(const QString &path, const LockData &data);

QByteArray HashPassword(const QString &password, const QByteArray &salt, int rounds = LockHashRounds);
// A fresh random salt and the hash of the password; an empty password
// gives no password (and no lock).
LockData MakePassword(const QString &password);
bool CheckPassword(const LockData &data, const QString &password);

// The lock as the program state holds it, and back.
LockData LockFromState(const ProgramState &state);
void LockToState(const LockData &data, ProgramState &state);

// The user of this copy of the program sets a new password (empty: none);
// a new password starts unlocked.
void ChangePassword(ProgramState &state, const QString &password);
// The user of this copy locks (with its password, when it has one) or unlocks.
void ChangeLock(ProgramState &state, bool locked);
// Writes what the user of this copy changed in this run over what the file
// holds now, so a copy never undoes what another copy under the same
// account changed since: a new password goes with its unlocked flag, a lock
// with the password it asks for, an unlock alone. Writes nothing when
// nothing was changed. False when the file could not be written.
bool WriteLockChanges(const QString &path, const ProgramState &state);

} // namespace cairn
