// Feeds the reader damaged copies of the fixture files: cut at every package
// and token boundary and at many other places, with bytes changed, removed and
// repeated. The reader must never crash; it either refuses the file or gives
// a document that writes, reads back the same and writes the same again.

#include "DocFixtures.h"

#include <QTest>

#include <random>

using namespace cairn;
using fixtures::difference;

namespace {

// Whether bytes read; what is read must write, read back the same and write the same.
bool feed(const QByteArray &bytes)
{
    Document d, again;
    DocumentError error;
    const bool read = ReadDocument(bytes, &d, &error);
    const QByteArray written = WriteDocument(d);
    const bool sound = read ? !d.nodes.isEmpty() && ReadDocument(written, &again, &error)
                                  && difference(again, d).isEmpty() && WriteDocument(again) == written
                            : error.title == ErrorReadingTitle && error.text == DamagedFileText;
    if (!sound)
        qFatal("%s: %s", read ? "read but not written back the same" : qPrintable(error.text),
               bytes.toPercentEncoding(" ").left(2000).constData());
    return read;
}

} // namespace

class TestDocumentCorpus : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        // Cut at every boundary, and at every byte of a small file or at a
        // few hundred places of a large one; bytes changed one at a time.
        QList<qsizetype> cuts; // where a token starts or ends, and where a package ends
        for (const QByteArray &token : {fixtures::Splitter, fixtures::Related, fixtures::End + '\n'})
            for (qsizetype at = source.indexOf(token); at >= 0; at = source.indexOf(token, at + 1))
                cuts << at << at + 1 << at + 3 << at + token.size() - 1 << at + token.size();
        for (qsizetype at : cuts) {
            feed(source.left(at));
            feed(source.mid(at));
        }
        const char replacements[] = {'\n', '\r', '\xE2', '\x80', '\xA1', '0', 'x', ',', '\0'};
        const qsizetype step = std::max<qsizetype>(1, source.size() / 400);
        for (qsizetype at = 0; at < source.size(); at += step) {
            feed(source.left(at));
            for (char c : {char(source[at] ^ 0x01), char(source[at] ^ 0x80), replacements[at % sizeof(replacements)]})
                feed(QByteArray(source).replace(at, 1, &c, 1));
        }

        // Random edits: several changes, removals, repeats, marks and cuts
        // between two boundaries.
        std::mt19937_64 generator(quint64(source.size()) * 2654435761u + 1); // the same each run
        const auto below = [&generator](qsizetype n) { return n > 0 ? qsizetype(generator() % quint64(n)) : 0; };
        for (int round = 0; round < 1500; ++round) {
            QByteArray b = source;
            for (int e = 0, edits = 1 + int(below(4)); e < edits && !b.isEmpty(); ++e) {
                const qsizetype at = below(b.size());
                switch (below(6)) {
                case 0: b[at] = char(below(256)); break;
                case 1: b.remove(at, 1 + below(8)); break;
                case 2: b.insert(at, b.mid(below(b.size()), 1 + below(64))); break;
                case 3: b.insert(at, "\xE2\x80\xA1"); break;
                case 4: {
                    qsizetype x = cuts.value(below(cuts.size())), y = cuts.value(below(cuts.size()));
                    if (x > y)
                        std::swap(x, y);
                    if (y <= b.size())
                        b.remove(x, y - x);
                    break;
                }
                default: b[at] = replacements[below(sizeof(replacements))]; break;
                }
            }
            feed(b);
        }

        // A byte 0xFF inside a note's text (after its seven fields) still opens.
        Document d;
        DocumentError error;
        QVERIFY(ReadDocument(source, &d, &error));
        for (const DocNode &n : std::as_const(d.nodes)) {
            if (n.kind() != KindNote)
                continue;
            const QByteArray body = n.body.rawBytes().toByteArray();
            qsizetype text = 0;
            for (int field = 0; field < 7; ++field)
                text = body.indexOf(fixtures::Splitter, text) + fixtures::Splitter.size();
            const qsizetype at = source.indexOf(body);
            if (at >= 0 && ++text < body.size())
                QVERIFY2(feed(QByteArray(source).replace(at + (text + body.size()) / 2, 1, "\xFF", 1)),
                         qPrintable(n.key()));
        }
    }
};

QTEST_GUILESS_MAIN(TestDocumentCorpus)
#include "test_document_corpus.moc"
