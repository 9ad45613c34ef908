// The services of Platform.h on Qt's own dialogs and desktop services.
#include "platform/Platform.h"

#include "platform/FontColourDialog.h"

#include "platform/ShellOpen.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace cairn {

namespace {

// Maps the neutral icon and button sets onto a modal QMessageBox, then maps the pressed button
// back to a MsgAnswer.
class QtMessages final : public MessageService {
public:
    MsgAnswer show(QWidget *parent, const QString &text, const QString &title,
                   MsgButtons buttons, MsgIcon icon) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(title); // MsgBox gives the product name for none
        box.setText(text);
        switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        // These are the same two buttons as YesNo, but Enter now chooses No.
        case MsgButtons::YesNoDefaultNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MsgButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            break;
        }
        // exec returns the pressed standard button. Any result other than the four listed, Cancel
        // included, is reported as Cancel.
        switch (box.exec()) {
        case QMessageBox::Ok: return MsgAnswer::Ok;
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Retry: return MsgAnswer::Retry;
        default: return MsgAnswer::Cancel;
        }
    }
};

// Remembers the folder of the last file chosen in an open or save dialog. That memory lives in
// this instance, so it lasts only as long as the instance stays installed in platform().
class QtFiles final : public FileDialogService {
public:
    QString openFile(QWidget *parent, const QString &title, const QString &filter,
                     const QString &startDir) override
    {
        return chosen(QFileDialog::getOpenFileName(parent, title, start(startDir), QtFilterFromPairs(filter)));
    }
    QStringList openFiles(QWidget *parent, const QString &title, const QString &filter,
                          const QString &startDir) override
    {
        const QStringList files =
            QFileDialog::getOpenFileNames(parent, title, start(startDir), QtFilterFromPairs(filter));
        // A multiple selection comes from a single folder, so the first file is enough to record
        // it.
        if (!files.isEmpty())
            chosen(files.constFirst());
        return files;
    }
    QString saveFile(QWidget *parent, const QString &title, const QString &filter,
                     const QString &startName, bool overwritePrompt) override
    {
        // No selected-filter output is asked for. With overwritePrompt set, empty options leave
        // Qt's own replace question in place; without it, DontConfirmOverwrite removes that
        // question.
        return chosen(QFileDialog::getSaveFileName(
            parent, title, start(startName), QtFilterFromPairs(filter), nullptr,
            overwritePrompt ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite));
    }
    QString folder(QWidget *parent, const QString &title, const QString &startDir) override
    {
        // Unlike the other dialogs, this one neither uses start() nor records the folder chosen,
        // so an empty startDir goes to Qt as it is.
        return QFileDialog::getExistingDirectory(parent, title, startDir);
    }

private:
    // Where a dialog opens: as asked, else where the last file was chosen,
    // else the working folder (as an empty start does by itself).
    QString start(const QString &asked) const
    {
        if (!asked.isEmpty())
            return asked;
        return m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder;
    }
    // A cancelled dialog returns an empty path, which leaves the remembered folder unchanged. The
    // path is passed back as it came, so a dialog call can be wrapped in this.
    QString chosen(const QString &path)
    {
        if (!path.isEmpty())
            m_lastFolder = QFileInfo(path).absolutePath();
        return path;
    }

    // Empty until the first successful choice.
    QString m_lastFolder;
};

