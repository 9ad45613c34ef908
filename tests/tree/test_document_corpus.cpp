// Feeds the reader damaged copies of the fixture files: cut at every package
// and token boundary and at many other places, with bytes changed, removed and
// repeated. The reader must never crash; it either refuses the file or gives
// a document that writes, reads back the same and writes the same again.

#include "DocFixtures.h"

#include <QTest>

using namespace cairn;
using fixtures::difference;

namespace {

const QByteArray Mark("\xE2\x80\xA1");

// A small deterministic generator, so a failure can be repeated.
struct Random {
    quint64 state;
    quint64 next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    qsizetype below(qsizetype n) { return n > 0 ? qsizetype(next() % quint64(n)) : 0; }
};

// Offsets where a token starts or ends, and where a package ends.
QList<qsizetype> boundaries(const QByteArray &bytes)
{
    QList<qsizetype> cuts;
    for (const QByteArray &token : {fixtures::Splitter, fixtures::Related, fixtures::End + '\n'})
        for (qsizetype at = bytes.indexOf(token); at >= 0; at = bytes.indexOf(token, at + 1))
            cuts << at << at + 1 << at + 3 << at + token.size() - 1 << at + token.size();
    return cuts;
}

} // namespace

class TestDocumentCorpus : public QObject {
    Q_OBJECT

    int m_refused = 0;
    int m_accepted = 0;

    void feed(const QByteArray &bytes)
    {
        Document d;
        DocumentError error;
        if (!ReadDocument(bytes, &d, &error)) {
            ++m_refused;
            QCOMPARE(error.title, ErrorReadingTitle);
            QCOMPARE(error.text, DamagedFileText);
            return;
        }
        ++m_accepted;
        QVERIFY(!d.nodes.isEmpty());
        for (const DocNode &n : d.nodes)
            QVERIFY(n.kind() != KindNone);
        const QByteArray written = WriteDocument(d);
        Document again;
        QVERIFY2(ReadDocument(written, &again, &error), "a written document must read back");
        QCOMPARE(difference(again, d), QString());
        QCOMPARE(WriteDocument(again), written);
    }

    void feedAll(const QList<QByteArray> &inputs)
    {
        for (const QByteArray &bytes : inputs) {
            feed(bytes);
            if (QTest::currentTestFailed()) {
                qWarning("input: %s", bytes.toPercentEncoding(" ").left(2000).constData());
                return;
            }
        }
    }

private Q_SLOTS:
    void cleanupTestCase()
    {
        qInfo("%d damaged files refused, %d read", m_refused, m_accepted);
    }

    void damagedCopies_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("example.cnh") << fixtures::readData("example.cnh");
        QTest::newRow("cp1252.cnh") << fixtures::readData("cp1252.cnh");
        for (const auto &[name, document] : fixtures::all())
            QTest::newRow(qPrintable(name)) << WriteDocument(document);
    }

    void damagedCopies()
    {
        QFETCH(QByteArray, source);
        QList<QByteArray> inputs;

        // Cut at every boundary, and at every byte of a small file or at
        // a few hundred places of a large one.
        for (qsizetype at : boundaries(source))
            inputs << source.left(at) << source.mid(at);
        const qsizetype step = std::max<qsizetype>(1, source.size() / 400);
        for (qsizetype at = 0; at < source.size(); at += step)
            inputs << source.left(at);

        // Bytes changed one at a time in place.
        const char replacements[] = {'\n', '\r', '\xE2', '\x80', '\xA1', '0', 'x', ',', '\0'};
        for (qsizetype at = 0; at < source.size(); at += step) {
            for (char c : {char(source[at] ^ 0x01), char(source[at] ^ 0x80),
                           replacements[at % sizeof(replacements)]}) {
                QByteArray b = source;
                b[at] = c;
                inputs << b;
            }
        }

        // Random edits: several changes, removals, repeats and token swaps.
        Random random{quint64(source.size()) * 2654435761u + 1};
        const QList<qsizetype> cuts = boundaries(source);
        for (int round = 0; round < 1500; ++round) {
            QByteArray b = source;
            const int edits = 1 + int(random.below(4));
            for (int e = 0; e < edits && !b.isEmpty(); ++e) {
                const qsizetype at = random.below(b.size());
                switch (random.below(6)) {
                case 0:
                    b[at] = char(random.next());
                    break;
                case 1:
                    b.remove(at, 1 + random.below(8));
                    break;
                case 2:
                    b.insert(at, b.mid(random.below(b.size()), 1 + random.below(64)));
                    break;
                case 3:
                    b.insert(at, Mark);
                    break;
                case 4: {
                    // Remove the stretch between two boundaries.
                    if (cuts.size() < 2)
                        break;
                    qsizetype x = cuts[random.below(cuts.size())];
                    qsizetype y = cuts[random.below(cuts.size())];
                    if (x > y)
                        std::swap(x, y);
                    if (y <= b.size())
                        b.remove(x, y - x);
                    break;
                }
                default:
                    b[at] = replacements[random.below(sizeof(replacements))];
                    break;
                }
            }
            inputs << b;
        }
        feedAll(inputs);

        // A byte 0xFF inside a note's text of a UTF-8 file: it still opens.
        QList<QByteArray> mustOpen;
        const QByteArray packageEnd = fixtures::End + '\n';
        for (qsizetype at = source.indexOf(fixtures::Related); at >= 0 && mustOpen.size() < 50;
             at = source.indexOf(fixtures::Related, at + 1)) {
            const qsizetype previous = source.lastIndexOf(packageEnd, at);
            if (!source.sliced(previous < 0 ? 0 : previous + packageEnd.size()).startsWith("Note"))
                continue;
            // The text follows the line of the note's seven fields.
            qsizetype text = at + fixtures::Related.size();
            for (int field = 0; field < 7; ++field)
                text = source.indexOf(fixtures::Splitter, text) + fixtures::Splitter.size();
            const qsizetype end = source.indexOf(fixtures::End, ++text);
            if (end > text) {
                QByteArray b = source;
                b[(text + end) / 2] = '\xFF';
                mustOpen << b;
            }
        }
        const int accepted = m_accepted;
        feedAll(mustOpen);
        QCOMPARE(m_accepted - accepted, int(mustOpen.size()));
    }
};

QTEST_GUILESS_MAIN(TestDocumentCorpus)
#include "test_document_corpus.moc"
