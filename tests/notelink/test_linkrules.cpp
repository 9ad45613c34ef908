// The hyperlink page's and the link dialog's rules without a window: the
// delete question and command rules, which shell failures are told, how
// targets open, the dialog's state through its events and the writer.
#include "FakeLinkList.h"
#include "notelink/LinkRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace cairn;
using cairn::test::FakeLinkList;

namespace {

LinkRow link(const QString &title) { return LinkRow{title, "t", "File"}; }

} // namespace

class TestLinkRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandsFollowRowsAndSelectionAndShellFailuresAreTold()
    {
        // rows, selected -> Delete, Edit
        const struct { int rows, selected; bool del, edit; } page[] = {
            {0, 0, false, false}, {3, 0, true, true}, {3, 1, true, true}, {3, 2, true, false}};
        for (const auto &c : page) {
            const LinkCommands commands = LinkCommandRule(c.rows, c.selected);
            QCOMPARE(std::make_pair(commands.deleteOn, commands.editOn), std::make_pair(c.del, c.edit));
        }
        // The link list dialog's AddNew, Delete, Property, Up, Down, for what
        // its own test does not reach: one row, and no current row.
        QVERIFY((LinkListButtonsFor(1, 0) == LinkListButtons{true, true, true, false, false}));
        QVERIFY((LinkListButtonsFor(3, -1) == LinkListButtons{true, true, true, true, true}));
        // Only the listed shell failures are told.
        for (int told : {0, 2, 3, 5, 8, 11, 27, 31})
            QVERIFY2(ShellFailureText(told).startsWith("Can not open the file. "), qPrintable(QString::number(told)));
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
        // "@/" stands for the working folder; an empty url means a failure.
        const struct { QString target, kind, url; int failure; } cases[] = {
            {"https://example.org/x?y", "File", "https://example.org/x?y", 0},
            {"mailto:ann@example.org", "Email", "mailto:ann@example.org", 0},
            {"www.example.org", "WWW", "http://www.example.org", 0},
            {"@/docs/a b.txt", "File", "@/docs/a b.txt", 0},
            {"docs", "Folder", "@/docs", 0},
            {"docs/a b.txt", "Unknown", "@/docs/a b.txt", 0},
            {"", "File", "", 2},
            {"@/docs/missing.txt", "File", "", 2},
            {"missing", "Folder", "", 2},
            {"@/gone/a.txt", "File", "", 3},
            {"C:\\My Documents\\x.doc", "File", "", 3},
            {"\\\\server\\share", "Folder", "", 3},
            {"a b", "WWW", "", 5}, {"$(id)", "WWW", "", 5}, {"https://example.org/" + QString(200000, u'x'), "WWW", "", 5}};
        const auto here = [&](QString s) { return s.replace("@/", cwd + '/'); };
        for (const auto &c : cases) {
            const LinkOpening opening = ResolveLinkTarget(here(c.target), c.kind, cwd);
            const QString url = c.url.startsWith("@/") ? QUrl::fromLocalFile(here(c.url)).toString() : c.url;
            QCOMPARE(opening.url.toString(), url);
            QVERIFY2(opening.failure == c.failure, qPrintable(c.target));
        }
        if (geteuid() != 0) { // the superuser reads everything
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
            QCOMPARE(ResolveLinkTarget(file.fileName(), "File", cwd).failure, 5);
        }
    }

    void linkDialogStates()
    {
        LinkDialogState s;
        s.openToAdd();
        QVERIFY(s.browseEnabled() && !s.okEnabled() && s.titleEnabled() && !s.useFullPathEnabled());
        // OK after path, then title, then no title, as 1 (enabled) or 0.
        QString ok;
        for (const auto &[path, title] : {std::pair{"/tmp/x", ""}, {"/tmp/x", "x"}, {"/tmp/x", ""}})
            s.setPath(path), s.setTitle(title), ok += s.okEnabled() ? u'1' : u'0';
        QCOMPARE(ok + ' ' + s.okProblem(), QString("010 Please enter a title for this path to continue."));
        s.setPath("");
        QCOMPARE(s.okProblem(), QString("Please enter a path to continue."));

        s.setPath("p"), s.setTitle("t"), s.chooseKind(2);
        QVERIFY(s.path().isEmpty() && s.title().isEmpty() && !s.okEnabled() && !s.browseEnabled());
        QCOMPARE(s.hint(), QString("(e.g. ann@example.org)"));
        // An address is checked, and stored with one prefix.
        for (const char *refused : {"", "@example.org", "ann.example.org"}) {
            s.setPath(refused);
            QVERIFY2(s.emailRefused(), refused);
        }
        s.setPath("ann@example.org"), s.setTitle("Ann");
        QVERIFY(!s.emailRefused());
        QCOMPARE(s.links(false).first().target, QString("mailto:ann@example.org"));
        QCOMPARE(s.links(true).first().target, QString("ann@example.org")); // the wizard's rows are bare

        s.chooseKind(3);
        QVERIFY(s.hint() == "(e.g. www.example.org)" && !s.browseEnabled());
        // Blanks are a path and a title; a web address is kept as typed.
        s.setPath("  "), s.setTitle(" ");
        QVERIFY(s.okProblem().isEmpty());
        s.setPath("example.org/a b");
        QCOMPARE(s.links(false).first().target, QString("example.org/a b"));
        QCOMPARE(OneLineText("a\r\nb\nc\rd"), QString("a b c d"));

        // row, from the wizard -> kind, path shown, target written back
        const struct { LinkRow row; bool wizard; QString kind, path, target; } cases[] = {
            {{"Ann", "mailto:ann@example.org", "Email"}, false, "Email", "ann@example.org", "mailto:ann@example.org"},
            {{"Ann", "ann@example.org", "Email"}, true, "Email", "ann@example.org", "ann@example.org"},
            // Only the Email kind is checked; an unknown kind opens as File.
            {{"Odd", "mailto:x", "Telnet"}, false, "File", "mailto:x", "mailto:x"}};
        for (const auto &c : cases) {
            s.openToEdit(c.row, c.wizard);
            QCOMPARE(s.caption(), QString("Edit link"));
            QCOMPARE(s.kind() + '|' + s.path(), c.kind + '|' + c.path);
            QVERIFY(s.okEnabled() && !s.emailRefused());
            QCOMPARE(s.links(c.wizard).first().target, c.target);
        }

        // Browse chooses one file or several.
        s.openToAdd();
        s.chooseFiles({"/home/ann/one.txt"});
        QCOMPARE(s.path() + '|' + s.title(), QString("/home/ann/one.txt|/home/ann/one.txt"));
        QVERIFY(s.okEnabled() && !s.severalFiles());

        s.chooseFiles({"/home/ann/c.txt", "/srv/a.txt", "/home/ann/b\nc\\d.txt"});
        QVERIFY(s.severalFiles() && !s.titleEnabled() && s.useFullPathEnabled() && s.okEnabled());
        QCOMPARE(s.path() + '|' + s.title() + '|' + s.okProblem(), QString("/home/ann||"));
        s.chooseFiles({}); // cancelled: the choice stands
        const QList<LinkRow> rows = s.links(false);
        QVERIFY(rows.size() == 3 && rows[2].title == "b\nc\\d.txt");
        QCOMPARE(rows[1], LinkRow({"a.txt", "/srv/a.txt", "File"})); // each file from its own folder
        s.setUseFullPath(true);
        QCOMPARE(s.links(false)[1].title, QString("/srv/a.txt"));

        // Typing in the path box goes back to one link, OK staying enabled.
        s.setPath("/home/ann/x");
        QVERIFY(!s.severalFiles() && s.titleEnabled() && !s.useFullPathEnabled() && s.okEnabled());
        QCOMPARE(s.okProblem(), QString("Please enter a title for this path to continue."));

        s.chooseFiles({"/a.txt", "/b.txt"}), s.chooseKind(1); // a kind change ends the choice too
        QVERIFY(!s.severalFiles() && !s.okEnabled() && s.titleEnabled());
        s.chooseFolder("/srv/data");
        QVERIFY(s.okEnabled());
        s.chooseFolder(""); // cancelled
        QCOMPARE(s.path() + '|' + s.title(), QString("/srv/data|/srv/data"));
    }

    void writerAddsReplacesAndSelects()
    {
        FakeLinkList list;
        list.rows = {link("a"), link("b"), link("c")};
        // edit index (1-based, 0 to add), titles written, several files -> rows after, selected
        const struct { long edit; QStringList write; bool several; QString after; int selected; } steps[] = {
            {0, {"new"}, false, "a b c new", 3},
            {0, {"f1", "f2"}, true, "a b c new f1 f2", 5},
            {2, {"B"}, false, "a B c new f1 f2", 1},
            {1, {"g1", "g2"}, true, "B c new f1 f2 g1 g2", 6}, // several files are appended
            {7, {"last"}, false, "B c new f1 f2 g1 last", 6},
            {8, {"stale"}, false, "B c new f1 f2 g1 last stale", 7}, // no such row: appended
            {-1, {"stale"}, false, "B c new f1 f2 g1 last stale stale", 8},
            {1, {}, false, "B c new f1 f2 g1 last stale stale", 8}};
        for (const auto &step : steps) {
            QList<LinkRow> rows;
            for (const QString &title : step.write)
                rows << link(title);
            WriteLinks(list, step.edit, rows, step.several);
            QCOMPARE(cairn::test::Titles(list.rows).join(' '), step.after);
            QCOMPARE(list.selected, step.selected);
        }
    }
};

QTEST_APPLESS_MAIN(TestLinkRules)
#include "test_linkrules.moc"
