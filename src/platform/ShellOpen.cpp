/*
 * Turns stored link and picture targets into URLs for the desktop opener, and gives the message
 * text for failure codes. In these codes 2 is a missing file, 3 a missing path and 5 a refusal.
 * ResolveLinkTarget tests in order: an empty target, an explicit scheme or mailto, the web kind, a
 * path written for another system, existence, then permissions. Each URL it returns has first
 * passed AddressFailure through opened(), and QtShell also calls AddressFailure directly.
 */
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <unistd.h>

namespace cairn {

// An unknown code gives an empty text.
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

int AddressFailure(const QUrl &url)
{
    if (!url.isValid())
        return 5;
    // The system starts no program with an argument longer than 32 pages,
    // nor with arguments and environment past its whole limit.
    qsizetype longest = 32 * qsizetype(std::max(4096L, sysconf(_SC_PAGESIZE))) - 1;
    // A result of 0 or below, such as -1 for an undetermined limit, leaves the page-based bound
    // alone. For example, with 4096-byte pages the bound is 131071, and an ARG_MAX of 2097152
    // halves to 1048576, so 131071 stands.
    if (const long whole = sysconf(_SC_ARG_MAX); whole > 0)
        longest = std::min<qsizetype>(longest, whole / 2);
    // The encoded size is measured, so each percent escape counts three bytes; a space, for
    // example, counts as "%20".
    return url.toEncoded().size() > longest ? 5 : 0;
}

namespace {

// On failure the returned url stays empty, so the caller sees only the code.
LinkOpening opened(const QUrl &url)
{
    LinkOpening opening;
    opening.failure = AddressFailure(url);
    if (opening.failure == 0)
        opening.url = url;
    return opening;
}

} // namespace

LinkOpening ResolveLinkTarget(const QString &target, const QString &kind, const QString &workingDir)
{
    LinkOpening opening;
    // An empty target is reported as a missing file.
    if (target.isEmpty()) {
        opening.failure = 2;
        return opening;
    }
    // A scheme is a letter, then letters, digits, "+", "." or "-", followed by "://". The mailto
    // test here ignores case.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (scheme.match(target).hasMatch() || target.startsWith(MailtoPrefix, Qt::CaseInsensitive))
        return opened(QUrl(target));
    if (kind == LinkKindWeb)
        return opened(QUrl(QStringLiteral("http://") + target));
    // A path written for another system ("C:\...", "\\server\...") names no
    // folder here.
    static const QRegularExpression foreign(QStringLiteral("^([A-Za-z]:[\\\\/]|\\\\\\\\)"));
    // For example, "C:\notes" or "\\server\share" both give 3.
    if (foreign.match(target).hasMatch()) {
        opening.failure = 3;
        return opening;
    }
    // A relative target is joined to workingDir, not to the process's current folder.
    const QString path = QDir::isAbsolutePath(target) ? target : QDir(workingDir).filePath(target);
    const QFileInfo info(path);
    if (!info.exists()) {
        // For example, "/a/b.txt" gives 2 when "/a" exists and 3 when it does not.
        opening.failure = info.absoluteDir().exists() ? 2 : 3;
        return opening;
    }
    // A folder must also be executable, since it can't be entered without that permission.
    if (!info.isReadable() || (info.isDir() && !info.isExecutable())) {
        opening.failure = 5;
        return opening;
    }
    return opened(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace cairn
