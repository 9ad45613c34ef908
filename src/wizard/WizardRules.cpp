/*
 * Holds the node wizard's page flow and texts as plain functions over a kind index (0 Folder to 4
 * Hyperlink) and a step number. WizardPageOf maps a step to a page, and the Next, Previous and
 * picture functions all go through it, so a step it maps to PageNone or PageFinish ends the walk.
 * The Note's font page sits on step FontStep and is reached from step 2 only when no file was
 * opened, so callers must tell Next and Previous which way the Note went. The text builders join
 * their sentences with CR LF and take the kind words from WizardKindWords, whose order is the kind
 * index.
 */
#include "wizard/WizardRules.h"

#include "pages/FontList.h"
#include "platform/Files.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

namespace cairn {

namespace {

// Line break for the multi-line info and summary texts, which keep CR LF pairs.
const QString CrLf = QStringLiteral("\r\n");

// Guards every lookup by kind; any value outside 0 to 4 gives the caller's empty answer instead of
// an out-of-range read.
bool validKind(int kind) { return kind >= 0 && kind < WizardKindCount; }

} // namespace

WizardPage WizardContentPage(int kind)
{
    // Indexed by kind. The Folder has no contents page, so its entry is PageNone, and the Note's
    // entry is the open page that its font page may follow.
    static const WizardPage pages[] = {PageNone, PageOpen, PageFields, PagePictures, PageLinks};
    return validKind(kind) ? pages[kind] : PageNone;
}

WizardPage WizardPageOf(int kind, int step)
{
    if (!validKind(kind))
        return PageNone;
    // A Folder has only five steps because it has no contents page, so its node page is step 2
    // where the other kinds show it at step 3.
    if (kind == WizFolder) {
        static const WizardPage folder[] = {PageKindChoice, PageTitle, PageNode, PageNote, PageFinish};
        return step >= 0 && step < 5 ? folder[step] : PageNone;
    }
    // The font page lives outside the 0..5 array, so FontStep is handled before the array lookup
    // and never reaches the bounds check below.
    if (kind == WizNote && step == FontStep)
        return PageFont;
    // Example: List step 2 gives PageFields and Hyperlink step 5 gives PageFinish. A Note at step
    // 2 shows PageOpen, and at step 31 it shows PageFont.
    const WizardPage pages[] = {PageKindChoice, PageTitle, WizardContentPage(kind), PageNode, PageNote, PageFinish};
    return step >= 0 && step < 6 ? pages[step] : PageNone;
}

// Walks forward one step, except around the Note's font page. Example: a Note at step 2 with no
// file goes to 31 and then to 3; with a file it goes straight to 3.
int WizardNextStep(int kind, int step, bool openFile)
{
    // The finish page and any step that doesn't exist have no Next. For example, Folder step 4 and
    // any kind's step 6 both give -1.
    if (WizardPageOf(kind, step) == PageNone || WizardPageOf(kind, step) == PageFinish)
        return -1;
    if (kind == WizNote) {
        if (step == 2)
            return openFile ? 3 : FontStep;
        if (step == FontStep)
            return 3;
    }
    return step + 1;
}

// Mirrors WizardNextStep. Step 0 and unknown steps give -1, and FontStep passes the check because
// it maps to PageFont.
int WizardPreviousStep(int kind, int step, bool fontPageShown)
{
    if (step <= 0 || WizardPageOf(kind, step) == PageNone)
        return -1;
    if (kind == WizNote) {
        if (step == FontStep)
            return 2;
        // Previous retraces the last forward pass: back to the font page only if that pass went
        // through it.
        if (step == 3)
            return fontPageShown ? FontStep : 2;
    }
    return step - 1;
}

// Numbers the pictures in the order the steps are seen, so the Note's optional font page shifts
// the later numbers. Example for a Note: steps 0, 1 and 2 give 1, 2 and 3, and the font page gives
// 4. Step 3 then gives 5 if the font page was shown, or 4 if it was not.
int WizardPicture(int kind, int step, bool fontPageShown)
{
    const WizardPage page = WizardPageOf(kind, step);
    if (page == PageNone || page == PageFinish)
        return 0;
    if (kind == WizNote) {
        if (step == FontStep)
            return 4;
        // The font page adds one picture to the steps after it.
        return step + 1 + (step >= 3 && fontPageShown ? 1 : 0);
    }
    return step + 1;
}

// Built once, on first call. Position n is kind index n, which WizardKindHint, WizardTitleTextsOf,
// WizardNoteInfo and WizardSummaryText rely on.
const QStringList &WizardKindWords()
{
    static const QStringList words = {QStringLiteral("Folder"), QStringLiteral("Note"), QStringLiteral("List"),
                                      QStringLiteral("Album"), QStringLiteral("Hyperlink")};
    return words;
}

QString WizardKindHint(const QString &word)
{
    static const char *const hints[] = {
        "You can keep your other nodes in Folder to organize you information better.",
        "You can add your text information in Note, you can also open and save RTF or TXT file in Note.",
        "You can make custom fields to enter your information in List, you can also sort and search through Lists.",
        "You can make an album of your images by Album node, images will be inserted as thumbnails.",
        "You can store links to your files, folders, email addresses and URLs in Hyperlink.",
    };
    // An exact, case-sensitive match of the word picks the hint by the same position. A word that
    // is no kind gives -1, so the result is an empty string.
    const int kind = int(WizardKindWords().indexOf(word));
    return kind < 0 ? QString() : QString::fromLatin1(hints[kind]);
}

// One context per kind index, in WizardKind order.
int WizardHelpContext(int kind)
{
    static const int contexts[] = {210, 200, 230, 220, 190};
    return validKind(kind) ? contexts[kind] : 0;
}

// The caption comes by index and the info and prompt are built around the kind word. Only the
// Folder's info gets a second paragraph about its icon.
WizardTitleTexts WizardTitleTextsOf(int kind)
{
    if (!validKind(kind))
        return {};
    static const char *const captions[] = {"Title and icon of Folder", "Title of Note", "Title and icon of List",
                                           "Title of the Album", "Title of the Hyperlink"};
    const QString word = WizardKindWords().at(kind);
    WizardTitleTexts texts;
    texts.caption = QString::fromLatin1(captions[kind]);
    if (kind == WizFolder)
        texts.info = QStringLiteral("Please enter a title and choose an icon for the Folder you want to add then click "
                                    "Next button. ")
            + CrLf + CrLf + QStringLiteral("You can change the icon later on Node Properties menu.");
    else
        texts.info = QStringLiteral("Please enter a title for the ") + word
            + QStringLiteral(" you want to add then click Next button. ");
    // The ampersand marks the mnemonic letter of the prompt label. Example: for a List the prompt
    // reads "Enter a &title for the List:".
    texts.prompt = QStringLiteral("Enter a &title for the ") + word + u':';
    return texts;
}

// The word is put in as given, so the caller passes a kind word such as "Album".
QString WizardNodeInfo(const QString &word)
{
    return QStringLiteral("Please select a node that you want the ") + word
        + QStringLiteral(" appears in it and then click Next button.") + CrLf + CrLf
        + QStringLiteral("You change the place of nodes later by draging and droping it on another node.");
}

QString WizardNodePrompt(const QString &word) { return QStringLiteral("Where do you want to insert the ") + word + u':'; }

QString WizardNoteInfo(int kind)
{
    if (!validKind(kind))
        return {};
    // The Note's own sentences speak of "this item".
    const QString thing = kind == WizNote ? QStringLiteral("this item") : QStringLiteral("the ") + WizardKindWords().at(kind);
    const QString last = kind == WizNote ? QStringLiteral("this item") : QStringLiteral("this ") + WizardKindWords().at(kind);
    return QStringLiteral("Please enter a note for ") + thing
        + QStringLiteral(" and click on the Next button, notes helps you to organize your nodes better.") + CrLf + CrLf
        + QStringLiteral("You can leave the below text box empty if you don't need note for ") + last + u'.';
}

QString WizardIntroText()
{
    return QStringLiteral("This wizard helps you to add a node step by step. select what kind of node you want to add "
                          "then click next.")
        + CrLf + CrLf + QStringLiteral("You may cancel this wizard at any time by clicking on Cancel button.");
}

QString WizardNoTitleText(const QString &word)
{
    return QStringLiteral("Please enter a title for the ") + word + QStringLiteral(" you want to add.");
}

// Builds the finish page text as lines, with empty entries giving blank lines. An invalid kind
// gives an empty string.
QString WizardSummaryText(const WizardSummary &s)
{
    if (!validKind(s.kind))
        return {};
    const QString word = WizardKindWords().at(s.kind);
    // Turns each font flag into a word for its summary line.
    const auto yesNo = [](bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); };
    QStringList lines = {
        QStringLiteral("You have successfully finished the ") + word + QStringLiteral(" wizard."),
        QString(),
        QStringLiteral("The following are the preferences of the ") + word + QStringLiteral(" you want to add:"),
        QString(),
        QStringLiteral("Node kind : ") + word,
        QStringLiteral("Title : ") + s.title,
    };
    // Each kind adds its own lines. The default branch covers the Hyperlink, the only kind left
    // once validKind has passed.
    switch (s.kind) {
    case WizFolder:
        lines << QStringLiteral("Selected icon : ") + s.iconCaption;
        break;
    case WizNote:
        if (s.defaultStyle) {
            lines << QStringLiteral("Font style : Default");
        } else {
            int red = 0, green = 0, blue = 0;
            // ColorToRGB splits the stored colour into its three parts for the "Font color" line.
            ColorToRGB(s.colour, red, green, blue);
            lines << QStringLiteral("Font style : Custom") << QStringLiteral("Font name : ") + s.fontName
                  << QStringLiteral("Font size : ") + s.fontSize << QStringLiteral("Bold font : ") + yesNo(s.bold)
                  << QStringLiteral("Italic font : ") + yesNo(s.italic)
                  << QStringLiteral("Underline font : ") + yesNo(s.underline)
                  << QStringLiteral("Font color : Red %1  Green %2  Blue %3").arg(red).arg(green).arg(blue);
        }
        break;
    case WizList:
        lines << QStringLiteral("Number of fields : ") + QString::number(s.items);
        break;
    case WizAlbum:
        lines << QStringLiteral("Number of images : ") + QString::number(s.items)
              << QStringLiteral("Mode : ") + (s.listMode ? QStringLiteral("Preview mode") : QStringLiteral("Thumbnail mode"));
        break;
    default:
        lines << QStringLiteral("Number of links : ") + QString::number(s.items);
        break;
    }
    // Every summary ends with the chosen parent's caption, a blank line and the closing sentence.
    lines << QStringLiteral("Subnode of : ") + s.parent << QString()
          << QStringLiteral("If you want to change the above preferences click on the Previous button to come back to "
                            "previous steps otherwise click Finish to insert the ")
            + word + QStringLiteral(" to your Cairnholder.");
    // For example, a six-line list of this kind becomes one string with five CR LF breaks.
    return lines.join(CrLf);
}

