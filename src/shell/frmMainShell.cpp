// The main window's own shell: load sequence, settings, layout, view modes,
// tooltips, clock, key preview and closing.
#include "shell/frmMain.h"

#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/Layout.h"
#include "shell/NoteBoxes.h"
#include "shell/PageKinds.h"
#include "shell/Settings.h"
#include "shell/frmLock.h"
#include "wizard/frmTutorial.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <exception>

namespace cairn {

namespace {

// Pairs the object name of a toolbar action with its tooltip. Both are plain Latin-1 C strings,
// which setTips turns into QStrings.
struct Tip {
    const char *key;
    const char *text;
};

// Tips for the main toolbar. Each key is looked up among the toolbar's actions, and a key that
// matches no button is skipped, so a table may name buttons a toolbar lacks.
const Tip kMainTips[] = {
    {"New", "New document"}, {"Open", "Open a document"}, {"Save", "Save the document"},
    {"Folder", "Add a new folder"}, {"Note", "Add a new note"}, {"List", "Add a new list"},
    {"Album", "Add a new album"}, {"Hyper", "Add a new hyperlink page"}, {"Wizard", "Node wizard"},
    {"Delete", "Delete the selected node"}, {"Properties", "Show properties of the selected node"},
    {"Find", "Find"}, {"FindNext", "Find next"}, {"Export", "Export as a HTML file"},
    {"Lock", "Lock the application"}, {"Help", "Help"},
};
// The text, hyperlink, list and album tables serve toolbars that ToolTips finds by object name
// among the main window's children. Each of those toolbars is updated every time, whichever page
// is shown.
const Tip kTextTips[] = {
    {"Open", "Open a text file"}, {"Properties", "Show properties window"}, {"Find", "Find"},
    {"FindNext", "Find next"}, {"Save", "Save current text in a file"},
    {"Export", "Export current text as a HTML file"},
};
const Tip kHyperTips[] = {
    {"New", "Add a new link(s) (Ins)"}, {"Delete", "Remove the selected link(s) (Del)"},
    {"Edit", "Modify the properties of the selected link"}, {"Export", "Export links as a HTML file"},
    {"Find", "Find"}, {"FindNext", "Find next"},
};
const Tip kListTips[] = {
    {"New", "Add a new list entry (Ins)"}, {"Delete", "Remove the selected list entry(ies) (Del)"},
    {"AddItem", "Modify fields"}, {"Find", "Find"}, {"FindNext", "Find next"},
};
const Tip kAlbumTips[] = {
    {"New", "Add a new image(s) (Ins)"}, {"Delete", "Remove the selected image(s) (Del)"},
    {"DeleteAll", "Remove all images"}, {"PreviewMode", "Thumbnails or list"},
    {"Find", "Find"}, {"FindNext", "Find next"}, {"Export", "Export album as a HTML file"},
};
// Toolbars of dialogs, touched only when their flag is set and the dialog exists.
const Tip kFieldsTips[] = {
    {"AddNew", "Add a new field (Ins)"}, {"Delete", "Remove the selected field (Del)"},
    {"Property", "Modify the properties of the selected field"}, {"Up", "Move the selected field up"},
    {"Down", "Move the selected field down"},
};
// frmAddNew has one button with a tooltip, on its toolbar named Toolbar1.
const Tip kFieldPropTips[] = {{"Constraint", "The constraint for the field"}};
const Tip kConstraintTips[] = {
    {"New", "Add a new constraint (Ins)"}, {"Delete", "Remove the selected constraint (Del)"},
    {"Up", "Move the selected constraint up"}, {"Down", "Move the selected constraint down"},
};
// The wizard has three toolbars, tbAlbum, tbButtons and tbHyper, and each gets its own table.
const Tip kWizardAlbumTips[] = {
    {"New", "Add a new image(s)"}, {"Delete", "Remove the selected image(s)"},
    {"Edit", "Modify the properties of the selected image"},
};
const Tip kWizardFieldTips[] = {
    {"AddNew", "Add a new field"}, {"Delete", "Remove the selected field(s)"},
    {"Property", "Modify the properties of the selected field"}, {"Up", "Move the selected field up"},
    {"Down", "Move the selected field down"},
};
const Tip kWizardHyperTips[] = {
    {"New", "Add new link(s)"}, {"Delete", "Remove the selected link(s)"},
    {"Edit", "Modify the properties of the selected link"},
};

// For each tip it sets the text, or clears it when show is false. A null toolbar does nothing,
// which covers a dialog that is not loaded and a toolbar name that is not found.
template <size_t N>
void setTips(QToolBar *toolbar, const Tip (&tips)[N], bool show)
{
    if (!toolbar)
        return;
    for (const Tip &tip : tips) {
        if (QAction *button = ToolbarButton(toolbar, QLatin1String(tip.key)))
            frmMain::SetToolTipText(button, show ? QString::fromLatin1(tip.text) : QString());
    }
}

// A loaded dialog by its form name, or nullptr (never created here).
QWidget *loadedWindow(const char *name)
{
    // The list holds hidden windows as well. When two windows share the name, the first one in the
    // list is returned.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->objectName() == QLatin1String(name))
            return w;
    }
    return nullptr;
}

QToolBar *dialogToolbar(const char *form, const char *toolbar)
{
    QWidget *w = loadedWindow(form);
    return w ? w->findChild<QToolBar *>(QLatin1String(toolbar)) : nullptr;
}

// An action's own tooltip falls back to its text when empty; a button whose
// tooltip was cleared by ToolTips must show none at all.
class ToolTipGuard : public QObject {
public:
    using QObject::QObject;
    // Swallows the ToolTip event only for a tool button whose action has a cairnTip property that
    // was set and is empty. An action that was never given a tip has an invalid property and keeps
    // Qt's fallback to its text. Every other event passes on, because the filter returns false.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            if (auto *button = qobject_cast<QToolButton *>(watched)) {
                QAction *action = button->defaultAction();
                if (action && action->property("cairnTip").isValid() &&
                    action->property("cairnTip").toString().isEmpty())
                    return true;
            }
        }
        return false;
    }
};

} // namespace

