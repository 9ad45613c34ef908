#pragma once
// Small interfaces over the desktop services the program uses: message
// boxes, file, colour and font dialogs, shell open, help and error reports.
// Windows call them through platform(); tests install scripted versions so
// that nothing modal ever waits for a person.

#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace cairn {

// Answers and button sets of message boxes.
// YesNoDefaultNo: Yes and No with No as the default button.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo };
enum class MsgIcon { None, Information, Question, Warning, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

inline const QString ProductName = QStringLiteral("Tamrick Cairnholder");

class MessageService {
public:
    virtual ~MessageService() = default;
    // An empty title shows the product name.
    virtual MsgAnswer show(QWidget *parent, const QString &text, const QString &title,
                           MsgButtons buttons, MsgIcon icon) = 0;
};

// File dialogs; the filter is in the "Name (*.ext)|*.ext|..." form. An empty
// result means the user cancelled. An empty start folder or name starts in
// the folder the user last chose a file in, with no name filled in.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter,
                             const QString &startDir) = 0;
    virtual QStringList openFiles(QWidget *parent, const QString &title, const QString &filter,
                                  const QString &startDir) = 0;
    // overwritePrompt: ask before replacing an existing file.
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &filter,
                             const QString &startName, bool overwritePrompt) = 0;
    virtual QString folder(QWidget *parent, const QString &title, const QString &startDir) = 0;
};

// Colour (24-bit, red in the low byte) and font dialogs; false on Cancel.
class ChooserService {
public:
    virtual ~ChooserService() = default;
    virtual bool colour(QWidget *parent, quint32 *colour) = 0;
    virtual bool font(QWidget *parent, QFont *font) = 0;
    // A font with the text's colour (family, style, size, strikeout,
    // underline and colour); a family that is not installed is kept.
    virtual bool fontWithColour(QWidget *parent, QFont *font, quint32 *colour) = 0;
};

// Shell "open" of a path or address in the user's own program. Answers in
// the shell's convention: above 32 is success, 32 or less a failure code
// (2 file not found, 3 path not found, 5 access denied, 31 no program for it...).
class ShellService {
public:
    virtual ~ShellService() = default;
    virtual int open(QWidget *parent, const QString &target) = 0;
    // A link's target as stored, with its kind ("File", "Folder", "Email",
    // "WWW"), which tells how a target without a scheme is meant.
    virtual int openLink(QWidget *parent, const QString &target, const QString &kind)
    {
        Q_UNUSED(kind);
        return open(parent, target);
    }
};
inline constexpr int ShellOpenSucceeded = 33;

// Help: opens the help window at a context number (0 or unknown: contents).
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void show(QWidget *parent, int contextId) = 0;
};

// What the error report answers: try the failing step again, go on with the
// next one, or leave the procedure.
enum class ErrorAnswer { Retry = 1, Next = 2, Leave = 3 };

// The application key and product name that every error report passes.
inline const QString ErrorReportKey = QStringLiteral("cairnholder10desk");
inline const QString ErrorReportProduct = QStringLiteral("Cairnholder");

struct ErrorDetails {
    QString procedure; // "SetNode()"
    QString module;    // "frmMain"
    long number = 0;
    QString description;
    QString appKey = ErrorReportKey;
    QString product = ErrorReportProduct;
    // The caller acts on the answer (retry, next, leave); the others leave
    // the step whatever it is, so the report offers no choice.
    bool answerUsed = false;
};

class ErrorReportService {
public:
    virtual ~ErrorReportService() = default;
    virtual ErrorAnswer report(QWidget *parent, const ErrorDetails &details) = 0;
};

struct Platform {
    std::shared_ptr<MessageService> messages;
    std::shared_ptr<FileDialogService> files;
    std::shared_ptr<ChooserService> choosers;
    std::shared_ptr<ShellService> shell;
    std::shared_ptr<HelpService> help;
    std::shared_ptr<ErrorReportService> errors;
};

// The services in use; the widget library's defaults until a test replaces them.
Platform &platform();
// Installs the Qt-backed services (called once by main and by tests that want them).
void installDefaultPlatform();

// Help context numbers of windows and controls. F1 opens the help at the
// context of the control that has the focus, or of its window when the
// control has none; Help buttons call ShowHelpFor with their window.
void SetHelpContextId(QWidget *widget, int contextId);
int HelpContextId(const QWidget *widget); // the widget's own number, 0 when none
int HelpContextFor(QWidget *widget);      // the number F1 opens for it
void ShowHelpFor(QWidget *widget);

// Shorthand for the common message box call.
MsgAnswer MsgBox(QWidget *parent, const QString &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString &title = QString());

// Splits a "Name (*.ext)|*.ext|..." filter into Qt's "Name (*.ext);;..." form.
QString QtFilterFromPairs(const QString &pairs);

} // namespace cairn
