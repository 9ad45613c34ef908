/*
 * Turns the program's arguments into one document path and picks what start-up opens: the
 * command-line path first, then the stored last file when OpenLastFile is on, otherwise a new
 * store with an empty path.
 */
#include "shell/Startup.h"

#include "pages/ProgramState.h"

#include <QDir>
#include <QFileInfo>

namespace cairn {

QString CommandLineDocument(const QStringList &arguments)
{
    QString line = arguments.join(u' ');
    // Quotes go after the join, so a quoted path split at its blank comes back whole: the
    // arguments "/home/my and notes" give /home/my notes.
    line.remove(u'"');
    return line.trimmed();
}

StartupChoice ChooseStartupDocument(const QString &commandLineDocument, const ProgramState &state)
{
    StartupChoice choice;
    if (!commandLineDocument.isEmpty()) {
        choice.kind = StartupChoice::CommandLine;
        choice.path = commandLineDocument;
        return choice;
    }
    if (state.OpenLastFile && !state.LastFilePath.isEmpty()) {
        choice.kind = StartupChoice::LastFile;
        choice.path = state.LastFilePath;
        // A stored folder and file name are joined; a full path is used as is.
        if (!state.LastFileName.isEmpty() && QFileInfo(choice.path).fileName() != state.LastFileName)
            choice.path = QDir(choice.path).filePath(state.LastFileName);
    }
    return choice;
}

} // namespace cairn
