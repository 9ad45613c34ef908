#pragma once
// The link dialog without its window: the chosen kind, the path and title
// boxes, what is enabled, the multi-file choice and OK's checks, in the
// order the dialog's events change them; and the writer that puts the
// dialog's links into a list of links (a hyperlink page or the wizard's).

#include "tree/Document.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace cairn {

// The kinds of the dialog's kind list, in order.
const QStringList &LinkKinds();
// The hint shown under a kind ("(e.g. ...)").
QString LinkKindHint(const QString &kind);

// Typed or pasted text for a one-line box: each line break becomes a space.
QString OneLineText(QString text);

inline const QString WrongEmailTitle = QStringLiteral("Wrong email address");
QString WrongEmailText();

class LinkDialogState {
public:
    // Opening for a new link: "Add link", the kind File.
    void openToAdd();
    // Opening to edit a row. A page row's Email target loses its "mailto:";
    // a wizard row holds the bare address. A row of an unknown kind opens
    // as File.
    void openToEdit(const LinkRow &row, bool wizardRow);

    // A kind is chosen (its position in LinkKinds()): both boxes are emptied
    // and OK is disabled.
    void chooseKind(int position);
    // The boxes' texts change (by the user or by the dialog).
    void setPath(const QString &text);
    void setTitle(const QString &text);
    void setUseFullPath(bool on) { m_useFullPath = on; }
    // Browse with the kind File: the chosen full paths in the file dialog's
    // order; none when it was cancelled, which changes nothing.
    void chooseFiles(const QStringList &paths);
    // Browse with the kind Folder: the chosen folder; empty changes nothing.
    void chooseFolder(const QString &folder);

    // The e-mail check on leaving the path box: true when the kind is Email
    // and the address is refused.
    bool emailRefused() const;
    // OK's checks: the message to show, or empty when the links can be written.
    QString okProblem() const;
    // The links OK writes: one, or one per chosen file. Page rows hold
    // "mailto:" before an address; wizard rows hold the address alone.
    QList<LinkRow> links(bool wizardRows) const;

    QString caption() const { return m_caption; }
    int kindPosition() const { return m_kind; }
    QString kind() const { return m_mirror; }
    QString hint() const { return m_hint; }
    QString path() const { return m_path; }
    QString title() const { return m_title; }
    bool titleEnabled() const { return m_titleEnabled; }
    bool useFullPathEnabled() const { return m_useFullPathEnabled; }
    bool okEnabled() const { return m_okEnabled; }
    bool browseEnabled() const { return m_browseEnabled; }
    // Several files are chosen: the path box shows their folder.
    bool severalFiles() const { return m_choice.size() > 1; }

private:
    void updateOk();

    QString m_caption = QStringLiteral("Add link");
    int m_kind = -1;
    QString m_mirror;
    QString m_hint = LinkKindHint(QStringLiteral("File"));
    QString m_path;
    QString m_title;
    bool m_titleEnabled = true;
    bool m_useFullPathEnabled = false;
    bool m_useFullPath = false;
    bool m_okEnabled = false;
    bool m_browseEnabled = true;
    // The last file choice: empty, one full path, or the first file's folder
    // followed by the chosen files' full paths.
    QStringList m_choice;
};

// A list of links the dialog writes into. Rows are 0-based here.
class LinkList {
public:
    virtual ~LinkList() = default;
    virtual int count() const = 0;
    virtual LinkRow row(int index) const = 0;
    // The row the user works on (-1 when none).
    virtual int current() const = 0;
    virtual void remove(int index) = 0;
    // Inserts the rows before row `at` (count() appends).
    virtual void insert(int at, const QList<LinkRow> &rows) = 0;
    // Deselects every row, then selects the row and scrolls it into view.
    virtual void selectOnly(int index) = 0;
};

// Writes the dialog's links: editIndex 0 (or a row that is not in the list)
// appends; editIndex n replaces row n by one link in place, or removes it
// and appends when several files were chosen. Every row is deselected and
// the written row (the last one of several) selected.
void WriteLinks(LinkList &list, long editIndex, const QList<LinkRow> &links, bool severalFiles);

} // namespace cairn
