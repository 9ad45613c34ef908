#pragma once
// The node wizard's rules, window-free: which page each step shows and
// where Next and Previous lead for each kind, the side pictures, the texts
// the steps write, the finish summary, the folder icon choices, the tree
// copy's rows and the open page's file check.

#include <QList>
#include <QString>
#include <QStringList>

namespace cairn {

class NodeCollection;

// The kind index: the position in the kind list, the node kind less 1.
enum WizardKind : int { WizFolder = 0, WizNote = 1, WizList = 2, WizAlbum = 3, WizHyper = 4 };
inline constexpr int WizardKindCount = 5;

// The ten pages of the wizard.
enum WizardPage : int {
    PageNone = -1,
    PageKindChoice = 0, // "Selecting a Node"
    PageTitle,
    PageOpen,     // Note
    PageFont,     // Note
    PageFields,   // List
    PagePictures, // Album
    PageLinks,    // Hyperlink
    PageNode,
    PageNote,
    PageFinish,
};
inline constexpr int WizardPageCount = 10;
// Step of the Note's font page, which comes between steps 2 and 3 when no
// file is opened: a number of its own, outside the run 0..5 of the others.
inline constexpr int FontStep = 31;

// The page a step shows for a kind; PageNone when the kind has no such step.
WizardPage WizardPageOf(int kind, int step);
// The page of a kind's first contents, after its title; PageNone for a Folder.
WizardPage WizardContentPage(int kind);
// The step Next leads to from step; -1 when it goes nowhere. openFile: the
// Note's open page chose a file.
int WizardNextStep(int kind, int step, bool openFile);
// The step Previous leads to; -1 when it goes nowhere. fontPageShown: the
// last forward pass went through the font page.
int WizardPreviousStep(int kind, int step, bool fontPageShown);
// The side picture of a step: its position in the kind's sequence (the kind
// page is 1), 0 for the finish page.
int WizardPicture(int kind, int step, bool fontPageShown);

// The kind words of the kind list: "Folder", "Note", "List", "Album", "Hyperlink".
const QStringList &WizardKindWords();
// The hint under the kind list; empty for a word that is no kind.
QString WizardKindHint(const QString &word);
// The help context Next sets, by kind index; 0 outside 0 to 4.
int WizardHelpContext(int kind);

struct WizardTitleTexts {
    QString caption; // the title page's frame caption
    QString info;
    QString prompt;
};
WizardTitleTexts WizardTitleTextsOf(int kind);
QString WizardNodeInfo(const QString &word);
QString WizardNodePrompt(const QString &word);
QString WizardNoteInfo(int kind);
QString WizardIntroText();
// "Please enter a title for the List you want to add."
QString WizardNoTitleText(const QString &word);

// What the finish summary reads from the pages.
struct WizardSummary {
    int kind = WizFolder;
    QString title;
    QString parent;      // the caption of the node chosen in the tree copy
    QString iconCaption; // Folder
    bool defaultStyle = true; // Note: no font page in the last pass, or the default option
    QString fontName;    // Note: the items chosen, empty when none is
    QString fontSize;
    bool bold = false, italic = false, underline = false;
    quint32 colour = 0;  // 24-bit, red in the low byte
    int items = 0;       // List, Album, Hyperlink: rows of the kind's list
    bool listMode = false; // Album
};
// The summary's lines joined by CR LF.
QString WizardSummaryText(const WizardSummary &summary);

// The folder icons the title page offers: names with their captions.
struct WizardIcon {
    QString name;
    QString caption;
};
const QList<WizardIcon> &WizardIcons();

// One node of the tree copy, with the same key, name and icon as in the
// main tree.
struct WizardTreeRow {
    QString key;
    QString text;
    QString image;
    bool hasChildren = false;
};
// The rows under a node in the main tree's order; the root alone for an
// empty parentKey.
QList<WizardTreeRow> WizardTreeRows(const NodeCollection &nodes, const QString &parentKey);

// The open page's check of the path: what passes, and the two refusals.
enum class OpenCheck { Ok, NoFile, FileError };
OpenCheck CheckOpenFile(const QString &path);

} // namespace cairn