// Built once on first call, from IconNames in their order. Each icon's caption is its name unless
// the table below gives a spaced form.
const QList<WizardIcon> &WizardIcons()
{
    static const QList<WizardIcon> icons = [] {
        // The captions that differ from the names.
        static const char *const captions[][2] = {
            {"BareFoot", "Bare Foot"},         {"BluePeel", "Blue Peel"},     {"BlueSplash", "Blue Splash"},
            {"Check", "Checked"},              {"DogFootstep", "Dog Footstep"}, {"GreenPeel", "Green Peel"},
            {"GreenSplash", "Green Splash"},   {"StickUp", "Stick Up"},       {"YellowPeel", "Yellow Peel"},
            {"YellowSplash", "Yellow Splash"},
        };
        QList<WizardIcon> list;
        for (const QString &name : IconNames()) {
            // This one name is left out of the wizard's choices.
            if (name == QLatin1String("MissionImpossible"))
                continue;
            // The caption starts equal to the name and is replaced only on an exact match in the
            // table.
            WizardIcon icon{name, name};
            for (const auto &c : captions)
                if (name == QLatin1String(c[0]))
                    icon.caption = QString::fromLatin1(c[1]);
            list << icon;
        }
        return list;
    }();
    return icons;
}

// Gives the rows for one level of the wizard's tree copy, so a level can be filled when its parent
// is opened.
QList<WizardTreeRow> WizardTreeRows(const NodeCollection &nodes, const QString &parentKey)
{
    const auto row = [](const TreeNode &node) {
        // hasChildren is taken from the child key list, even if some of those keys don't resolve,
        // so the copy can offer to open a node before its children are read.
        return WizardTreeRow{node.Key(), node.Text(), node.Image(), !node.Children.isEmpty()};
    };
    QList<WizardTreeRow> rows;
    // The empty key stands for the top of the tree: the root alone, or no rows when the collection
    // has no root.
    if (parentKey.isEmpty()) {
        if (const TreeNode *root = nodes.root())
            rows.append(row(*root));
        return rows;
    }
    const TreeNode *parent = nodes.find(parentKey);
    // An unknown parent key gives no rows.
    if (!parent)
        return rows;
    rows.reserve(parent->Children.size());
    // Keeps the order of the parent's Children list and skips any key the collection can't find.
    for (const QString &key : parent->Children)
        if (const TreeNode *child = nodes.find(key))
            rows.append(row(*child));
    return rows;
}

// An empty path means no file was chosen. Any path that CheckRegularFile does not accept becomes
// FileError.
OpenCheck CheckOpenFile(const QString &path)
{
    if (path.isEmpty())
        return OpenCheck::NoFile;
    return CheckRegularFile(path).ok() ? OpenCheck::Ok : OpenCheck::FileError;
}

} // namespace cairn
