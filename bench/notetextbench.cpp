// Note text commands benchmark, run offscreen:
//   QT_QPA_PLATFORM=offscreen notetextbench
// - ChangeCase in every mode on a text of 10 million characters;
// - a case change written back over a 1 MB selection of 10,000 format runs;
// - Change Font (answered at once) on a 5 MB note.

#include "notelink/NoteContent.h"
#include "notelink/NotePage.h"
#include "notelink/NoteText.h"
#include "pages/CaseChange.h"
#include "notelink/RichText.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <cstdio>

using namespace cairn;
using namespace cairn::test;

namespace {

template <typename F>
qint64 Timed(F f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed();
}

// Text in lines of 60 characters, as a long note has them.
QString Words(qsizetype size)
{
    static const QString words = QStringLiteral("The quick brown fox, 42 jumps over the lazy dog; café Über.\n");
    QString text;
    text.reserve(size + words.size());
    while (text.size() < size)
        text += words;
    text.truncate(size);
    return text;
}

// The font dialog answers OK with a serif font in red.
class AnswerFont final : public ChooserService {
public:
    bool colour(QWidget *, quint32 *) override { return false; }
    bool font(QWidget *, QFont *) override { return false; }
    bool fontWithColour(QWidget *, QFont *font, quint32 *colour) override
    {
        *font = QFont(QStringLiteral("Serif"), 14);
        *colour = 0x0000ff;
        return true;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    const QString text = Words(10'000'000);
    const char *names[] = {"", "lower", "upper", "title", "toggle", "random"};
    const RandomDraw draw = ProgramDraw;
    for (long mode = CaseLower; mode <= CaseRandom; ++mode) {
        QString out;
        const qint64 ns = Timed([&] { out = ChangeCase(text, mode, draw); });
        std::printf("ChangeCase %s, 10 M characters: %.0f M characters/s\n", names[mode],
                    double(text.size()) / 1e6 / (double(ns) / 1e9));
    }

    platform().choosers = std::make_shared<AnswerFont>();
    frmMain main;
    main.show();
    main.Document().mnuFileNew_Click();
    Trigger(main, "mnuNodeNote");
    NotePage &notes = Notes(main);
    NoteContent *note = notes.selectedNote();

    // 10,000 runs of 100 characters, bold and plain in turn.
    RichText form;
    const QString piece = Words(100);
    for (int i = 0; i < 10'000; ++i) {
        RichStyle style;
        style.family = QStringLiteral("Sans");
        style.bold = i % 2;
        form.append(piece, style);
    }
    SetRichText(*note, form);
    notes.view()->selectAll();
    const qint64 caseNs = Timed([&] {
        notes.OverwriteSelection(ChangeCase(notes.SelText(), CaseUpper, draw));
        notes.view()->repaint();
    });
    std::printf("Change Case written back, 1 MB selection of %lld runs: %.0f ms\n",
                qint64(RichTextOf(*note).runs.size()), caseNs / 1e6);

    note->document.setPlainText(Words(5'000'000));
    const qint64 fontNs = Timed([&] {
        notes.ChangeFont(main.SelectedKey(), &main);
        notes.view()->repaint();
    });
    std::printf("Change Font, 5 MB note: %.0f ms\n", fontNs / 1e6);
    return 0;
}
