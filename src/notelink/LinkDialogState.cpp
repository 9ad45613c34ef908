/*
 * Keeps the link dialog's state apart from its window: the kind, the path and title texts, which
 * controls are enabled, the last file choice, and the checks before OK. Choosing a kind resets
 * both boxes. setPath and setTitle keep OK in step, and setPath drops a multi-file choice once the
 * path no longer shows its folder. links() turns the state into rows, and WriteLinks puts them
 * into a LinkList, either in place of the edited row or at the end.
 */
#include "notelink/LinkDialogState.h"

#include "notelink/LinkRules.h"
#include "pages/ListTexts.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace cairn {

QString OneLineText(QString text)
{
    // CRLF is replaced first, so a Windows break becomes one space rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

const QStringList &LinkKinds()
{
    static const QStringList kinds = {LinkKindFile, LinkKindFolder, LinkKindEmail, LinkKindWeb};
    return kinds;
}

QString LinkKindHint(const QString &kind)
{
    if (kind == LinkKindFolder)
        return QStringLiteral("(e.g. /home/ann/Documents)");
    if (kind == LinkKindEmail)
        return QStringLiteral("(e.g. ann@example.org)");
    if (kind == LinkKindWeb)
        return QStringLiteral("(e.g. www.example.org)");
    return QStringLiteral("(e.g. /home/ann/Documents/My File.bmp)");
}

QString WrongEmailText()
{
    return QStringLiteral("The email address you enterd does not seem to be correct.\n"
                          "It must be something like 'ann@example.org'.");
}

void LinkDialogState::openToAdd()
{
    m_caption = QStringLiteral("Add link");
    chooseKind(0);
}

void LinkDialogState::openToEdit(const LinkRow &row, bool wizardRow)
{
    m_caption = QStringLiteral("Edit link");
    // indexOf gives -1 for an unknown kind, and max turns that into 0, the File kind; chooseKind
    // also empties both boxes before they are filled.
    chooseKind(std::max(0, int(LinkKinds().indexOf(row.kind))));
    setTitle(row.title);
    QString target = row.target;
    // m_mirror was set by chooseKind just above, so only an Email page row loses its prefix.
    if (!wizardRow && m_mirror == LinkKindEmail && target.startsWith(MailtoPrefix))
        target.remove(0, MailtoPrefix.size());
    setPath(target);
}

void LinkDialogState::chooseKind(int position)
{
    // A position out of range leaves the whole state untouched.
    if (position < 0 || position >= LinkKinds().size())
        return;
    m_kind = position;
    setPath(QString());
    setTitle(QString());
    m_okEnabled = false;
    m_mirror = LinkKinds().at(position);
    m_browseEnabled = m_mirror == LinkKindFile || m_mirror == LinkKindFolder;
    m_hint = LinkKindHint(m_mirror);
}

void LinkDialogState::updateOk()
{
    m_okEnabled = !m_path.isEmpty() && !m_title.isEmpty();
}

void LinkDialogState::setPath(const QString &text)
{
    m_path = text;
    // With the title box disabled (several files), OK is enabled whatever the texts are.
    if (m_titleEnabled)
        updateOk();
    else
        m_okEnabled = true;
    // The path still names the chosen files, for example the folder set by chooseFiles, so the
    // choice is kept.
    if (!m_choice.isEmpty() && m_choice.first() == m_path)
        return;
    // The path no longer names the chosen files: back to one link.
    m_choice.clear();
    m_titleEnabled = true;
    m_useFullPathEnabled = false;
}

void LinkDialogState::setTitle(const QString &text)
{
    m_title = text;
    updateOk();
}

void LinkDialogState::chooseFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    if (paths.size() == 1) {
        m_titleEnabled = true;
        m_useFullPathEnabled = false;
        m_choice = paths;
        // setPath finds the path at the front of m_choice and keeps the choice.
        setPath(paths.first());
        setTitle(paths.first());
        m_okEnabled = true;
        return;
    }
    // The choice is kept as the folder of the first file, which the path box
    // shows, and every file's own path: the files may come from several folders.
    const QString folder = QFileInfo(paths.first()).path();
    // The title is cleared while the box is still enabled, then disabled, so that links() names
    // each file itself.
    setTitle(QString());
    m_titleEnabled = false;
    m_useFullPathEnabled = true;
    // For example, /a/x.txt and /b/y.txt give {/a, /a/x.txt, /b/y.txt}.
    m_choice = QStringList{folder} + paths;
    // setPath finds the folder at the front of the choice, so the choice survives.
    setPath(folder);
    m_okEnabled = true;
}

void LinkDialogState::chooseFolder(const QString &folder)
{
    if (folder.isEmpty())
        return;
    setPath(folder);
    setTitle(folder);
}

bool LinkDialogState::emailRefused() const
{
    return m_mirror == LinkKindEmail && !EmailValid(m_path);
}

QString LinkDialogState::okProblem() const
{
    if (m_path.isEmpty())
        return QStringLiteral("Please enter a path to continue.");
    // When the title box is disabled (several files), an empty title is allowed.
    if (m_title.isEmpty() && m_titleEnabled)
        return QStringLiteral("Please enter a title for this path to continue.");
    return {};
}

QList<LinkRow> LinkDialogState::links(bool wizardRows) const
{
    QList<LinkRow> rows;
    if (severalFiles()) {
        // Entry 0 is the folder, so the files start at index 1.
        rows.reserve(m_choice.size() - 1);
        for (qsizetype i = 1; i < m_choice.size(); ++i) {
            LinkRow row;
            row.target = m_choice[i];
            // Each file is titled by its full path when that box is checked, and by its file name
            // otherwise.
            row.title = m_useFullPathEnabled && m_useFullPath ? row.target : FileNameOf(row.target);
            row.kind = m_mirror;
            rows.append(row);
        }
        return rows;
    }
    LinkRow row;
    row.title = m_title;
    row.kind = m_mirror;
    row.target = !wizardRows && m_mirror == LinkKindEmail ? MailtoPrefix + m_path : m_path;
    rows.append(row);
    return rows;
}

void WriteLinks(LinkList &list, long editIndex, const QList<LinkRow> &links, bool severalFiles)
{
    if (links.isEmpty())
        return;
    int at = list.count();
    // editIndex is 1-based, and any value outside 1..count appends.
    if (editIndex >= 1 && editIndex <= list.count()) {
        list.remove(int(editIndex - 1));
        // For example, editing row 2 of 5 removes index 1; one link goes back in at 1, while
        // several files go after the 4 remaining rows.
        at = severalFiles ? list.count() : int(editIndex - 1);
    }
    list.insert(at, links);
    // The last written row is the one left selected.
    list.selectOnly(at + int(links.size()) - 1);
}

} // namespace cairn
