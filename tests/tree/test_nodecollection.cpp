/*
 * Tests NodeCollection, which keeps tree nodes in a 1-based order and finds them by key, with each
 * node holding its parent key and its children's keys. A fixed small tree checks adds, refusals,
 * depths, subtrees, moves, removals and the depth limit. A seeded run of 3000 random changes is
 * compared after every step against a plain list of keys and parents. A document round trip checks
 * non-ASCII keys, and KeyIndex, which maps keys to positions through a lookup the caller passes
 * in, is churned on its own.
 */
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QSet>
#include <QTest>

using namespace cairn;

namespace {

// Reads the keys by position from 1 through Count(), giving the order that the other checks
// compare against.
QStringList order(const NodeCollection &nodes)
{
    QStringList keys;
    for (int i = 1; i <= nodes.Count(); ++i)
        keys << nodes.at(i)->Key();
    return keys;
}

// FolderMain
//   Folder1
//     Note1
//     Folder2
//       List1
//   Hyper1
void fill(NodeCollection &nodes)
{
    // The root is added with an empty parent key; every later add names a parent that already
    // exists.
    nodes.add({}, RootKey, NewStoreName, "Normal");
    nodes.add(RootKey, "Folder1", "A", "Normal");
    nodes.add("Folder1", "Note1", "B", "NewNote");
    nodes.add("Folder1", "Folder2", "C", "Normal");
    nodes.add(RootKey, "Hyper1", "D", "NewHyper");
    nodes.add("Folder2", "List1", "E", "NewList");
}

} // namespace

