#pragma once
// What the note and hyperlink page tests share: a main window on a new
// store with one page of the kind added and selected, the page's parts,
// files to import, and the link rows a page is filled with.

#include "../tree/MainWindowFixture.h"
#include "WindowParts.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/NotePage.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace cairn::test {

struct NoteWindow : MainWindow {
    QTemporaryDir dir;
    QString note = add(KindNote);
    NotePage &page() { return main.Notes(); }
    QPlainTextEdit *view() { return page().view(); }
    // The note's text as typed, the document counting as saved.
    void type(const QString &text)
    {
        view()->setPlainText(text);
        programState().Saved = true;
    }
    void select(int from, int to)
    {
        QTextCursor cursor(view()->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    // A file of these bytes in dir; its path.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // The note toolbar's Open, the file dialog answering path.
    void import(const QString &path)
    {
        fake.openPaths.enqueue(path);
        page().importText();
    }
    // The style of the character at a position (of the insertion point for -1).
    RichStyle styleAt(int at)
    {
        QTextCursor probe(view()->document());
        if (at >= 0)
            probe.setPosition(at + 1);
        QString tag;
        return StyleOfFormat(probe.charFormat(), *page().txtText(main.GetTagValue(2, tag)));
    }
};

inline const QList<LinkRow> ThreeLinks = {{"one", "/tmp/one", "File"}, {"two", "www.example.org", "WWW"},
                                          {"three", "mailto:ann@example.org", "Email"}};

inline QStringList Titles(const QList<LinkRow> &rows)
{
    QStringList t;
    for (const LinkRow &r : rows)
        t << r.title;
    return t;
}

struct LinkWindow : MainWindow {
    QString key = add(KindHyper);
    HyperPage &links() { return main.Links(); }
    LinkPageModel *page() { return links().contentOf(key); }
    QList<LinkRow> rows() { return page()->body().links; }
    QString name(const QString &k) { return main.Nodes().find(k)->Text(); }
    QString note(const QString &k) { return main.LoadNoteBox(k)->toPlainText(); }
    // The page's rows, the document counting as saved.
    void fill(const QList<LinkRow> &rows)
    {
        HyperBody body;
        body.links = rows;
        page()->setBody(body);
        programState().Saved = true;
    }
};

} // namespace cairn::test
