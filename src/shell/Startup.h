#pragma once
// Which document the start-up opens: the one named on the command line, or
// the last one when "OpenLastFile" is on and one is stored, or a new store.

#include <QString>
#include <QStringList>

namespace cairn {

struct ProgramState;

// The program's arguments (without the program name) as one document path:
// joined by spaces, every double quote removed, outer blanks trimmed.
QString CommandLineDocument(const QStringList &arguments);

struct StartupChoice {
    enum Kind { NewStore, CommandLine, LastFile } kind = NewStore;
    QString path; // empty for a new store
};

StartupChoice ChooseStartupDocument(const QString &commandLineDocument, const ProgramState &state);

} // namespace cairn