class QtChoosers final : public ChooserService {
public:
    // The colour packs red in bits 0–7, green in 8–15 and blue in 16–23. For example, 0x00FF8000
    // opens the dialog at red 0x00, green 0x80, blue 0xFF. Bits 24–31 are ignored on the way in
    // and come back as zero.
    bool colour(QWidget *parent, quint32 *colour) override
    {
        const quint32 c = *colour;
        const QColor start(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
        const QColor chosen = QColorDialog::getColor(start, parent);
        // An invalid colour means the dialog was cancelled; *colour is then left as it was.
        if (!chosen.isValid())
            return false;
        *colour = quint32(chosen.red()) | quint32(chosen.green()) << 8 | quint32(chosen.blue()) << 16;
        return true;
    }
    bool font(QWidget *parent, QFont *font) override
    {
        bool ok = false;
        // ok stays false on cancel, and *font is then left as it was.
        const QFont chosen = QFontDialog::getFont(&ok, *font, parent);
        if (ok)
            *font = chosen;
        return ok;
    }
    bool fontWithColour(QWidget *parent, QFont *font, quint32 *colour) override
    {
        FontColourDialog dialog(parent, *font, *colour);
        // Font and colour are written back together, and only when the dialog is accepted.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *font = dialog.chosenFont();
        *colour = dialog.chosenColour();
        return true;
    }
};

// Its results are the integer codes that ShellFailureText turns into messages.
class QtShell final : public ShellService {
public:
    int open(QWidget *, const QString &target) override
    {
        bool isAddress = target.contains(QStringLiteral("://")) ||
                         target.startsWith(QStringLiteral("mailto:"));
        QString address = target;
        if (!isAddress) {
            // A relative target is looked up against the process's current folder.
            const QFileInfo info(target);
            if (!info.exists()) {
                // A web address is kept as typed, often without its scheme;
                // like the desktop's own shell, take "www." and "ftp." names
                // for what they say.
                if (target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
                    address = QStringLiteral("http://") + target;
                else if (target.startsWith(QStringLiteral("ftp."), Qt::CaseInsensitive))
                    address = QStringLiteral("ftp://") + target;
                else
                    return info.dir().exists() ? 2 : 3;
                // This marks the rebuilt name as an address, so it becomes a URL through QUrl
                // rather than fromLocalFile.
                isAddress = true;
            }
        }
        const QUrl url = isAddress ? QUrl(address) : QUrl::fromLocalFile(target);
        // Local files are screened too. An invalid or over-long URL returns 5 before anything is
        // opened.
        if (const int failure = AddressFailure(url))
            return failure;
        // A refusal from the opener returns 31, the code ShellFailureText words as a missing
        // association.
        return QDesktopServices::openUrl(url) ? ShellOpenSucceeded : 31;
    }
    int openLink(QWidget *, const QString &target, const QString &kind) override
    {
        // Here the kind decides web handling, and relative paths are taken from the process's
        // current folder.
        const LinkOpening opening = ResolveLinkTarget(target, kind, QDir::currentPath());
        if (opening.failure != 0)
            return opening.failure;
        return QDesktopServices::openUrl(opening.url) ? ShellOpenSucceeded : 31;
    }
};

// Puts ErrorDetails into one critical box; answerUsed decides whether the user can choose Retry,
// Ignore or Abort, or can only acknowledge with Ok.
class QtErrorReport final : public ErrorReportService {
public:
    ErrorAnswer report(QWidget *parent, const ErrorDetails &d) override
    {
        // The chained arg calls fill placeholders in order: procedure and module fill %1 and %2,
        // the number fills %3, and the last call fills %4 to %6.
        const QString text = QStringLiteral("An error occurred in %1 (%2).\n\nError %3: %4\n\n"
                                            "Application: %5\n\n%6")
                                 .arg(d.procedure, d.module)
                                 .arg(d.number)
                                 .arg(d.description, d.appKey,
                                      d.answerUsed ? QStringLiteral("Retry repeats the step, Ignore goes on with the "
                                                                    "next one, Abort leaves it.")
                                                   : QStringLiteral("The step is left unfinished."));
        QMessageBox box(QMessageBox::Critical, ProductName, text,
                        d.answerUsed ? QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Abort
                                     : QMessageBox::Ok,
                        parent);
        // Retry gives Retry and Ignore gives Next. Abort, Ok and any other close give Leave, and
        // SaveDocumentTo repeats its write only on Retry.
        switch (box.exec()) {
        case QMessageBox::Retry: return ErrorAnswer::Retry;
        case QMessageBox::Ignore: return ErrorAnswer::Next;
        default: return ErrorAnswer::Leave;
        }
    }
};

// Keeps platform().help set when no help window has been installed; it shows nothing.
class NoHelp final : public HelpService {
public:
    void show(QWidget *, int) override {}
};

} // namespace

// The id is kept as the dynamic property "helpContextId"; a null widget is ignored.
void SetHelpContextId(QWidget *widget, int contextId)
{
    if (widget)
        widget->setProperty("helpContextId", contextId);
}

int HelpContextId(const QWidget *widget)
{
    // A widget without the property yields an invalid QVariant, whose toInt is 0, so 0 means no
    // help context.
    return widget ? widget->property("helpContextId").toInt() : 0;
}

// The focused widget in the widget's window is tried first, or the widget itself when nothing has
// focus, and then the window. For example, focus on a field without an id in a window with id 40
// gives 40. Parents between the two are never asked.
int HelpContextFor(QWidget *widget)
{
    if (!widget)
        return 0;
    QWidget *window = widget->window();
    QWidget *focus = window->focusWidget();
    if (const int own = HelpContextId(focus ? focus : widget))
        return own;
    return HelpContextId(window);
}

void ShowHelpFor(QWidget *widget)
{
    // help is null until a service is installed, so this does nothing before
    // installDefaultPlatform. Help is shown over the top-level window.
    if (platform().help)
        platform().help->show(widget ? widget->window() : nullptr, HelpContextFor(widget));
}

// Replaces every service except help, which is kept when already set. Calling it again builds
// fresh instances, so QtFiles' remembered folder starts empty again.
void installDefaultPlatform()
{
    Platform &p = platform();
    p.messages = std::make_shared<QtMessages>();
    p.files = std::make_shared<QtFiles>();
    p.choosers = std::make_shared<QtChoosers>();
    p.shell = std::make_shared<QtShell>();
    p.errors = std::make_shared<QtErrorReport>();
    if (!p.help)
        p.help = std::make_shared<NoHelp>(); // the shell installs the help window
}

} // namespace cairn
