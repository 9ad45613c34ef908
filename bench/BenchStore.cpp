/*
 * Builds the synthetic documents, photos and memory figures the benchmarks share. A fixed-seed
 * xorshift generator picks words from one shared list, so the same arguments always give the same
 * store. Note and name text is made by joining those words into lines of about 72 characters.
 * Memory figures are read from /proc/self/status, and settle lets pending events run once between
 * benchmark steps.
 */
#include "BenchStore.h"

#include <QRandomGenerator>

#include "tree/NodeModel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QStringList>

#include <cstring>

namespace cairn::bench {

namespace {

// Finds the first line that starts with name and reads the first number after it, which is in kB;
// for example, "VmRSS:   12345 kB" gives 12345 * 1024 bytes. Returns -1 if the file cannot be
// opened or no line matches.
qint64 statusFigure(const char *name)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qsizetype(strlen(name))).trimmed().split(' ').value(0).toLongLong()
                * 1024;
    }
    return -1;
}

// Every Random starts from the same state, so each instance yields the same sequence; below(n)
// needs n above zero.
struct Random {
    quint64 state = 88172645463325252ull;
    quint64 next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    int below(int n) { return int(next() % quint64(n)); }
};

const QStringList &words()
{
    // Built once, on the first call, by splitting on single spaces.
    static const QStringList list = [] {
        QStringList w = QString(
            "the of and to in is was that for it with as his on be at by had this not are but "
            "from or have an they which one you were her all she there would their we him been "
            "has when who will more no if out so said what up its about into than them can only "
            "other new some could time these two may then do first any my now such like our over "
            "man me even most made after also did many before must through back years where much "
            "your way well down should because each just those people how too little state good "
            "very make world still own see men work long get here between both life being under "
            "never day same another know while last might us great old year off come since against "
            "garden letter morning river window market station evening kitchen mountain harbour")
                              .split(' ');
        // A few words from further afield, as real notes have.
        w << QString::fromUtf8("café") << QString::fromUtf8("naïve") << QString::fromUtf8("—")
          << QString::fromUtf8("Καλημέρα") << QString::fromUtf8("übermorgen")
          << QString::fromUtf8("“quoted”");
        return w;
    }();
    return list;
}

// Appends whole words until the size reaches bytes, so the result can run past it by one word and
// its separator; the extra 16 in the reserve allows for that. Size counts UTF-16 code units, not
// encoded bytes.
QString text(Random &r, int bytes)
{
    QString t;
    t.reserve(bytes + 16);
    int line = 0;
    while (t.size() < bytes) {
        const QString &w = words()[r.below(int(words().size()))];
        t += w;
        line += int(w.size()) + 1;
        // A line breaks once it passes 72 characters, separators included.
        if (line > 72) {
            t += u'\n';
            line = 0;
        } else {
            t += u' ';
        }
    }
    return t;
}

} // namespace

qint64 peakMemory() { return statusFigure("VmHWM:"); }
qint64 currentMemory() { return statusFigure("VmRSS:"); }

