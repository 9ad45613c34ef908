#pragma once
// Window-free rules of the hyperlink page: the delete question, which
// commands the page's list allows, the messages of a failed shell open and
// how a stored target is handed to the desktop.

#include <QString>
#include <QUrl>

namespace cairn {

// The kinds a link row can have, in the order of the link dialog's list.
inline const QString LinkKindFile = QStringLiteral("File");
inline const QString LinkKindFolder = QStringLiteral("Folder");
inline const QString LinkKindEmail = QStringLiteral("Email");
inline const QString LinkKindWeb = QStringLiteral("WWW");
inline const QString MailtoPrefix = QStringLiteral("mailto:");

// The question before the selected links are deleted.
QString LinkDeleteQuestion(long long selected);

// Delete and Edit of the toolbar and the pop-up menu: Delete while the list
// has rows, Edit while it has rows and at most one of them is selected.
struct LinkCommands {
    bool deleteOn = false;
    bool editOn = false;
};
LinkCommands LinkCommandRule(long long rows, long long selected);

// The toolbar of the link list dialog: nothing but AddNew without rows;
// with rows everything, less Up and Down for a single row, Down on the last
// row, Up on the first. current is the current row, -1 for none.
struct LinkListButtons {
    bool addNew = true, remove = false, property = false, up = false, down = false;
    bool operator==(const LinkListButtons &o) const;
};
LinkListButtons LinkListButtonsFor(int rows, int current);

// The message for a failed shell open (its code), or an empty text for a
// code that is not reported.
QString ShellFailureText(int code);

// What opening a stored target comes to: the address to open, or the
// failure code (2 missing file, 3 missing folder, 5 not readable) when
// there is nothing to open.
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
