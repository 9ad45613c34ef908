#pragma once
// The about box (product name, version and a text that scrolls upwards on a
// 50 ms timer) and the support window (where to find help, the program and
// Qt versions).

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace cairn {

class ScrollingText;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *lblProduct = nullptr;
    QLabel *lblVersion = nullptr;
    ScrollingText *picScroll = nullptr;
    QTimer *tmrScroll = nullptr;
    QPushButton *cmdOK = nullptr;

    int ScrollOffset() const;

public Q_SLOTS:
    void tmrScroll_Timer();
};

class frmSupport : public QDialog {
    Q_OBJECT
public:
    explicit frmSupport(QWidget *parent = nullptr);

    QLabel *lblText = nullptr;
    QLabel *lblVersions = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace cairn
