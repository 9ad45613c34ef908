// The note page's text commands, auto texts, date and time, case change and
// properties.
#include "notelink/NotePage.h"

#include "notelink/NoteText.h"
#include "notelink/frmDateTime.h"
#include "notelink/frmNotePro.h"
#include "pages/PageHost.h"
#include "pages/ProgramState.h"
#include "pages/frmCase.h"
#include "platform/Platform.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace cairn {

namespace {

// The font is built through a scratch NoteBody, so the same rules as the note's own font
// (NoteFont) apply.
QFont FontOfStyle(const RichStyle &style)
{
    NoteBody body;
    SetBodyStyle(&body, style);
    return NoteFont(body);
}

RichStyle StyleOfFont(const QFont &font, quint32 colour)
{
    RichStyle style;
    style.family = font.family();
    // A font sized in pixels reports a point size of -1, so 12 is used instead.
    style.size = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    style.bold = font.bold();
    style.italic = font.italic();
    style.underline = font.underline();
    style.strikethrough = font.strikeOut();
    // Only the low 24 bits carry the colour.
    style.colour = colour & 0xffffff;
    return style;
}

// Runs the editing command on the focused widget when it is one that edits text.
template <typename Line, typename Plain, typename Rich>
void OnFocused(Line line, Plain plain, Rich rich)
{
    // Any other focused widget, or no focus at all, does nothing.
    QWidget *focus = QApplication::focusWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        line(edit);
    else if (auto *edit = qobject_cast<QPlainTextEdit *>(focus))
        plain(edit);
    else if (auto *edit = qobject_cast<QTextEdit *>(focus))
        rich(edit);
}

// Delete as the key does: the selection, or else the character after the caret.
template <typename Edit>
void DeleteIn(Edit *edit)
{
    // A read-only editor is left alone, as the Delete key would leave it.
    if (edit->isReadOnly())
        return;
    QTextCursor cursor = edit->textCursor();
    cursor.deleteChar();
    // The cursor is a copy, so it is set back to move the caret in the editor.
    edit->setTextCursor(cursor);
}

} // namespace

void NotePage::createCommands()
{
    connect(mnuTextCut, &QAction::triggered, this, &NotePage::mnuTextCut_Click);
    connect(mnuTextCopy, &QAction::triggered, this, &NotePage::mnuTextCopy_Click);
    connect(mnuTextPast, &QAction::triggered, this, &NotePage::mnuTextPast_Click);
    connect(mnuTextDel, &QAction::triggered, this, &NotePage::mnuTextDel_Click);
    connect(mnuTextSelAll, &QAction::triggered, this, &NotePage::mnuTextSelAll_Click);

    // Without an auto menu, only the text commands are connected.
    QMenu *menu = m_host.AutoMenu();
    if (!menu)
        return;
    mnuInsertDate = menu->addAction(QStringLiteral("&Date and Time..."));
    mnuInsertDate->setObjectName(QStringLiteral("mnuInsertDate"));
    mnuInsertDate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(mnuInsertDate, &QAction::triggered, this, &NotePage::mnuInsertDate_Click);
    mnuInsertAuto = menu->addMenu(QStringLiteral("&Auto Text"));
    mnuInsertAuto->setObjectName(QStringLiteral("mnuInsertAuto"));
    mnuInsertAutoAtt = mnuInsertAuto->addMenu(QStringLiteral("Attention Line"));
    mnuInsertAutoAtt->setObjectName(QStringLiteral("mnuInsertAutoAtt"));
    mnuInsertAutoClose = mnuInsertAuto->addMenu(QStringLiteral("Closing"));
    mnuInsertAutoClose->setObjectName(QStringLiteral("mnuInsertAutoClose"));
    // The items insert the table's text, not their captions, which a desktop
    // theme may have given accelerators.
    auto fill = [this](QMenu *submenu, const QStringList &texts, const char *name, QList<QAction *> &items,
                       void (NotePage::*click)(int)) {
        for (int i = 0; i < texts.size(); ++i) {
            QString caption = texts[i];
            // The caption is a copy with each & doubled so that it shows as typed; for example, "A
            // & B" becomes "A && B".
            QAction *action = submenu->addAction(caption.replace(u'&', QStringLiteral("&&")));
            // The names run as mnuAtt0, mnuAtt1, and so on.
            action->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
            // The handler gets the index, not the caption, and looks the text up in the table
            // again.
            connect(action, &QAction::triggered, this, [this, click, i] { (this->*click)(i); });
            items << action;
        }
    };
    fill(mnuInsertAutoAtt, AttentionTexts(), "mnuAtt", mnuAtt, &NotePage::mnuAtt_Click);
    fill(mnuInsertAutoClose, ClosingTexts(), "mnuClose", mnuClose, &NotePage::mnuClose_Click);
}

