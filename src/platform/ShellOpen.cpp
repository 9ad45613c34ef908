#include "platform/ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace cairn {

QString ShellFailureText(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Can not open the file. The operating system is out of memory or resources.\n"
                              "Restart you computer and try again.");
    case 2:
        return QStringLiteral("Can not open the file. The file was not found.\n"
                              "Please check the link and try again.");
    case 3:
        return QStringLiteral("Can not open the file. The path was not found.\n"
                              "Please check the link and try again.");
    case 5:
        return QStringLiteral("Can not open the file. Access denied.\n");
    case 8:
        return QStringLiteral("Can not open the file. There is not enough memory to complete the operation. \n"
                              "Restart you computer and try again.\n");
    case 11:
        return QStringLiteral("Can not open the file. The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).\n");
    case 27:
        return QStringLiteral("Can not open the file. The filename association is incomplete or invalid.\n");
    case 31:
        return QStringLiteral("Can not open the file. There is no application associated with the given filename extension.\n");
    default:
        return {};
    }
}

LinkOpening ResolveLinkTarget(const QString &target, const QString &kind, const QString &workingDir)
{
    LinkOpening opening;
    if (target.isEmpty()) {
        opening.failure = 2;
        return opening;
    }
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (scheme.match(target).hasMatch() || target.startsWith(MailtoPrefix, Qt::CaseInsensitive)) {
        opening.url = QUrl(target);
        return opening;
    }
    if (kind == LinkKindWeb) {
        opening.url = QUrl(QStringLiteral("http://") + target);
        return opening;
    }
    // A path written for another system ("C:\...", "\\server\...") names no
    // folder here.
    static const QRegularExpression foreign(QStringLiteral("^([A-Za-z]:[\\\\/]|\\\\\\\\)"));
    if (foreign.match(target).hasMatch()) {
        opening.failure = 3;
        return opening;
    }
    const QString path = QDir::isAbsolutePath(target) ? target : QDir(workingDir).filePath(target);
    const QFileInfo info(path);
    if (!info.exists()) {
        opening.failure = info.absoluteDir().exists() ? 2 : 3;
        return opening;
    }
    if (!info.isReadable() || (info.isDir() && !info.isExecutable())) {
        opening.failure = 5;
        return opening;
    }
    opening.url = QUrl::fromLocalFile(info.absoluteFilePath());
    return opening;
}

} // namespace cairn
