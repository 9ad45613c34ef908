// List page benchmark: writes a document whose one list holds 100,000
// entries of six fields (a title of about 20 characters, a Number of 1 to
// 5, a Currency, a Date with 1 % empty, a Yes / No and a text of about 40
// characters), opens it in the real main window (offscreen) and reports:
//   first    the list selected until painted and idle, the first time
//   again    the same after the root was shown in between
//   keys     End and then Home, Page Down in the list
//   sort     two header clicks on every column
//   fields   Fields OK after the last field was moved to the top
//   delete   a text sort with 50,000 entries selected, then 50,000
//            selected entries deleted (the question answered Yes)
//   memory   the peak before and after the list was first shown, against
//            the size of its package
//   entry    OK of the entry dialog that adds an entry, with the list
//            unsorted and text-sorted, and the dialog of a 50-field list
//            shown until idle
//
//   listbench            generate and measure
//   listbench N          the same with N entries

#include "BenchStore.h"
#include "list/FieldDefinition.h"
#include "list/FieldListView.h"
#include "list/ListPage.h"
#include "list/ListValues.h"
#include "list/frmAddItem.h"
#include "list/frmData.h"
#include "list/ucDate.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"
#include "tree/Document.h"
#include "tree/NodeModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

using namespace cairn;
using namespace cairn::bench;
using namespace cairn::test;

namespace {

// Every question is answered Yes.
class AnswerYes final : public MessageService {
public:
    MsgAnswer show(QWidget *, const QString &, const QString &, MsgButtons, MsgIcon) override { return MsgAnswer::Yes; }
};

Document generate(int count)
{
    quint32 seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
    static const char *const words[] = {"stone", "river", "lantern", "quiet", "harbour", "maple",
                                        "copper", "window", "meadow", "thunder", "ribbon", "cellar"};
    auto phrase = [&](int length) {
        QString s;
        while (s.size() < length)
            s += QLatin1String(words[next() % 12]) + u' ';
        return s.trimmed();
    };
    Document d;
    DocNode root;
    root.setKey(RootKey);
    root.setName(QStringLiteral("New Store"));
    root.setIcon(QStringLiteral("Normal"));
    root.setTag(QStringLiteral("0,1"));
    d.nodes.append(root);

    ListBody list;
    const char *const types[] = {"Text", "Number", "Currency", "Date", "Yes / No", "Text"};
    const char *const names[] = {"Title", "Rank", "Price", "Bought", "Read", "Remark"};
    for (int c = 0; c < 6; ++c)
        list.columns.append({QLatin1String(names[c]), ComposeFieldTag(QLatin1String(types[c]), {}, 0, 0, 0), 1440});
    list.entries.reserve(count);
    const QDate start(1995, 1, 1);
    for (int i = 0; i < count; ++i) {
        const quint32 price = next() % 100000;
        list.entries.append({phrase(20), QString::number(1 + next() % 5),
                             QString::number(price / 100) + u'.' + QString::number(price % 100).rightJustified(2, u'0'),
                             next() % 100 == 0 ? QString() : EditorDateText(start.addDays(next() % 10000)),
                             next() % 2 ? QStringLiteral("Yes") : QStringLiteral("No"), phrase(40)});
    }
    DocNode node;
    node.setKey(QStringLiteral("List1"));
    node.setParentKey(RootKey);
    node.setName(QStringLiteral("Big list"));
    node.setIcon(QStringLiteral("NewList"));
    node.setTag(QStringLiteral("1,2"));
    node.body = NodeBody(std::move(list));
    d.nodes.append(node);

    // 50 fields of every type in turn, a few entries
    ListBody wide;
    const QStringList typeNames = FieldTypeNames();
    for (int c = 0; c < 50; ++c)
        wide.columns.append({QStringLiteral("Field %1").arg(c + 1), ComposeFieldTag(typeNames.at(c % 9), {}, 0, 0, 0), 1000});
    for (int i = 0; i < 10; ++i)
        wide.entries.append(QStringList(50, QString::number(i)));
    node.setKey(QStringLiteral("List2"));
    node.setName(QStringLiteral("Wide list"));
    node.setTag(QStringLiteral("2,3"));
    node.body = NodeBody(std::move(wide));
    d.nodes.append(node);
    return d;
}

void key(QWidget *w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    settle();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installDefaultPlatform();
    platform().messages = std::make_shared<AnswerYes>();
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.cnh"));
    QString reason;
    if (!WriteDocumentFile(path, generate(count), &reason)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(reason));
        return 1;
    }
    const qint64 size = QFileInfo(path).size();

