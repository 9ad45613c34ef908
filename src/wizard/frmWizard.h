#pragma once
// The node wizard: one node of any kind with its first contents, made page
// by page. Ten pages stand in one place, one shown at a time beside a side
// picture that numbers the step; Next and Previous walk the kind's pages
// (WizardRules), Finish creates the node through the main window. The
// fields, pictures and links pages hold their kinds' item lists (WizardItems).

#include "wizard/WizardRules.h"

#include <QDialog>

class QCheckBox;
class QFont;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace cairn {

class ColourButton;
class PageHost;
class WizardItems;
struct WizardNode;

class frmWizard : public QDialog {
    Q_OBJECT

public:
    // Sets the window up from the main window's tree and the font names.
    explicit frmWizard(PageHost &host);
    ~frmWizard() override;

    // --- Form-level state ---
    int Step = 0;
    QString NodeTitle;
    QString IconKey;
    bool FontPageShown = false;
    int ParentIndex = 0;

    // The kind index of the kind list (-1 when none is chosen).
    int KindIndex() const;
    // The page shown.
    WizardPage PageShown() const;
    // The side picture shown (0 to 6).
    int PictureShown() const;

    // --- Side pictures, pages and buttons ---
    QLabel *picImage[7] = {};
    QGroupBox *fraNodeKind = nullptr, *fraTitle = nullptr, *fraOpen = nullptr, *fraFont = nullptr,
              *fraFields = nullptr, *fraAlbum = nullptr, *fraLinks = nullptr, *fraNode = nullptr,
              *fraNote = nullptr, *fraFinish = nullptr;
    QPushButton *cmdHelp = nullptr, *cmdPrevious = nullptr, *cmdNext = nullptr, *cmdFinish = nullptr,
                *cmdCancel = nullptr;

    // Kind page
    QLabel *lblNodeKindInfo = nullptr, *lblNodeKindNodes = nullptr, *imgNodeKindHint = nullptr,
           *lblNodeKindHint = nullptr;
    QComboBox *cboNodeKindNodes = nullptr;
    // Title page
    QLabel *lblTitleInfo = nullptr, *lblTitleTitle = nullptr, *lblTitleIcon = nullptr;
    QLineEdit *txtTitleTitle = nullptr;
    QComboBox *imgcboTitleIcon = nullptr;
    QCheckBox *chkPreview = nullptr;
    // Open page
    QLabel *lblOpenInfo = nullptr;
    QRadioButton *optOpenYes = nullptr, *optOpenNo = nullptr;
    QLineEdit *txtOpenFile = nullptr;
    QPushButton *cmdOpenBrowse = nullptr;
    // Font page
    QLabel *lblFontInfo = nullptr, *lblFontFontName = nullptr, *lblFontSize = nullptr, *lblFontForeColor = nullptr;
    QRadioButton *optFontDefault = nullptr, *optFontForce = nullptr;
    QComboBox *cboFontFonts = nullptr, *cboFontSize = nullptr;
    QCheckBox *chkFontBold = nullptr, *chkFontItalic = nullptr, *chkFontUnderline = nullptr;
    ColourButton *cmdFontForeColor = nullptr;
    QLineEdit *txtFontSample = nullptr;
    // Fields, pictures and links pages: their texts (the kinds give the lists)
    QLabel *lblFieldsInfo = nullptr, *lblAlbumInfo = nullptr, *Label1 = nullptr;
    // Node page
    QLabel *lblNodeInfo = nullptr, *lblNodeNodes = nullptr;
    QTreeWidget *tvNodeNodes = nullptr;
    // Note page
    QLabel *lblNoteInfo = nullptr, *lblNoteNote = nullptr;
    QPlainTextEdit *txtNoteNote = nullptr;
    // Finish page
    QLabel *lblFinishInfo = nullptr;

    // --- Handlers ---
    void cboNodeKindNodes_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cboFontFonts_Click();
    void cboFontSize_Click();
    void chkFont_Click();
    void cmdFontForeColor_Click();
    void optFontDefault_Click();
    void optFontForce_Click();
    void optOpenYes_Click();
    void optOpenNo_Click();
    void cmdOpenBrowse_Click();

    // Every end of the window (Finish, Cancel, Esc, the close box) goes back
    // to the first step.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPages();
    void layOut();
    void Form_Load();
    // Shows the page and side picture of step, hiding the others.
    void showStep(int step);
    // The forward steps' work on entering a page.
    void enterTitle();
    void enterNode();
    void enterNote();
    void enterFinish();
    // The installed fonts in cboFontFonts: "Arial" chosen when there is one.
    void fillFonts();
    void enableFontStyle(bool on);
    void setSampleFont(const QFont &font);
    // The copy's item of a node, made with the items above it when needed.
    QTreeWidgetItem *copyItem(const QString &key);
    // Makes the items under a copy item the first time it is expanded.
    void buildCopy(QTreeWidgetItem *parent);
    // Selects a copy node and makes it visible.
    void selectCopy(QTreeWidgetItem *item);
    // What the finish summary reads of the pages.
    WizardSummary summary() const;
    // The item page of a kind (by kind index), nullptr for one without.
    WizardItems *itemsOf(int kind) const;

    PageHost &m_host;
    QGroupBox *m_pages[WizardPageCount] = {};
    double m_scale = 1;
    // Each kind's item page, made by the kind; they belong to their pages.
    WizardItems *m_items[WizardKindCount] = {};
};

} // namespace cairn