// --- Tooltips ---

QString frmMain::ToolTipText(QAction *button)
{
    // Reads the cairnTip property, not toolTip(), because Qt's toolTip() gives back the action
    // text when the tooltip is empty. A null action, or one that was never given a tip, yields an
    // empty string.
    return button ? button->property("cairnTip").toString() : QString();
}

void frmMain::SetToolTipText(QAction *button, const QString &text)
{
    // A function-local static, so the guard is created and installed on the application once, on
    // the first call. It is parented to qApp and so lives as long as the application.
    static ToolTipGuard *guard = [] {
        auto *g = new ToolTipGuard(qApp);
        qApp->installEventFilter(g);
        return g;
    }();
    Q_UNUSED(guard);
    // The property is what ToolTipGuard and ToolTipText read. Storing an empty string here is what
    // marks the button to show no tooltip at all.
    button->setProperty("cairnTip", text);
    button->setToolTip(text);
}

// The main window's five toolbars are always updated. A dialog's toolbars are updated only when
// its flag is set and the dialog is loaded. Form_Load passes every flag as false, so at start only
// the main window's toolbars are touched.
void frmMain::ToolTips(bool Show, bool Wizard, bool AddItem, bool Constraint, bool AddNew)
{
    setTips(tbMain, kMainTips, Show);
    setTips(findChild<QToolBar *>(QStringLiteral("tbText")), kTextTips, Show);
    setTips(findChild<QToolBar *>(QStringLiteral("tbHyper")), kHyperTips, Show);
    setTips(findChild<QToolBar *>(QStringLiteral("tbList")), kListTips, Show);
    setTips(findChild<QToolBar *>(QStringLiteral("tbAlbum")), kAlbumTips, Show);
    if (AddItem)
        setTips(dialogToolbar("frmAddItem", "tbButtons"), kFieldsTips, Show);
    if (AddNew)
        setTips(dialogToolbar("frmAddNew", "Toolbar1"), kFieldPropTips, Show);
    if (Constraint)
        setTips(dialogToolbar("frmConstraint", "tbButtons"), kConstraintTips, Show);
    if (Wizard) {
        setTips(dialogToolbar("frmWizard", "tbAlbum"), kWizardAlbumTips, Show);
        setTips(dialogToolbar("frmWizard", "tbButtons"), kWizardFieldTips, Show);
        setTips(dialogToolbar("frmWizard", "tbHyper"), kWizardHyperTips, Show);
    }
}