class TestNodeCollection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Adds, a remove and moves on one small tree; the orders and indexes
    // after any mix of them are the random test's below.
    void addRemoveAndMoveFollowTheRules()
    {
        NodeCollection nodes;
        QVERIFY(!nodes.add("FolderMain", "Note1", "x", "NewNote")); // no root yet
        fill(nodes);
        // The order follows the adds, not the tree: List1 was added last, so it comes after Hyper1
        // even though it sits under Folder2.
        QCOMPARE(order(nodes), QStringList({"FolderMain", "Folder1", "Note1", "Folder2", "Hyper1", "List1"}));
        // Index is 1-based and gives 0 for an unknown key.
        QCOMPARE(QList<int>({nodes.Index(RootKey), nodes.Index("List1"), nodes.Index("Nope")}), QList<int>({1, 6, 0}));
        // A duplicate key, an unknown parent and a second parentless node are each refused.
        QVERIFY(!nodes.add(RootKey, "Note1", "dup", "NewNote") && !nodes.add("Missing", "Note9", "orphan", "NewNote")
                && !nodes.add({}, "Folder9", "second root", "Normal"));
        QCOMPARE(nodes.find("Folder1")->Children.toList(), QStringList({"Note1", "Folder2"}));

        // Depths come from the parents: a name with "\" does not make the node deeper.
        nodes.find("Folder2")->setText("C\\with slash");
        // List1 sits under Folder2, Folder1 and the root, so its depth is 3; the root's depth is
        // 0.
        QCOMPARE(QList<int>({nodes.depth("List1"), nodes.depth(RootKey)}), QList<int>({3, 0}));
        // Folder1 has two levels below it (Folder2, then List1); a leaf has height 0.
        QCOMPARE(QList<int>({nodes.subtreeHeight("Folder1"), nodes.subtreeHeight("List1")}), QList<int>({2, 0}));
        QCOMPARE(nodes.subtree("Folder1"), QStringList({"Folder1", "Note1", "Folder2", "List1"}));

        // The root, onto itself, into its own subtree, to its own parent: nothing to do.
        using C = NodeCollection::MoveCheck;
        // Moving the root, moving a node onto itself or into its own descendant, and moving
        // Folder2 to Folder1, which is already its parent, all report Nothing.
        for (const auto &[node, target] : {std::pair{RootKey, "Hyper1"}, {"Folder1", "Folder1"}, {"Folder1", "List1"}, {"Folder2", "Folder1"}})
            QCOMPARE(nodes.canMove(node, target), C::Nothing);
        QVERIFY(!nodes.move("Folder1", "List1"));
        // A move takes the whole subtree out of its place and puts it at the end of the order,
        // keeping the subtree's own order.
        QVERIFY(nodes.move("Folder1", "Hyper1"));
        QCOMPARE(order(nodes), QStringList({"FolderMain", "Hyper1", "Folder1", "Note1", "Folder2", "List1"}));
        QCOMPARE(nodes.find(RootKey)->Children.toList() + nodes.find("Hyper1")->Children.toList(), QStringList({"Hyper1", "Folder1"}));
        // List1 now sits under Folder2, Folder1, Hyper1 and the root, so its depth is 4, while its
        // position stays 6.
        QCOMPARE(QList<int>({nodes.Index("List1"), nodes.depth("List1")}), QList<int>({6, 4}));
        QCOMPARE(nodes.find("Note1")->Text(), QString("B"));

        // Removing the root is refused and returns no keys; removing Folder1 returns Folder1 and
        // its three descendants.
        QVERIFY(nodes.removeSubtree(RootKey).isEmpty());
        QCOMPARE(nodes.removeSubtree("Folder1").size(), 4);
        QCOMPARE(order(nodes), QStringList({"FolderMain", "Hyper1"}));
        QCOMPARE(nodes.find("Hyper1")->Children.toList(), QStringList());
        QVERIFY(nodes.add(RootKey, "List1", "again", "NewList")); // the keys can be used again

        // Note1 alone would land at 255: allowed; with its child at 256: refused.
        for (int i = 1; i <= 254; ++i)
            nodes.add(i == 1 ? RootKey : "Folder" + QString::number(i - 1), "Folder" + QString::number(i), "f", "Normal");
        nodes.add(RootKey, "Note1", "n", "NewNote");
        nodes.add("Note1", "Note2", "n", "NewNote");
        // With Folder1 to Folder254 chained under the root, Folder254 is at depth 254. Moving
        // Note1 there would put it at 255 and its child Note2 at 256, so the move is TooDeep,
        // while Note2 moved alone lands at 255.
        QCOMPARE(nodes.canMove("Note1", "Folder254"), C::TooDeep);
        QVERIFY(nodes.move("Note2", "Folder254"));
        QCOMPARE(nodes.depth("Note2"), 255);
    }

    // Many adds, removes and moves, each checked against a plain model: every
    // key still there is found at its place with its parent and children,
    // every removed one is gone.
    void manyChangesKeepEveryKeyFoundAtItsPlace()
    {
        NodeCollection nodes;
        QStringList model; // keys in added order
        QHash<QString, QString> parentOf;
        quint32 seed = 7;
        // A linear congruential step with a fixed seed, so every run makes the same changes; the
        // shift drops the low 8 bits.
        auto random = [&seed](int n) { return int((seed = seed * 1103515245u + 12345u) >> 8) % n; };
        nodes.add({}, RootKey, NewStoreName, "Normal");
        model << RootKey;
        for (int step = 0, next = 1; step < 3000; ++step) {
            const QString key = model[random(int(model.size()))];
            const QString other = model[random(int(model.size()))];
            // Three steps in four add, and every step adds until there are 20 keys. Otherwise one
            // op value in twenty removes, and the rest, including a removal that drew the root,
            // try a move.
            if (const int op = random(20); op < 15 || model.size() < 20) {
                const QString added = "Folder" + QString::number(next++);
                QVERIFY(nodes.add(key, added, added, "Normal"));
                model << added;
                parentOf[added] = key;
            } else if (const QStringList sub = nodes.subtree(key); op < 16 && key != RootKey) {
                // removeSubtree must return exactly the keys that subtree listed, in the same
                // order.
                QCOMPARE(nodes.removeSubtree(key), sub);
                for (const QString &k : sub) {
                    model.removeOne(k);
                    parentOf.remove(k);
                    QVERIFY(!nodes.find(k));
                }
            } else if (nodes.move(key, other)) {
                parentOf[key] = other;
                const QSet<QString> moving(sub.cbegin(), sub.cend());
                QStringList kept, moved;
                // Mirrors the fixed test's move: keys outside the subtree keep their order, and
                // the moved keys follow at the end in theirs.
                for (const QString &k : std::as_const(model))
                    (moving.contains(k) ? moved : kept) << k;
                model = kept + moved;
            }
            QCOMPARE(order(nodes), model);
        }
        qsizetype children = 0;
        for (int i = 0; i < model.size(); ++i) {
            const TreeNode *node = nodes.find(model[i]);
            // Each surviving key must sit at position i + 1 and have the parent recorded when it
            // was added or last moved; for the root, the missing entry gives an empty value, which
            // matches its empty parent key.
            QVERIFY(node && nodes.Index(model[i]) == i + 1);
            QCOMPARE(node->ParentKey(), parentOf.value(model[i]));
            for (const QString &child : node->Children)
                QCOMPARE(parentOf.value(child), model[i]);
            children += node->Children.size();
        }
        // The child lists together hold as many entries as there are keys besides the root.
        QCOMPARE(children, model.size() - 1);
    }

    // Keys of a file, held as the bytes read, are found by their text.
    void keysReadFromAFileAreFoundWhateverTheirCharacters()
    {
        Document written = Document::newStore();
        for (const auto &[key, parent] : {std::pair{"FolderÄ", "FolderMain"}, {"Note‡1", "FolderÄ"}, {"Note2", "FolderÄ"}})
            written.nodes.append(DocNode(QString::fromUtf8(key), QString::fromUtf8(parent), "n", "Normal", "0,1", {},
                                         key[0] == 'N' ? NodeBody(NoteBody()) : NodeBody()));
        Document read;
        DocumentError error;
        // Round-trips the document through its written form, so the keys come back from the bytes
        // read rather than from the strings put in.
        QVERIFY(ReadDocument(WriteDocument(written), &read, &error));
        NodeCollection nodes;
        nodes.adoptStore(std::move(read.nodes), std::move(read.keys));
        // Builds the tree from the read store by position; FolderÄ is written before the two notes
        // that name it as their parent.
        for (int i = 0; i < 4; ++i)
            QVERIFY(nodes.addStored(i));
        const TreeNode *note = nodes.find(QString::fromUtf8("Note‡1"));
        QVERIFY(note && nodes.find("Note2") && note->ParentKey() == QString::fromUtf8("FolderÄ"));
        QCOMPARE(nodes.find(QString::fromUtf8("FolderÄ"))->Children.toList(), QStringList({QString::fromUtf8("Note‡1"), "Note2"}));
    }

    // A small, full index (its runs of keys wrap round its end) under churn.
    void keyIndexFindsWhatIsInAfterAnyRemoval()
    {
        QStringList keys;
        for (int i = 0; i < 40; ++i)
            keys << "Note" + QString::number(i * 7);
        // KeyIndex stores positions and resolves each one back to its key text through this
        // lookup.
        const auto keyAt = [&keys](qsizetype p) -> const QString & { return keys[p]; };
        KeyIndex index;
        QSet<int> in;
        quint32 seed = 3;
        for (int step = 0; step < 20000; ++step) {
            const int i = int((seed = seed * 1103515245u + 12345u) >> 8) % 40;
            // Toggles one of the 40 keys: it is inserted when absent and removed when present, and
            // either call must succeed.
            QCOMPARE(in.contains(i) ? index.remove(keys[i], keyAt) : index.insert(keys[i], i, keyAt), true);
            in.contains(i) ? void(in.remove(i)) : void(in.insert(i));
            // After every toggle all 40 keys are looked up: a present key yields its position, and
            // an absent one yields -1.
            for (int k = 0; k < 40; ++k)
                QCOMPARE(index.find(keys[k], keyAt), in.contains(k) ? k : -1);
        }
    }
};

QTEST_GUILESS_MAIN(TestNodeCollection)
#include "test_nodecollection.moc"