void NotePage::mnuTextCut_Click()
{
    OnFocused([](QLineEdit *e) { e->cut(); }, [](QPlainTextEdit *e) { e->cut(); }, [](QTextEdit *e) { e->cut(); });
}

void NotePage::mnuTextCopy_Click()
{
    OnFocused([](QLineEdit *e) { e->copy(); }, [](QPlainTextEdit *e) { e->copy(); }, [](QTextEdit *e) { e->copy(); });
}

void NotePage::mnuTextPast_Click()
{
    OnFocused([](QLineEdit *e) { e->paste(); }, [](QPlainTextEdit *e) { e->paste(); },
              [](QTextEdit *e) { e->paste(); });
}

void NotePage::mnuTextDel_Click()
{
    OnFocused([](QLineEdit *e) { e->del(); }, [](QPlainTextEdit *e) { DeleteIn(e); }, [](QTextEdit *e) { DeleteIn(e); });
}

void NotePage::mnuTextSelAll_Click()
{
    // Select All works only while a note is selected.
    if (selectedNote())
        m_view->selectAll();
}

void NotePage::insertText(const QString &text)
{
    if (!selectedNote())
        return;
    SetSelText(text);
    // The host is told of the change after the text goes in.
    m_host.markChanged();
}

// value() gives an empty string for an index past the end of the table.
void NotePage::mnuAtt_Click(int index) { insertText(AttentionTexts().value(index)); }

void NotePage::mnuClose_Click(int index) { insertText(ClosingTexts().value(index)); }

void NotePage::mnuInsertDate_Click()
{
    // The key is taken before the modal dialog opens, so a change of selected node while it is
    // open can be noticed.
    const QString key = m_host.SelectedKey();
    if (!selectedNote())
        return;
    frmDateTime dialog(m_host.DialogParent());
    // If another node was selected while the dialog was open, nothing is inserted.
    if (dialog.exec() != QDialog::Accepted || m_host.SelectedKey() != key)
        return;
    insertText(dialog.chosen());
}

void NotePage::changeCase()
{
    if (!selectedNote())
        return;
    // The case dialog answers later, through the callback, and the text is written only if the
    // same node is still selected then.
    const QString key = m_host.SelectedKey();
    m_host.CaseDialog().Show(SelText(), [this, key](const QString &converted) {
        if (m_host.SelectedKey() == key)
            OverwriteSelection(converted);
    });
}

void NotePage::OverwriteSelection(const QString &text)
{
    NoteContent *note = selectedNote();
    if (!note)
        return;
    QTextCursor cursor = m_view->textCursor();
    const int start = cursor.selectionStart();
    // With the same length, the text is overwritten in place so that each character keeps its
    // format (for example "abc" to "ABC"); a different length replaces the selection instead.
    if (text.size() != cursor.selectionEnd() - start) {
        SetSelText(text);
        return;
    }
    OverwriteText(note->document, start, text);
    // The caret is placed at the end of the written text.
    cursor.setPosition(start + int(text.size()));
    m_view->setTextCursor(cursor);
}

void NotePage::showProperties(const QString &key)
{
    // Only a note key that the host's nodes contain gets the dialog.
    if (GetNodeType(key) != KindNote || !m_host.Nodes().contains(key))
        return;
    frmNotePro dialog(m_host, *this, key);
    dialog.exec();
}

void NotePage::ChangeFont(const QString &key, QWidget *parent)
{
    NoteContent *note = contentOf(key);
    if (!note)
        return;
    const RichStyle start = NoteStyle(*note);
    QFont font = FontOfStyle(start);
    quint32 colour = start.colour;
    // When the platform has no chooser, this counts as Cancel.
    const bool chosen = platform().choosers && platform().choosers->fontWithColour(parent, &font, &colour);
    // A note of several fonts or colours (from an import) is left as it is on
    // Cancel: giving it its first character's style would flatten it.
    if (chosen || !note->formatted) {
        // On Cancel, a note with a single style gets its start style applied again.
        RestyleNote(*note, chosen ? StyleOfFont(font, colour) : start);
        note->edited = true;
        // The view's colour is updated only when this note is the one on show.
        if (m_view->document() == &note->document)
            showColour(*note);
    }
    // The host is told of a change even when nothing was restyled.
    m_host.markChanged();
}

} // namespace cairn
