#pragma once
// The program-wide state that windows and dialogs share: the document's
// saved flag and counters, the node in question, the find positions, the
// options read from the settings and the flags with which dialogs tell each
// other where to write. One instance, reached through programState().

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cairn {

struct ProgramState {
    // --- Document (node tree and document file) ---
    QString DocumentPath;  // full path of the open document, empty for a new store
    QString DocumentTitle; // file name shown in the caption, "Untitled" for a new store
    bool Saved = true;     // no unsaved changes

    long lngFolderCounter = 0;
    long lngNoteCounter = 0;
    long lngListCounter = 0;
    long lngAlbCounter = 0;
    long lngHyperCounter = 0;
    long lngSNoteCounter = 0;
    long lngThumbCounter = 0;
    long lngImageCounter = 0;

    long lngNodeKind = 0;     // kind of the node in question
    bool ListViewFlag = false; // the properties commands act on the folder page's item
    bool ProcessCancel = false; // the progress window's Cancel was pressed
    long ErrAction = 0;       // the error-report answer the document writer acts on

    // Names and notes of a folder-page item, one per kind.
    QString PropFolderLabel, PropNoteLabel, PropListLabel, PropAlbumLabel, PropHyperLabel;
    QString PropFolderNote, PropNoteNote, PropListNote, PropAlbumNote, PropHyperNote;

    // --- Find ---
    long FindMode = 0;
    bool FindInProgress = false;
    long NodeFindPos = 0;
    long NoteFindPos = 0;
    long ListFindIndex = 0;
    long HyperFindIndex = 0;
    long AlbumFindIndex = 0;
    long ThumbFindIndex = 0;
    long ItemsFindIndex = 0;

    // --- Dialog protocol flags ---
    long LinkEditIndex = 0;
    bool ModifyEntry = false;
    bool FieldEditMode = false;
    bool FromWizard = false;
    bool WizardEditMode = false;
    long WizardEditIndex = 0;
    QString FieldConstraint;
    QString CaseText;
    bool CaseSelText = false;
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

    // New and Open start every counter again.
    void resetCounters();
};

ProgramState &programState();

} // namespace cairn
