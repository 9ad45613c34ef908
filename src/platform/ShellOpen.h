#pragma once
// How a stored link or picture target is handed to the desktop, and the
// messages of a failed shell open.

#include <QString>
#include <QUrl>

namespace cairn {

// The kinds a link row can have, in the order of the link dialog's list.
inline const QString LinkKindFile = QStringLiteral("File");
inline const QString LinkKindFolder = QStringLiteral("Folder");
inline const QString LinkKindEmail = QStringLiteral("Email");
inline const QString LinkKindWeb = QStringLiteral("WWW");
inline const QString MailtoPrefix = QStringLiteral("mailto:");

// The message for a failed shell open (its code), or an empty text for a
// code that is not reported.
QString ShellFailureText(int code);

// Whether the desktop's opener can be handed an address: 0 when it can,
// else 5, the system's refusal: an address that is no valid URL ("a b" or
// "$(id)" as a web address), or one longer than the system passes to a
// program as one argument.
int AddressFailure(const QUrl &url);

// What opening a stored target comes to: the address to open, or the
// failure code (2 missing file, 3 missing folder, 5 not readable or an
// address refused by AddressFailure) when there is nothing to open.
struct LinkOpening {
    QUrl url;
    int failure = 0;
};
// A target with a scheme ("http://...", "mailto:...") opens as that address;
// a "WWW" target without one as "http://" + target; an absolute path as a
// local file or folder, and any other File or Folder target relative to
// workingDir. Local targets are checked here.
LinkOpening ResolveLinkTarget(const QString &target, const QString &kind, const QString &workingDir);

} // namespace cairn
