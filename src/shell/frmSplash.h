#pragma once
// The splash window and the start-up it runs from its 10 ms one-shot timer:
// the "Tutorial" setting, the lock check, the tutorial, the main window and
// its load steps.

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

namespace cairn {

class frmMain;
class frmTutorial;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(const QString &commandLineDocument, QWidget *parent = nullptr);
    ~frmSplash() override;

    // Shows the splash and starts its timer.
    void Start();
    // What the start-up is doing, on the splash.
    void ShowStatus(const QString &text);

    frmMain *MainWindow() const;
    frmTutorial *Tutorial() const;
    QStringList StatusHistory() const { return m_history; }

    QLabel *lblProduct = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblStatus = nullptr;
    QTimer *Timer1 = nullptr;

public Q_SLOTS:
    void Timer1_Timer();

Q_SIGNALS:
    // The start-up is over: the main window is shown (true), or the lock
    // dialog was cancelled and the program ends (false).
    void Finished(bool goOn);

private:
    QString m_document;
    QPointer<frmMain> m_main;
    QPointer<frmTutorial> m_tutorial;
    QStringList m_history;
};

} // namespace cairn
