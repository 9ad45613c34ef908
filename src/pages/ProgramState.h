#pragma once
// The program-wide state that windows and dialogs share: the document's
// path and saved flag, the node find position, the
// options read from the settings and the flags with which dialogs tell each
// other where to write. What belongs to one kind of page (its counter, its
// find position) the kind keeps. One instance, reached through programState().

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cairn {

struct ProgramState {
    // --- Document (node tree and document file) ---
    QString DocumentPath;  // full path of the open document, empty for a new store
    QString DocumentTitle; // file name shown in the caption, "Untitled" for a new store
    bool Saved = true;     // no unsaved changes

    bool ProcessCancel = false; // the progress window's Cancel was pressed

    // --- Find ---
    long FindMode = 0;
    bool FindInProgress = false;
    long NodeFindPos = 0; // the kinds keep their own find positions

    // --- Dialog protocol flags ---
    long LinkEditIndex = 0;
    bool ModifyEntry = false;
    bool FieldEditMode = false;
    bool FromWizard = false;
    bool WizardEditMode = false;
    long WizardEditIndex = 0;
    QString FieldConstraint;
    QString FullPicPath;
    QString FullPicTitle;
    QStringList FontNames; // element 0 empty once filled

    // --- Options (read from the settings at start-up) ---
    bool ShowTutorial = true;
    bool PicPreview = true;
    bool ShowTooltip = true;
    bool OpenLastFile = false;
    bool AutoSave = false;
    int AutoSaveInterval = 15;
    bool ShowTime = true;
    bool OpenPreview = false;
    QString DefaultFontName = QStringLiteral("Arial");
    double DefaultFontSize = 10;
    bool DefaultFontBold = false;
    bool DefaultFontItalic = false;
    bool DefaultFontUnderline = false;
    bool DefaultFontStrikethru = false;
    quint32 DefaultFontColor = 0;

    // --- Window (read from the settings at start-up, written at exit) ---
    bool WindowPlaced = false; // Left and Top are stored; else the window starts centred
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 800;
    int WindowHeight = 600;
    int SplitterWidth = 220; // width of the tree in pixels
    int ViewMode = 1;        // 1 tree, page and note box; 2 tree and page; 3 page only
    QString LastFilePath;    // full path of the document open at the last exit
    QString LastFileName;    // its title

    // --- Lock ---
    bool UnlockedThisRun = false; // the lock dialog accepted the password in this run
    bool Locked = false;          // the application lock is on
    QByteArray LockSalt;          // salt of the password hash; empty: no password
    QByteArray LockHash;          // salted, iterated hash of the password
    // What the user changed in this run; only that is written to the lock
    // file, which other copies of the program may have changed meanwhile.
    bool LockPasswordChanged = false;
    bool LockFlagChanged = false;
};

ProgramState &programState();

} // namespace cairn
