#pragma once
// The beginner's tutorial: six pages (five numbered minutes and a closing
// page) stepped with picture buttons made of three pictures each (normal,
// hover, pressed), and the check box that switches the tutorial at start-up.

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;

namespace cairn {

class frmTutorial : public QWidget {
    Q_OBJECT
public:
    explicit frmTutorial(QWidget *parent = nullptr);
    ~frmTutorial() override;

    // The loaded tutorial, or nullptr.
    static frmTutorial *Instance();
    // Loads the tutorial without showing it (nothing when it is loaded).
    static frmTutorial *Load();
    // Shows it without blocking, over `owner`: loads it first when needed,
    // else only brings it forward (the step shown stays).
    static frmTutorial *Open(QWidget *owner);

    // The step shown, 1 to 6.
    int Step() const;

    enum Look { Normal, Hover, Pressed };
    enum ButtonId { NextButton, PreviousButton, ExitButton, FinishButton };
    // Which look a button shows: its topmost visible picture, or -1 when
    // none is visible (Finish at first).
    int LookOf(ButtonId button) const;

    QLabel *imgHeader = nullptr;
    QLabel *imgLeft = nullptr;
    QLabel *imgMinute[6] = {};
    QFrame *fraStep[7] = {}; // 1..6
    QLabel *imgExitNormal = nullptr, *imgExitHover = nullptr, *imgExitClick = nullptr;
    QLabel *imgPreNormal = nullptr, *imgPreHover = nullptr, *imgPreClick = nullptr;
    QLabel *imgNextNormal = nullptr, *imgNextHover = nullptr, *imgNextClick = nullptr;
    QLabel *imgFinishNormal = nullptr, *imgFinishHover = nullptr, *imgFinishClick = nullptr;
    QCheckBox *chkShow = nullptr;

public Q_SLOTS:
    void Form_Load();
    void chkShow_Click();
    // Pointer over the window background, a page frame (1 to 5), the banner,
    // the side picture, a step marker or the check box.
    void Form_MouseMove();
    void imgNextNormal_MouseMove();
    void imgPreNormal_MouseMove();
    void imgExitNormal_MouseMove();
    void imgFinishNormal_MouseMove();
    void imgNextHover_MouseDown();
    void imgPreHover_MouseDown();
    void imgExitHover_MouseDown();
    void imgFinishHover_MouseDown();
    void imgNextHover_MouseUp();
    void imgPreHover_MouseUp();
    void imgExitHover_MouseUp();
    void imgFinishHover_MouseUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum Change { Unchanged = -1 };
    void setLooks(int next, int previous, int exit, int finish);
    void setLook(ButtonId button, int look);
    void StepOn();
    void StepBack();
    void buildPages();
    QLabel *picture(const QPixmap &pixmap, int left, int top);
};

} // namespace cairn
