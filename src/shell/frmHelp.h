#pragma once
// The help window: a browser of short HTML topics kept in the program's
// resources, opened at a help context number (an unknown number opens the
// contents), and the F1 key that opens it from any window.

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace cairn {

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget *parent = nullptr);

    // The resource page of a context number; the contents for 0 or an unknown number.
    static QString TopicFor(int contextId);
    // Shows the one help window at the topic, above any modal dialog.
    static frmHelp *Open(int contextId);
    static frmHelp *Current();

    void ShowTopic(int contextId);

    QTextBrowser *txtTopic = nullptr;
    QPushButton *cmdContents = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdClose = nullptr;
};

// Makes the help window the program's help service and lets F1 open it in
// every window.
void InstallHelp();
// Only the F1 key (tests that script the help service themselves).
void InstallHelpKey();

} // namespace cairn
