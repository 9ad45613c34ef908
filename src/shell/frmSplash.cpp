/*
 * Shows a splash window while start-up runs. Start centres and shows it, and a single-shot timer
 * then runs Timer1_Timer once the event loop is going. That handler reads the lock file, holds
 * start-up behind the lock dialog while the program is locked, then loads the tutorial if enabled
 * and creates the main window, reporting each step through ShowStatus. Finished reports true when
 * start-up went through, or false when it stopped at the lock.
 */
#include "shell/frmSplash.h"

#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "shell/LockFile.h"
#include "shell/Settings.h"
#include "shell/frmLock.h"
#include "shell/frmMain.h"
#include "wizard/frmTutorial.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace cairn {

frmSplash::frmSplash(const QString &commandLineDocument, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_document(commandLineDocument)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ProductName);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 24, 24, 16);
    lblProduct = new QLabel(ProductName, frame);
    QFont big = lblProduct->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    lblProduct->setFont(big);
    lblProduct->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(QStringLiteral("Version ") + QStringLiteral(CAIRN_VERSION), frame);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblStatus = new QLabel(frame);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    layout->addWidget(lblProduct);
    layout->addWidget(lblVersion);
    layout->addStretch();
    layout->addWidget(lblStatus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(420, 200);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // A short single shot lets the window be painted before the blocking start-up work begins.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

frmSplash::~frmSplash() = default;

frmMain *frmSplash::MainWindow() const { return m_main; }
frmTutorial *frmSplash::Tutorial() const { return m_tutorial; }

void frmSplash::Start()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    Timer1->start();
}

void frmSplash::ShowStatus(const QString &text)
{
    m_history << text;
    lblStatus->setText(text);
    // This uses repaint rather than update because the loading that follows blocks the event loop,
    // and a queued paint would not appear in time. Every status text is also kept in m_history.
    lblStatus->repaint();
}

void frmSplash::Timer1_Timer()
{
    ProgramState &st = programState();
    st.ShowTutorial = Settings().boolean(QStringLiteral("Tutorial"));

    // The lock file; a damaged one means no lock, said once per run.
    static bool damageSaid = false;
    LockData lock;
    // The static flag limits the damage warning to once per process, even when the timer reruns
    // after an unlock.
    if (ReadLockFile(LockFilePath(), &lock) == LockRead::Damaged && !damageSaid) {
        damageSaid = true;
        MsgBox(nullptr, QStringLiteral("The lock file ") + LockFilePath() +
                            QStringLiteral(" is damaged. The application is not locked."),
               MsgButtons::Ok, MsgIcon::Warning);
    }
    LockToState(lock, st);

    // While locked, the splash hides behind the lock dialog. Refusing the dialog closes the splash
    // and reports false. Accepting it restarts the timer, so the lock file is read and checked
    // again.
    if (st.Locked && !st.UnlockedThisRun) {
        st.Saved = true;
        hide();
        frmLock dialog(frmLock::StartUp);
        if (dialog.exec() != QDialog::Accepted) {
            close();
            Q_EMIT Finished(false);
            return;
        }
        // Unlocked: the start-up runs again from the top.
        show();
        Timer1->start();
        return;
    }

    if (st.ShowTutorial) {
        ShowStatus(QStringLiteral("Loading tutorial..."));
        m_tutorial = frmTutorial::Load();
    }
    ShowStatus(QStringLiteral("Loading main window..."));
    m_main = new frmMain;
    // The main window deletes itself when closed, so the pointer MainWindow returns is good only
    // while that window is open.
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    m_main->Form_Load(m_document, [this](const QString &step) { ShowStatus(step); });
    m_main->show();
    // The tutorial opens only when the setting is on and loading it produced a window.
    if (st.ShowTutorial && m_tutorial)
        frmTutorial::Open(m_main);
    hide();
    Q_EMIT Finished(true);
}

} // namespace cairn