// --- Load sequence ---

void frmMain::Form_Load(const QString &commandLineDocument, const std::function<void(const QString &)> &step)
{
    // Progress text goes to the optional step callback; a null step means nothing is reported.
    auto show = [&](const char *text) {
        if (step)
            step(QLatin1String(text));
    };
    ProgramState &st = programState();
    // A std::exception thrown by any step skips all the steps after it and is reported. The window
    // keeps whatever the earlier steps set up.
    try {
        show("Make menu icons..."); // the menu commands carry their toolbar icons already
        show("Get user settings...");
        GetSettings();
        show("Positioning controls...");
        PositionControls();
        ToolTips(st.ShowTooltip, false, false, false, false);
        ApplyClock();
        m_session->ApplyAutoSave();
        m_session->UpdateLockCommands();

        // The panel is filled before the document is read, so that what the
        // reader has to say there (albums opened as lists) stays in view.
        SetPanelText(QStringLiteral("Info"), ProductName);
        // Called after the Info panel is filled, so that a message the reader puts there replaces
        // the product name and is not overwritten by it.
        m_session->OpenAtStart(commandLineDocument);

        SetNode();
        // Forced to true after the document is opened and SetNode runs, so that starting up never
        // counts as an unsaved change; SetMenus then sees the saved state.
        st.Saved = true;
        SetMenus();
        show("Done...");
    } catch (const std::exception &e) {
        ErrorDetails details;
        details.procedure = QStringLiteral("Form_Load()");
        details.module = QStringLiteral("frmMain");
        details.description = QString::fromLocal8Bit(e.what());
        // The error reporter may not be there yet during loading, so the report is skipped when it
        // is null.
        if (platform().errors)
            platform().errors->report(this, details);
    }
}

