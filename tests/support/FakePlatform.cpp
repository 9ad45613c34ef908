#include "FakePlatform.h"

namespace cairn::test {

namespace {

// A service that answers from the test's FakePlatform.
template <typename Service>
class Fake : public Service {
public:
    explicit Fake(FakePlatform *f) : m_f(f) {}

protected:
    FakePlatform *m_f;
};

// The next scripted answer, or `otherwise` when none is left.
template <typename T>
T next(QQueue<T> &queue, T otherwise = T())
{
    return queue.isEmpty() ? otherwise : queue.dequeue();
}

class Messages final : public Fake<MessageService> {
public:
    using Fake::Fake;
    MsgAnswer show(QWidget *, const QString &text, const QString &title, MsgButtons buttons,
                   MsgIcon icon) override
    {
        m_f->messages << ShownMessage{text, title, buttons, icon};
        const bool yesNo = buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoDefaultNo;
        return next(m_f->answers, yesNo ? MsgAnswer::No : buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel);
    }
};

class Files final : public Fake<FileDialogService> {
public:
    using Fake::Fake;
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

private:
    QString ask(const QString &title, const QString &start, QQueue<QString> &paths)
    {
        m_f->dialogTitles << title;
        m_f->dialogStarts << start;
        return next(paths);
    }
};

class Choosers final : public Fake<ChooserService> {
public:
    using Fake::Fake;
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
    bool fontWithColour(QWidget *, QFont *font, quint32 *colour) override
    {
        m_f->fontStarts << qMakePair(*font, *colour);
        if (!next(m_f->fontAnswers))
            return false;
        *font = m_f->nextFont;
        *colour = m_f->nextFontColour;
        return true;
    }
};

class Shell final : public Fake<ShellService> {
public:
    using Fake::Fake;
    int open(QWidget *, const QString &target) override
    {
        m_f->opened << target;
        return m_f->shellResult;
    }
};

class Help final : public Fake<HelpService> {
public:
    using Fake::Fake;
    void show(QWidget *, int contextId) override { m_f->helpContexts << contextId; }
};

class Errors final : public Fake<ErrorReportService> {
public:
    using Fake::Fake;
    ErrorAnswer report(QWidget *, const ErrorDetails &details) override
    {
        m_f->errorReports << details;
        return next(m_f->errorAnswers, ErrorAnswer::Leave);
    }
};

} // namespace

FakePlatform::FakePlatform() : m_saved(platform())
{
    Platform &p = platform();
    p.messages = std::make_shared<Messages>(this);
    p.files = std::make_shared<Files>(this);
    p.choosers = std::make_shared<Choosers>(this);
    p.shell = std::make_shared<Shell>(this);
    p.help = std::make_shared<Help>(this);
    p.errors = std::make_shared<Errors>(this);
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
