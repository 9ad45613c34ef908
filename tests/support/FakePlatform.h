#pragma once
// Scripted platform services for tests: message boxes and dialogs answer
// from queues the test fills, and every message shown is recorded, so no
// test ever waits on a modal window. While one lives, a modal window of the
// program's own that no test expects (see ExpectModal) is closed as soon as
// it is shown and fails the test, instead of waiting for a click until
// ctest ends the program.

#include "platform/Platform.h"

#include <QApplication>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace cairn::test {

struct ShownMessage {
    QString text;
    QString title;
    MsgButtons buttons;
    MsgIcon icon;
};

class FakePlatform {
public:
    // Installs the fakes into platform() for the lifetime of this object.
    FakePlatform();
    ~FakePlatform();

    // Answers for the next message boxes, in order; when the queue is empty
    // a box answers No (yes/no boxes), Cancel (others with Cancel) or Ok.
    QQueue<MsgAnswer> answers;
    QList<ShownMessage> messages;

    // Paths the next file dialogs return ("" = the user cancelled).
    QQueue<QString> openPaths;
    QQueue<QString> savePaths;
    QQueue<QString> folders;
    QStringList dialogTitles; // titles of the file dialogs shown
    QStringList dialogStarts; // the folder or name each file dialog started with

    QQueue<bool> colourAnswers; // true: accept with nextColour
    quint32 nextColour = 0;
    QQueue<bool> fontAnswers; // true: accept with nextFont
    QFont nextFont;
    quint32 nextFontColour = 0; // the colour a font dialog with colour answers
    QList<QPair<QFont, quint32>> fontStarts; // what each such dialog started from

    QStringList opened; // targets passed to the shell
    int shellResult = ShellOpenSucceeded;

    QList<int> helpContexts;

    QList<ErrorDetails> errorReports;
    QQueue<ErrorAnswer> errorAnswers; // empty: Leave

    // Texts of every message shown so far.
    QStringList messageTexts() const;

private:
    Platform m_saved;
};

// Modal windows of this type (or one derived from it) are expected until
// EndExpecting is given the number this returns.
int ExpectModal(const QMetaObject &type);
void EndExpecting(int expected);
// Rejects a modal dialog, closes another window.
void CloseModal(QWidget *window);

// Runs f on the modal window that is up when the event loop next runs
// (nullptr when none, or none of type T, is up); one of type T is expected
// until then.
template <typename T = QWidget, typename F>
void OnModal(F f)
{
    const int expected = ExpectModal(T::staticMetaObject);
    QTimer::singleShot(0, [f, expected] {
        EndExpecting(expected);
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        f(qobject_cast<T *>(modal.data()));
        // A check that failed in f left its window up: close it, so the
        // test ends now instead of waiting in the window's event loop.
        if (QTest::currentTestFailed() && modal && modal->isVisible())
            CloseModal(modal);
    });
}

} // namespace cairn::test