    frmMain window;
    window.resize(1000, 700);
    window.show();
    window.Document().mnuFileNew_Click();
    settle();
    if (!window.Document().OpenDocument(path))
        return 1;
    settle();
    const qint64 peakBefore = peakMemory();

    QElapsedTimer t;
    t.start();
    window.SelectNode(QStringLiteral("List1"));
    settle();
    const double first = ms(t.nsecsElapsed());
    const qint64 peakAfter = peakMemory();
    window.SelectNode(RootKey);
    settle();
    t.restart();
    window.SelectNode(QStringLiteral("List1"));
    settle();
    const double again = ms(t.nsecsElapsed());
    std::printf("%d entries, package %.1f MB: first shown %.1f ms, again %.1f ms; peak %.1f MB before, %.1f MB after "
                "(+%.1f MB, %.2f x the package)\n",
                count, double(size) / 1e6, first, again, double(peakBefore) / 1e6, double(peakAfter) / 1e6,
                double(peakAfter - peakBefore) / 1e6, double(peakAfter - peakBefore) / double(size));

    QTreeView *view = Lists(window).view();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    settle();
    t.restart();
    key(view, Qt::Key_End);
    const double end = ms(t.nsecsElapsed());
    key(view, Qt::Key_Home);
    t.restart();
    key(view, Qt::Key_PageDown);
    const double pageDown = ms(t.nsecsElapsed());
    std::printf("End %.1f ms, Page Down %.1f ms\n", end, pageDown);

    ListPage &page = Lists(window);
    for (int c = 0; c < 6; ++c) {
        double clicks[2];
        for (double &click : clicks) {
            t.restart();
            page.lvList_ColumnClick(c);
            settle();
            click = ms(t.nsecsElapsed());
        }
        std::printf("column %d (%s): first click %.1f ms, second %.1f ms\n", c,
                    qPrintable(ParseFieldTag(page.shown()->body().columns.at(c).definition).typeName), clicks[0],
                    clicks[1]);
    }

    {
        frmAddItem fields(window, page, page.shown());
        fields.lvItems->selectRow(fields.lvItems->count() - 1);
        while (fields.lvItems->currentRow() > 0)
            fields.tbButtons_ButtonClick(ToolbarButton(fields.tbButtons, QStringLiteral("Up")));
        t.restart();
        fields.cmdOK_Click();
        settle();
        std::printf("Fields OK with the last field moved to the top: %.1f ms\n", ms(t.nsecsElapsed()));
    }

    // OK of the entry dialog, the list unsorted (after a number sort) and text-sorted
    for (int c : {1, 0}) {
        page.lvList_ColumnClick(c);
        settle();
        page.tbList_ButtonClick(ToolbarButton(page.tbList, QStringLiteral("New")));
        settle();
        frmData *dialog = page.entryDialog();
        dialog->datMain->setText(0, QStringLiteral("middle of the list"));
        t.restart();
        dialog->cmdOK_Click();
        settle();
        std::printf("entry dialog OK, %s: %.1f ms\n", c == 0 ? "text-sorted" : "unsorted", ms(t.nsecsElapsed()));
    }

    const int half = count / 2;
    view->selectionModel()->select(QItemSelection(view->model()->index(0, 0), view->model()->index(half - 1, 5)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    settle();
    t.restart();
    page.lvList_ColumnClick(5);
    settle();
    std::printf("text sort with %d entries selected: %.1f ms\n", half, ms(t.nsecsElapsed()));
    view->selectionModel()->select(QItemSelection(view->model()->index(0, 0), view->model()->index(half - 1, 5)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    settle();
    t.restart();
    page.deleteKey();
    settle();
    std::printf("deleting %d selected entries: %.1f ms, %lld left\n", half, ms(t.nsecsElapsed()),
                static_cast<long long>(page.shown()->entryCount()));

    window.SelectNode(QStringLiteral("List2"));
    settle();
    t.restart();
    page.tbList_ButtonClick(ToolbarButton(page.tbList, QStringLiteral("New")));
    settle();
    std::printf("entry dialog of %d fields shown: %.1f ms\n", page.entryDialog()->datMain->rowCount(),
                ms(t.nsecsElapsed()));
    page.entryDialog()->reject();
    settle();
    return 0;
}
