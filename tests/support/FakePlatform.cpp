#include "FakePlatform.h"

namespace cairn::test {

namespace {

class Messages final : public MessageService {
public:
    explicit Messages(FakePlatform *f) : m_f(f) {}
    MsgAnswer show(QWidget *, const QString &text, const QString &title, MsgButtons buttons,
                   MsgIcon icon) override
    {
        const ShownMessage shown{text, title, buttons, icon};
        m_f->messages << shown;
        if (m_f->onMessage)
            m_f->onMessage(shown);
        if (!m_f->answers.isEmpty())
            return m_f->answers.dequeue();
        switch (buttons) {
        case MsgButtons::YesNo: return MsgAnswer::No;
        case MsgButtons::YesNoCancel:
        case MsgButtons::OkCancel:
        case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
        case MsgButtons::Ok: break;
        }
        return MsgAnswer::Ok;
    }

private:
    FakePlatform *m_f;
};

class Files final : public FileDialogService {
public:
    explicit Files(FakePlatform *f) : m_f(f) {}
    QString openFile(QWidget *, const QString &title, const QString &, const QString &) override
    {
        m_f->dialogTitles << title;
        return m_f->openPaths.isEmpty() ? QString() : m_f->openPaths.dequeue();
    }
    QStringList openFiles(QWidget *, const QString &title, const QString &, const QString &) override
    {
        m_f->dialogTitles << title;
        if (m_f->openPaths.isEmpty())
            return {};
        return m_f->openPaths.dequeue().split(u'\n', Qt::SkipEmptyParts);
    }
    QString saveFile(QWidget *, const QString &title, const QString &, const QString &, bool) override
    {
        m_f->dialogTitles << title;
        return m_f->savePaths.isEmpty() ? QString() : m_f->savePaths.dequeue();
    }
    QString folder(QWidget *, const QString &title, const QString &) override
    {
        m_f->dialogTitles << title;
        return m_f->folders.isEmpty() ? QString() : m_f->folders.dequeue();
    }

private:
    FakePlatform *m_f;
};

class Choosers final : public ChooserService {
public:
    explicit Choosers(FakePlatform *f) : m_f(f) {}
    bool colour(QWidget *, quint32 *colour) override
    {
        if (m_f->colourAnswers.isEmpty() || !m_f->colourAnswers.dequeue())
            return false;
        *colour = m_f->nextColour;
        return true;
    }
    bool font(QWidget *, QFont *font) override
    {
        if (m_f->fontAnswers.isEmpty() || !m_f->fontAnswers.dequeue())
            return false;
        *font = m_f->nextFont;
        return true;
    }

private:
    FakePlatform *m_f;
};

class Shell final : public ShellService {
public:
    explicit Shell(FakePlatform *f) : m_f(f) {}
    int open(QWidget *, const QString &target) override
    {
        m_f->opened << target;
        return m_f->shellResult;
    }

private:
    FakePlatform *m_f;
};

class Help final : public HelpService {
public:
    explicit Help(FakePlatform *f) : m_f(f) {}
    void show(QWidget *, int contextId) override { m_f->helpContexts << contextId; }

private:
    FakePlatform *m_f;
};

class Errors final : public ErrorReportService {
public:
    explicit Errors(FakePlatform *f) : m_f(f) {}
    ErrorAnswer report(QWidget *, const ErrorDetails &details) override
    {
        m_f->errorReports << details;
        return m_f->errorAnswers.isEmpty() ? ErrorAnswer::Leave : m_f->errorAnswers.dequeue();
    }

private:
    FakePlatform *m_f;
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
