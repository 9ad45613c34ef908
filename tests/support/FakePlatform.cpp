/*
 * Replaces the program's platform services with one scripted object for as long as a FakePlatform
 * lives, and keeps an application-wide event filter that watches modal windows as they are shown.
 * Each service call records what it was asked in the FakePlatform's public lists and answers from
 * its queues, falling back to a fixed answer when a queue is empty. The filter acts only while at
 * least one FakePlatform exists. Any modal window whose class is neither one of three self-closing
 * windows nor registered through ExpectModal fails the test and is closed on the next turn of its
 * event loop.
 */
#include "FakePlatform.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTest>

#include <map>

namespace cairn::test {

namespace {

// The modal windows shown while a FakePlatform lives, each checked against
// what the test expects.
class ModalGuard final : public QObject {
public:
    // Expectations are keyed by the number ExpectModal hands out, so two expectations of the same
    // type are ended separately.
    std::map<int, const QMetaObject *> expected;
    // The last number given out; the first one given is 1.
    int lastExpected = 0;
    int platforms = 0; // FakePlatforms alive

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Show events are checked, and only while a FakePlatform is alive, so tests without
        // one see their modal windows untouched.
        if (event->type() == QEvent::Show && platforms > 0 && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && window->isModal() && !isExpected(*window))
                refuse(window);
        }
        // The event always goes on to the window; the filter only watches.
        return false;
    }

private:
    bool isExpected(const QWidget &window) const
    {
        const QMetaObject *type = window.metaObject();
        // The picture and font loaders and the progress window close
        // themselves when their job is done.
        const QByteArray name = type->className();
        if (name == "cairn::frmReadPic" || name == "cairn::frmReadFont" || name == "cairn::frmProcess")
            return true;
        // A window matches when its class is an expected type or derives from one.
        for (const auto &[id, wanted] : expected) {
            if (type->inherits(wanted))
                return true;
        }
        return false;
    }

    // Closed once its own event loop runs (exec has not started it yet), and
    // the test fails.
    static void refuse(QWidget *window)
    {
        const QString what = QStringLiteral("A modal window no test expected was shown and closed: %1 \"%2\"")
                                 .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        // Queued with the window as context, so the close runs inside the window's own loop once
        // exec starts it, and is dropped if the window is deleted first.
        QTimer::singleShot(0, window, [window] { CloseModal(window); });
    }
};

ModalGuard &guard()
{
    // Built and installed on the first call, which therefore needs the application object to exist
    // already; it is kept until the process ends.
    static ModalGuard *g = [] {
        auto *made = new ModalGuard;
        qApp->installEventFilter(made);
        return made;
    }();
    return *g;
}

// The next scripted answer, or `otherwise` when none is left.
template <typename T>
T next(QQueue<T> &queue, T otherwise = T())
{
    return queue.isEmpty() ? otherwise : queue.dequeue();
}

// Every service, answering from the test's FakePlatform.
class Fakes final : public MessageService, public FileDialogService, public ChooserService,
                    public ShellService, public HelpService, public ErrorReportService {
public:
    explicit Fakes(FakePlatform *f) : m_f(f) {}

    MsgAnswer show(QWidget *, const QString &text, const QString &title, MsgButtons buttons,
                   MsgIcon icon) override
    {
        m_f->messages << ShownMessage{text, title, buttons, icon};
        const bool yesNo = buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoDefaultNo;
        // With an empty queue, yes/no boxes answer No, Ok boxes answer Ok, and every other kind
        // answers Cancel.
        return next(m_f->answers, yesNo ? MsgAnswer::No : buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel);
    }

    QString openFile(QWidget *, const QString &title, const QString &, const QString &start) override
    {
        return ask(title, start, m_f->openPaths);
    }
    QStringList openFiles(QWidget *, const QString &title, const QString &, const QString &start) override
    {
        // The queued path is split on newlines, so "a\nb" gives two files, while "" or an empty
        // queue gives none.
        return ask(title, start, m_f->openPaths).split(u'\n', Qt::SkipEmptyParts);
    }
    QString saveFile(QWidget *, const QString &title, const QString &, const QString &start, bool) override
    {
        return ask(title, start, m_f->savePaths);
    }
    QString folder(QWidget *, const QString &title, const QString &) override
    {
        m_f->dialogTitles << title;
        return next(m_f->folders);
    }

    bool colour(QWidget *, quint32 *colour) override
    {
        // An empty queue counts as a cancel, and the out value is left as it was.
        if (!next(m_f->colourAnswers))
            return false;
        *colour = m_f->nextColour;
        return true;
    }
    bool font(QWidget *, QFont *font) override
    {
        if (!next(m_f->fontAnswers))
            return false;
        *font = m_f->nextFont;
        return true;
    }
    bool fontWithColour(QWidget *, QFont *chosen, quint32 *colour) override
    {
        // The starting font and colour are recorded before asking. The answer comes from the font
        // queue, and the colour is set only when the font is accepted.
        m_f->fontStarts << qMakePair(*chosen, *colour);
        if (!font(nullptr, chosen))
            return false;
        *colour = m_f->nextFontColour;
        return true;
    }

    int open(QWidget *, const QString &target) override
    {
        m_f->opened << target;
        return m_f->shellResult;
    }

    void show(QWidget *, int contextId) override { m_f->helpContexts << contextId; }

    ErrorAnswer report(QWidget *, const ErrorDetails &details) override
    {
        m_f->errorReports << details;
        return next(m_f->errorAnswers, ErrorAnswer::Leave);
    }

private:
    QString ask(const QString &title, const QString &start, QQueue<QString> &paths)
    {
        m_f->dialogTitles << title;
        m_f->dialogStarts << start;
        return next(paths);
    }

    FakePlatform *m_f;
};

} // namespace

FakePlatform::FakePlatform() : m_saved(platform())
{
    // One object serves as all six services, so they all write to this same FakePlatform.
    const auto fakes = std::make_shared<Fakes>(this);
    platform() = Platform{fakes, fakes, fakes, fakes, fakes, fakes};
    // This is a count rather than a flag, so nested FakePlatforms keep the guard on until the last
    // one is gone.
    ++guard().platforms;
}

FakePlatform::~FakePlatform()
{
    // Restores the services saved at construction.
    platform() = m_saved;
    --guard().platforms;
}

void CloseModal(QWidget *window)
{
    // A dialog is rejected, so its exec returns as if cancelled; a null window is ignored.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else if (window)
        window->close();
}

int ExpectModal(const QMetaObject &type)
{
    ModalGuard &g = guard();
    // Pre-increment makes the numbers start at 1 and never repeat.
    g.expected[++g.lastExpected] = &type;
    return g.lastExpected;
}

// Erasing a number that is not there does nothing.
void EndExpecting(int expected) { guard().expected.erase(expected); }

QStringList FakePlatform::messageTexts() const
{
    QStringList texts;
    for (const ShownMessage &m : messages)
        texts << m.text;
    return texts;
}

} // namespace cairn::test
