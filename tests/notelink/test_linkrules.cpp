// The hyperlink page's and the link dialog's rules without a window: the
// delete question and command rule, the shell messages, how targets open,
// the dialog's state through its events and the writer's eight paths.
#include "FakeLinkList.h"
#include "notelink/LinkDialogState.h"
#include "notelink/LinkRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace cairn;
using cairn::test::FakeLinkList;

namespace {

LinkRow link(const QString &title, const QString &target = "t", const QString &kind = "File")
{
    return LinkRow{title, target, kind};
}

} // namespace

class TestLinkRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void questionAndCommandsFollowTheSelection()
    {
        QCOMPARE(LinkDeleteQuestion(0), QString("Are you sure you want to delete selected link?"));
        QCOMPARE(LinkDeleteQuestion(1), QString("Are you sure you want to delete selected link?"));
        QCOMPARE(LinkDeleteQuestion(2), QString("Are you sure you want to delete selected links?"));
        // rows, selected -> Delete, Edit
        const struct { int rows, selected; bool del, edit; } cases[] = {
            {0, 0, false, false}, {3, 0, true, true}, {3, 1, true, true}, {3, 2, true, false}};
        for (const auto &c : cases) {
            const LinkCommands commands = LinkCommandRule(c.rows, c.selected);
            QCOMPARE(commands.deleteOn, c.del);
            QCOMPARE(commands.editOn, c.edit);
        }
    }

    void linkListButtonsFollowRowsAndCurrentRow()
    {
        // rows, current -> AddNew, Delete, Property, Up, Down
        const struct { int rows, current; LinkListButtons b; } cases[] = {
            {0, -1, {true, false, false, false, false}}, {1, 0, {true, true, true, false, false}},
            {3, 0, {true, true, true, false, true}},     {3, 1, {true, true, true, true, true}},
            {3, 2, {true, true, true, true, false}},     {3, -1, {true, true, true, true, true}}};
        for (const auto &c : cases)
            QVERIFY2(LinkListButtonsFor(c.rows, c.current) == c.b, qPrintable(QString("%1 rows, row %2").arg(c.rows).arg(c.current)));
    }

    void shellMessagesKeepTheirLinesAndOnlyListedCodesShow()
    {
        QCOMPARE(ShellFailureText(2), QString("Can not open the file. The file was not found.\n"
                                              "Please check the link and try again."));
        QCOMPARE(ShellFailureText(3), QString("Can not open the file. The path was not found.\n"
                                              "Please check the link and try again."));
        QCOMPARE(ShellFailureText(31), QString("Can not open the file. There is no application associated "
                                               "with the given filename extension.\n"));
        QVERIFY(ShellFailureText(8).contains("operation. \nRestart"));
        for (int quiet : {1, 26, 32, 33, 42})
            QVERIFY2(ShellFailureText(quiet).isEmpty(), qPrintable(QString::number(quiet)));
    }

    void targetsOpenAsAddressesOrCheckedLocalPaths()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("docs");
        QFile file(dir.filePath("docs/a b.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString cwd = dir.path();

        QCOMPARE(ResolveLinkTarget("https://example.org/x?y", "File", cwd).url.toString(),
                 QString("https://example.org/x?y"));
        QCOMPARE(ResolveLinkTarget("mailto:ann@example.org", "Email", cwd).url.toString(),
                 QString("mailto:ann@example.org"));
        QCOMPARE(ResolveLinkTarget("www.example.org", "WWW", cwd).url.toString(),
                 QString("http://www.example.org"));
        // Local paths: absolute, or relative to the working folder.
        QCOMPARE(ResolveLinkTarget(dir.filePath("docs/a b.txt"), "File", cwd).url,
                 QUrl::fromLocalFile(dir.filePath("docs/a b.txt")));
        QCOMPARE(ResolveLinkTarget("docs", "Folder", cwd).url, QUrl::fromLocalFile(dir.filePath("docs")));
        QCOMPARE(ResolveLinkTarget("docs/a b.txt", "Unknown", cwd).url,
                 QUrl::fromLocalFile(dir.filePath("docs/a b.txt")));

        QCOMPARE(ResolveLinkTarget("", "File", cwd).failure, 2);
        QCOMPARE(ResolveLinkTarget(dir.filePath("docs/missing.txt"), "File", cwd).failure, 2);
        QCOMPARE(ResolveLinkTarget("missing", "Folder", cwd).failure, 2);
        QCOMPARE(ResolveLinkTarget(dir.filePath("gone/a.txt"), "File", cwd).failure, 3);
        QCOMPARE(ResolveLinkTarget("C:\\My Documents\\x.doc", "File", cwd).failure, 3);
        QCOMPARE(ResolveLinkTarget("\\\\server\\share", "Folder", cwd).failure, 3);
        if (geteuid() != 0) { // the superuser reads everything
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
            QCOMPARE(ResolveLinkTarget(file.fileName(), "File", cwd).failure, 5);
        }
    }

    void newLinkNeedsBothBoxesAndKindChangesEmptyThem()
    {
        LinkDialogState s;
        s.openToAdd();
        QCOMPARE(s.caption(), QString("Add link"));
        QCOMPARE(s.kind(), QString("File"));
        QCOMPARE(s.hint(), QString("(e.g. /home/ann/Documents/My File.bmp)"));
        QVERIFY(s.browseEnabled() && !s.okEnabled() && s.titleEnabled() && !s.useFullPathEnabled());

        s.setPath("/tmp/x");
        QVERIFY(!s.okEnabled());
        s.setTitle("x");
        QVERIFY(s.okEnabled());
        s.setTitle("");
        QVERIFY(!s.okEnabled());
        QCOMPARE(s.okProblem(), QString("Please enter a title for this path to continue."));
        s.setPath("");
        QCOMPARE(s.okProblem(), QString("Please enter a path to continue."));

        s.setPath("p");
        s.setTitle("t");
        s.chooseKind(2);
        QVERIFY(s.path().isEmpty() && s.title().isEmpty() && !s.okEnabled() && !s.browseEnabled());
        QCOMPARE(s.hint(), QString("(e.g. ann@example.org)"));
        s.chooseKind(3);
        QCOMPARE(s.hint(), QString("(e.g. www.example.org)"));
        QVERIFY(!s.browseEnabled());
        // Blanks are a path and a title; a web address is kept as typed.
        s.setPath("  ");
        s.setTitle(" ");
        QVERIFY(s.okProblem().isEmpty());
        s.setPath("example.org/a b");
        QCOMPARE(s.links(false).first().target, QString("example.org/a b"));
    }

    void browseChoosesOneFileOrSeveral()
    {
        LinkDialogState s;
        s.openToAdd();
        s.chooseFiles({"/home/ann/one.txt"});
        QCOMPARE(s.path(), QString("/home/ann/one.txt"));
        QCOMPARE(s.title(), QString("/home/ann/one.txt"));
        QVERIFY(s.okEnabled() && !s.severalFiles());

        s.chooseFiles({"/home/ann/c.txt", "/home/ann/a.txt", "/home/ann/b\nc.txt"});
        QVERIFY(s.severalFiles() && !s.titleEnabled() && s.useFullPathEnabled() && s.okEnabled());
        QCOMPARE(s.path(), QString("/home/ann"));
        QVERIFY(s.title().isEmpty());
        QVERIFY(s.okProblem().isEmpty());
        s.chooseFiles({}); // cancelled: the choice stands
        QVERIFY(s.severalFiles());
        QList<LinkRow> rows = s.links(false);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].title, QString("c.txt"));
        QCOMPARE(rows[2].title, QString("b\nc.txt"));
        QCOMPARE(rows[1].target, QString("/home/ann/a.txt"));
        QCOMPARE(rows[1].kind, QString("File"));
        s.setUseFullPath(true);
        QCOMPARE(s.links(false)[1].title, QString("/home/ann/a.txt"));

        // Typing in the path box goes back to one link, OK staying enabled.
        s.setPath("/home/ann/x");
        QVERIFY(!s.severalFiles() && s.titleEnabled() && !s.useFullPathEnabled() && s.okEnabled());
        QCOMPARE(s.okProblem(), QString("Please enter a title for this path to continue."));

        s.chooseFiles({"/a.txt", "/b.txt"});
        QCOMPARE(s.links(false)[0].target, QString("/a.txt"));
        s.chooseKind(1); // a kind change ends the choice too
        QVERIFY(!s.severalFiles() && !s.okEnabled() && s.titleEnabled());
        s.chooseFolder("/srv/data");
        QCOMPARE(s.path(), QString("/srv/data"));
        QCOMPARE(s.title(), QString("/srv/data"));
        QVERIFY(s.okEnabled());
        s.chooseFolder(""); // cancelled
        QCOMPARE(s.path(), QString("/srv/data"));
    }

    void addressIsCheckedAndStoredWithOnePrefix()
    {
        LinkDialogState s;
        s.openToAdd();
        s.chooseKind(2);
        QVERIFY(s.emailRefused()); // empty
        s.setPath("@example.org");
        QVERIFY(s.emailRefused());
        s.setPath("ann@example.org");
        QVERIFY(!s.emailRefused());
        s.setTitle("Ann");
        const LinkRow stored = s.links(false).first();
        QCOMPARE(stored.target, QString("mailto:ann@example.org"));
        QCOMPARE(s.links(true).first().target, QString("ann@example.org"));

        LinkDialogState edit;
        edit.openToEdit(stored, false);
        QCOMPARE(edit.caption(), QString("Edit link"));
        QCOMPARE(edit.kind(), QString("Email"));
        QCOMPARE(edit.path(), QString("ann@example.org"));
        QVERIFY(edit.okEnabled());
        QCOMPARE(edit.links(false).first().target, QString("mailto:ann@example.org"));

        LinkDialogState wizardRow;
        wizardRow.openToEdit(link("Ann", "ann@example.org", "Email"), true);
        QCOMPARE(wizardRow.path(), QString("ann@example.org"));
        // Only the Email kind is checked; an unknown kind opens as File.
        LinkDialogState odd;
        odd.openToEdit(link("Odd", "mailto:x", "Telnet"), false);
        QCOMPARE(odd.kind(), QString("File"));
        QCOMPARE(odd.path(), QString("mailto:x"));
        QVERIFY(!odd.emailRefused());
        QCOMPARE(OneLineText("a\r\nb\nc\rd"), QString("a b c d"));
    }

    void writerAddsReplacesAndSelects()
    {
        FakeLinkList list;
        list.rows = {link("a"), link("b"), link("c")};
        list.selected = 0;

        WriteLinks(list, 0, {link("new")}, false); // add one
        QCOMPARE(list.titles(), QStringList({"a", "b", "c", "new"}));
        QCOMPARE(list.selected, 3);

        WriteLinks(list, 0, {link("f1"), link("f2")}, true); // add several
        QCOMPARE(list.titles(), QStringList({"a", "b", "c", "new", "f1", "f2"}));
        QCOMPARE(list.selected, 5);

        WriteLinks(list, 2, {link("B")}, false); // edit one: in place
        QCOMPARE(list.titles(), QStringList({"a", "B", "c", "new", "f1", "f2"}));
        QCOMPARE(list.selected, 1);

        WriteLinks(list, 1, {link("g1"), link("g2")}, true); // edit, several: appended
        QCOMPARE(list.titles(), QStringList({"B", "c", "new", "f1", "f2", "g1", "g2"}));
        QCOMPARE(list.selected, 6);

        WriteLinks(list, 7, {link("last")}, false); // the last row in place
        QCOMPARE(list.titles().last(), QString("last"));
        QCOMPARE(list.selected, 6);

        // A row that is not in the list: appended, nothing replaced.
        for (long stale : {8L, -1L}) {
            const int before = list.count();
            WriteLinks(list, stale, {link("stale")}, false);
            QCOMPARE(list.count(), before + 1);
            QCOMPARE(list.titles().last(), QString("stale"));
        }
        WriteLinks(list, 1, {}, false); // nothing to write changes nothing
        QCOMPARE(list.titles().first(), QString("B"));
    }
};

QTEST_APPLESS_MAIN(TestLinkRules)
#include "test_linkrules.moc"
