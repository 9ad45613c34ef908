#pragma once
// What the list tests over the main window share: lists written in a line
// each, and the window open on a document of them with one list shown.

#include "DocFixtures.h"
#include "MainWindowFixture.h"
#include "WindowParts.h"
#include "list/FieldDefinition.h"
#include "list/ListPage.h"

#include <QTemporaryDir>
#include <QTreeView>

namespace cairn::test {

inline const QString P = QString(FieldSeparator);

// List n under the root: its columns as "name:definition", its entries.
inline DocNode ListNode(int n, const QString &name, const QStringList &columns, const QList<QStringList> &entries,
                        const QString &note = {})
{
    ListBody body;
    for (const QString &c : columns)
        body.columns.append({c.section(u':', 0, 0), c.section(u':', 1), 1440});
    body.entries = entries;
    return fixtures::node(QString("List%1").arg(n), "FolderMain", name, "NewList", QString("%1,%2").arg(n).arg(n + 1),
                          note, body);
}

inline Document Lists(const QList<DocNode> &lists)
{
    Document d;
    d.nodes.append(fixtures::root());
    d.nodes.append(lists);
    return d;
}

struct ListWindow : MainWindow {
    QTemporaryDir dir;
    QString file;
    ListWindow(const Document &document, const QString &shown)
    {
        file = OpenWritten(main, dir, "lists.cnh", document);
        main.resize(800, 600);
        main.SelectNode(shown);
    }
    ListPage &page() { return main.Lists(); }
    ListPageModel &list() { return *page().shown(); }
    QTreeView *view() { return page().view(); }
    QAction *button(const char *key) { return Button(main, "tbList", key); }
    // Only these entries selected, the first of them current.
    void select(std::initializer_list<int> rows)
    {
        view()->clearSelection();
        for (int r : rows)
            view()->selectionModel()->select(view()->model()->index(r, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (rows.size())
            view()->selectionModel()->setCurrentIndex(view()->model()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
    }
    QModelIndexList selected() { return view()->selectionModel()->selectedRows(); }
    QStringList firstCells()
    {
        QStringList out;
        for (qsizetype r = 0; r < list().entryCount(); ++r)
            out << list().cell(r, 0);
        return out;
    }
    // Closed dialogs deleted, as the event loop does.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace cairn::test
