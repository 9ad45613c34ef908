#pragma once
// The state the whole program shares: the document's path and saved flag,
// the progress window's Cancel, the find, the installed fonts, the options
// and the lock. A dialog is given what it works on and hands back what it
// changed; what belongs to one kind of page (its counter, its find position)
// the kind keeps. One instance, reached through programState().

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cairn {

struct ProgramState {
    // --- Document: written by the main window's new, open and save, Saved
    // also cleared by every edit (PageHost::markChanged); read by the main
    // window (the caption, the questions before a document is closed).
    QString DocumentPath;  // full path of the open document, empty for a new store
    QString DocumentTitle; // file name shown in the caption, "Untitled" for a new store
    bool Saved = true;     // no unsaved changes

    // Cleared by the save and the HTML writer before they start, set by the
    // progress window's Cancel; read by them between steps.
    bool ProcessCancel = false;

    // --- Find: written by the main window's find commands and the find
    // dialog; read by them and by the tree's selection and menus.
    long FindMode = 0;
    bool FindInProgress = false;
    long NodeFindPos = 0; // the kinds keep their own find positions

    // Filled once by the font reader (frmReadFont); read by the dialogs'
    // font lists. Element 0 empty once filled.
    QStringList FontNames;

    // --- Options: read from the settings at start-up, written by the
    // options dialog (the tutorial and preview boxes by their own dialogs).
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

    // --- Window: read from the settings at start-up, written by the main
    // window at exit.
    bool WindowPlaced = false; // Left and Top are stored; else the window starts centred
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 800;
    int WindowHeight = 600;
    int SplitterWidth = 220; // width of the tree in pixels
    int ViewMode = 1;        // 1 tree, page and note box; 2 tree and page; 3 page only
    QString LastFilePath;    // full path of the document open at the last exit
    QString LastFileName;    // its title

    // --- Lock: written by the lock file and the lock dialog; read by them
    // and by the splash window.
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
