#include "FakePlatform.h"

namespace cairn::test {

namespace {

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
        return next(m_f->answers, yesNo ? MsgAnswer::No : buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel);
    }

    QString openFile(QWidget *, const QString &title, const QString &, const QString &start) override
    {
        return ask(title, start, m_f->openPaths);
    }
    QStringList openFiles(QWidget *, const QString &title, const QString &, const QString &start) override
    {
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
    const auto fakes = std::make_shared<Fakes>(this);
    platform() = Platform{fakes, fakes, fakes, fakes, fakes, fakes};
}

FakePlatform::~FakePlatform() { platform() = m_saved; }

QStringList FakePlatform::messageTexts() const
{
    QStringList texts;
    for (const ShownMessage &m : messages)
        texts << m.text;
    return texts;
}

} // namespace cairn::test