void frmMain::GetSettings()
{
    ProgramState &st = programState();
    Settings().load(st);
    // The mode is normalised before the menu is ticked. The view-mode items are indexed 1 to 3,
    // and exactly one of them ends up checked.
    st.ViewMode = NormalViewMode(st.ViewMode);
    for (int mode = 1; mode <= 3; ++mode)
        mnuViewMode[mode]->setChecked(mode == st.ViewMode);

    const QSize size = ClampWindowSize(QSize(st.WindowWidth, st.WindowHeight), false);
    resize(size);
    // A stored place whose top edge is on no screen (a screen since
    // unplugged, or a damaged value) would leave the window out of reach:
    // centre it instead.
    bool onScreen = false;
    if (st.WindowPlaced) {
        // A strip 24 pixels high, as wide as the window, along its stored top edge. Example: with
        // left at 3000 on one screen 1920 pixels wide, no screen meets the strip, so the window is
        // centred.
        const QRect topEdge(st.WindowLeft, st.WindowTop, size.width(), 24);
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (const QScreen *screen : screens)
            onScreen = onScreen || screen->availableGeometry().intersects(topEdge);
    }
    if (onScreen) {
        move(st.WindowLeft, st.WindowTop);
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Example: an available area of 1920x1040 at the origin has its centre at (959,519), so an
        // 800x600 window moves to (559,219).
        move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

void frmMain::SaveSettings()
{
    ProgramState &st = programState();
    // When the window is maximised, minimised or full screen, normalGeometry gives the restored
    // rectangle, so that is what gets stored. An invalid rectangle leaves the previous stored
    // values untouched.
    const bool normal = !isMaximized() && !isMinimized() && !isFullScreen();
    const QRect g = normal ? QRect(pos(), size()) : normalGeometry();
    if (g.isValid()) {
        st.WindowLeft = g.left();
        st.WindowTop = g.top();
        st.WindowWidth = g.width();
        st.WindowHeight = g.height();
        st.WindowPlaced = true;
    }
    // The splitter width is stored only while the tree is shown. A view mode that hides the tree
    // therefore keeps the width the user last set.
    if (!tvNodes->isHidden() && !imgSplitter->sizes().isEmpty())
        st.SplitterWidth = imgSplitter->sizes().constFirst();
    Settings().saveAtExit(st);
}

// --- Layout ---

int frmMain::headerHeight()
{
    // The header is as high as its font and the lines of the name make it,
    // whatever the name's letters; measured only when those change, a new
    // name is not laid out once more at every page shown.
    const QString &name = Label2->text();
    // An empty name counts as 0 lines, and "a\nb" counts as 2. A negative m_headerHeight forces
    // the first measurement.
    const int lines = name.isEmpty() ? 0 : int(name.count(u'\n')) + 1;
    if (lines != m_headerLines || Label2->font() != m_headerFont || m_headerHeight < 0) {
        m_headerLines = lines;
        m_headerFont = Label2->font();
        m_headerHeight = Label2->sizeHint().height();
    }
    return m_headerHeight;
}

void frmMain::PositionControls()
{
    // m_positioning blocks re-entry. The geometry calls below can resize m_pageColumn, and
    // eventFilter answers that resize by calling PositionControls again; with the flag set, that
    // nested call returns at once.
    if (!m_pageColumn || !m_pages || m_positioning)
        return;
    m_positioning = true;
    ProgramState &st = programState();
    LayoutInput in;
    in.width = imgSplitter->width();
    in.height = imgSplitter->height();
    in.viewMode = st.ViewMode;
    in.splitter = st.SplitterWidth;
    in.headerHeight = headerHeight();
    // The note box is laid out at a fixed height of 100.
    in.noteBoxHeight = 100;
    in.preview = m_shownKind && m_shownKind->showsNotePreview();
    const LayoutResult r = ComputeLayout(in);

    tvNodes->setVisible(r.treeVisible);
    // The stored width stays as the user left it; a window too small for it
    // only shows less of it.
    if (r.treeVisible && in.width >= MinTreeWidth + SplitterBarWidth + MinPageWidth)
        imgSplitter->setSizes({r.splitter, in.width - r.splitter - SplitterBarWidth});
    // The column's own width is what the splitter gave it.
    const int w = m_pageColumn->width();
    Label2->setGeometry(0, r.header.top(), w, r.header.height());
    picPage->setGeometry(0, r.page.top(), w, r.page.height());
    picContainer->setVisible(r.noteBoxVisible);
    // The note text and the shown page's preview share the area, measured
    // from its own left edge.
    const NoteAreaParts parts = SplitNoteArea(QRect(0, 0, w, r.noteBox.height()), in.preview);
    // A hidden note box keeps its last geometry and is laid out again only when it is shown.
    if (r.noteBoxVisible) {
        picContainer->setGeometry(0, r.noteBox.top(), w, r.noteBox.height());
        m_noteBoxes->view()->setGeometry(parts.text);
    }
    // Only the shown kind's preview is visible, and only when previews are on and the note box is
    // visible. Every other kind's preview is hidden, and its geometry is left alone.
    for (PageKind *kind : m_pages->all()) {
        if (QWidget *preview = kind->notePreview()) {
            const bool shown = kind == m_shownKind && in.preview && r.noteBoxVisible;
            if (shown)
                preview->setGeometry(parts.preview);
            preview->setVisible(shown);
        }
    }
    m_positioning = false;
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The window is resized only when the clamped size differs from the current one.
    const QSize wanted = ClampWindowSize(size(), isMinimized());
    if (wanted != size())
        resize(wanted);
    PositionControls();
}

void frmMain::mnuViewMode_Click(int mode)
{
    ProgramState &st = programState();
    // The mode is normalised in the same way as in GetSettings, so a mode outside the menu still
    // leaves exactly one item ticked.
    st.ViewMode = NormalViewMode(mode);
    for (int m = 1; m <= 3; ++m)
        mnuViewMode[m]->setChecked(m == st.ViewMode);
    PositionControls();
}

// --- Clock ---

void frmMain::ApplyClock()
{
    if (programState().ShowTime) {
        // The time is written right away, so the panel is not blank until the timer first fires.
        // Turning the clock off stops the timer and clears the panel.
        SetPanelText(QStringLiteral("Time"), ClockText());
        tmrTime->start();
    } else {
        tmrTime->stop();
        SetPanelText(QStringLiteral("Time"), QString());
    }
}

// --- Keys ---

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A resize of the page column lays the page out again. A key release is passed to Form_KeyUp
    // only if it is not auto-repeat and belongs to this window. It must also come from the focus
    // widget, or from the window itself when nothing has focus, so each release is handled once.
    if (watched == m_pageColumn && event->type() == QEvent::Resize) {
        PositionControls();
    } else if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // Seen once, at the widget that has the focus in this window.
        if (!key->isAutoRepeat() && w->window() == this &&
            (w == QApplication::focusWidget() || (!QApplication::focusWidget() && w == this)))
            Form_KeyUp(key->key(), key->modifiers());
    }
    // The base result is returned, so events are only observed here and never consumed.
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::PageHasKeyFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    // The focus must be a visible widget inside picPage, and it must not be a line edit, text
    // edit, plain text edit, spin box or editable combo box. That way Insert and Delete keep their
    // usual meaning while the user types.
    if (!focus || !picPage->isAncestorOf(focus) || !focus->isVisible())
        return false;
    // Typing in a note, an in-place editor or any other text box is not a page command.
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus) ||
        qobject_cast<QPlainTextEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus))
        return false;
    if (auto *combo = qobject_cast<QComboBox *>(focus); combo && combo->isEditable())
        return false;
    return true;
}