// Makes nodes 1 to count - 1 besides those newStore gives. By i % 100, slots 0-59 are notes, 60-95
// folders, 96 a list, 97 an album and 98-99 link pages. For example, i = 60 gives the first
// folder, keyed KindWord(KindFolder) + "1". Each parent is drawn from the folders made so far, so
// a parent always comes before its children.
Document GenerateStore(int count)
{
    Random r;
    Document d = Document::newStore();
    QStringList folders = {RootKey};
    long box = 1;
    long pages[6] = {};
    for (int i = 1; i < count; ++i) {
        const int slot = i % 100;
        long kind = slot < 60 ? KindNote : slot < 96 ? KindFolder
            : slot < 97 ? KindList : slot < 98 ? KindAlbum : KindHyper;
        DocNode n;
        // Each kind counts its own keys from 1, since pages is indexed by kind.
        const long number = ++pages[kind];
        n.setKey(KindWord(kind) + QString::number(number));
        n.setParentKey(folders[r.below(int(folders.size()))]);
        n.setName(text(r, 12 + r.below(20)).simplified());
        n.setIcon(NewNodeIcon(kind));
        // Folders carry 0 before the comma; every other kind carries its own number. The number
        // after the comma rises by one per node, starting at 2.
        n.setTag(QString::number(kind == KindFolder ? 0 : number) + u',' + QString::number(++box));
        // About one node in four gets note-box text.
        if (r.below(4) == 0)
            n.setNoteBox(text(r, 40 + r.below(200)));
        switch (kind) {
        case KindFolder:
            folders << n.key();
            break;
        case KindNote: {
            NoteBody b;
            b.text = text(r, 3800 + r.below(2000));
            b.size = r.below(2) ? 10 : 12.5;
            n.body = b;
            break;
        }
        case KindList: {
            ListBody b;
            b.columns = {{"Title", QString::fromUtf8("Text,,0,0,0\u00B6"), 2000},
                         {"Read", QString::fromUtf8("Yes / No,,0,1,0\u00B6"), 1000}};
            for (int e = 0; e < 200; ++e)
                b.entries.append({text(r, 10).trimmed(), r.below(2) ? "Yes" : "No"});
            n.body = b;
            break;
        }
        case KindAlbum: {
            AlbumBody b;
            for (int p = 0; p < 100; ++p)
                b.pictures.append({"/home/ann/Pictures/holiday/img" + QString::number(p) + ".jpg",
                                   "img" + QString::number(p) + ".jpg"});
            n.body = b;
            break;
        }
        default: {
            HyperBody b;
            for (int l = 0; l < 20; ++l)
                b.links.append({text(r, 16).trimmed(),
                                "http://example.org/page" + QString::number(l), "WWW"});
            n.body = b;
            break;
        }
        }
        d.nodes.append(std::move(n));
    }
    return d;
}

// The zero-time timer fires only after events already queued have run, so the loop then quits;
// processEvents then runs whatever those events posted.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::processEvents();
}

// With levels = 2 the order is folder 1, notes 1-5, then folder 2 under folder 1, then notes 6-10.
// Folder keys follow the level, while note numbers keep counting across levels.
Document GenerateDeepStore(int levels)
{
    Random r;
    Document d = Document::newStore();
    QString parent = RootKey;
    long box = 1, notes = 0;
    for (int level = 1; level <= levels; ++level) {
        DocNode folder;
        folder.setKey(KindWord(KindFolder) + QString::number(level));
        folder.setParentKey(parent);
        folder.setName(text(r, 12 + r.below(20)).simplified());
        folder.setIcon(NewNodeIcon(KindFolder));
        folder.setTag(QStringLiteral("0,") + QString::number(++box));
        parent = folder.key();
        d.nodes.append(std::move(folder));
        for (int i = 0; i < 5; ++i) {
            DocNode note;
            note.setKey(KindWord(KindNote) + QString::number(++notes));
            note.setParentKey(parent);
            note.setName(text(r, 12 + r.below(20)).simplified());
            note.setIcon(NewNodeIcon(KindNote));
            note.setTag(QString::number(notes) + u',' + QString::number(++box));
            NoteBody b;
            b.text = text(r, 800 + r.below(400));
            note.body = b;
            d.nodes.append(std::move(note));
        }
    }
    return d;
}

QImage BenchPhoto(int n, int width, int height)
{
    // The seed depends only on n, so the same n always gives the same image.
    QRandomGenerator random(quint32(n) * 7919u + 17);
    QImage image(width, height, QImage::Format_RGB32);
    const int r0 = random.bounded(256), g0 = random.bounded(256), b0 = random.bounded(256);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grain runs from -32 to 31. It is added to red and green and taken from blue, and
            // each channel is clamped to the range 0 to 255.
            const int grain = int(random.generate() & 63) - 32;
            line[x] = qRgb(qBound(0, r0 + x / 32 + grain, 255), qBound(0, g0 + y / 24 + grain, 255),
                           qBound(0, b0 + (x + y) / 48 - grain, 255));
        }
    }
    return image;
}

} // namespace cairn::bench