void frmMain::Form_KeyUp(int KeyCode, Qt::KeyboardModifiers Shift)
{
    // Shift alone is allowed. Ctrl or Alt in any combination drops the key, and only Insert and
    // Delete go on.
    if (Shift & (Qt::ControlModifier | Qt::AltModifier))
        return;
    if (KeyCode != Qt::Key_Insert && KeyCode != Qt::Key_Delete)
        return;
    if (!PageHasKeyFocus())
        return;
    PageKind *page = m_shownKind;
    // m_shownKind is null when no page kind is shown, and then the key does nothing.
    if (!page)
        return;
    if (KeyCode == Qt::Key_Insert)
        page->insertKey();
    else
        page->deleteKey();
}

// --- Exit ---

void frmMain::closeEvent(QCloseEvent *event)
{
    // Cancelled keeps the window open and saves no settings. NotSaved also keeps it open but still
    // writes the settings and the lock state. GoOn writes them and then closes the other windows.
    switch (m_session->askSaveChanges()) {
    case DocumentSession::SaveAnswer::Cancelled:
        event->ignore();
        return;
    case DocumentSession::SaveAnswer::NotSaved:
        // The save was cancelled or failed: keep the window, but keep the
        // settings of this session too.
        SaveSettings();
        m_session->WriteLockState();
        event->ignore();
        return;
    case DocumentSession::SaveAnswer::GoOn:
        break;
    }
    SaveSettings();
    m_session->WriteLockState();
    tmrTime->stop();
    // The list is copied before the loop, because closing windows can change the set of top-level
    // widgets.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w == this)
            continue;
        // Lock windows are dismissed, not closed. Any other window is closed if it is visible,
        // hidden by the lock, or a tutorial window. Other hidden windows are left as they are.
        if (auto *lock = qobject_cast<frmLock *>(w))
            lock->Dismiss();
        else if (!w->isHidden() || m_session->HiddenByLock(w) || qobject_cast<frmTutorial *>(w))
            w->close();
    }
    event->accept();
}

} // namespace cairn
