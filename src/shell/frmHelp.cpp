/*
 * Shows help topics from the program's resources in one shared window tracked by g_help. Open
 * makes or reuses that window, owned by the active modal dialog if there is one, and points it at
 * the page TopicFor picks; HelpWindowService routes the platform's help requests to Open. HelpKey,
 * installed once on the application, turns an unmodified F1 in any window but frmMain into a help
 * request for that widget.
 */
#include "shell/frmHelp.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Q_INIT_RESOURCE has to be used outside any namespace, hence this wrapper at file scope.
static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace cairn {

namespace {

// The QPointer turns null once the window is deleted on close, so Open then builds a new one.
QPointer<frmHelp> g_help;

class HelpWindowService final : public HelpService {
public:
    void show(QWidget *, int contextId) override { frmHelp::Open(contextId); }
};

// F1 in any window but the main one (whose Help > Contents carries F1)
// opens the help at that window's context.
class HelpKey : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (w->window()->objectName() == QLatin1String("frmMain"))
            return false;
        ShowHelpFor(w);
        // Returning true consumes the key, so no widget also acts on that F1.
        return true;
    }
};

} // namespace

frmHelp::frmHelp(QWidget *parent) : QWidget(parent, Qt::Window)
{
    initHelpResources();
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(ProductName + QStringLiteral(" Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    cmdContents = new QPushButton(QStringLiteral("&Contents"), this);
    cmdBack = new QPushButton(QStringLiteral("&Back"), this);
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    row->addWidget(cmdContents);
    row->addWidget(cmdBack);
    row->addStretch();
    row->addWidget(cmdClose);
    txtTopic = new QTextBrowser(this);
    // Links inside a topic open in the browser itself, which builds the history Back uses;
    // external links are not opened.
    txtTopic->setOpenLinks(true);
    txtTopic->setOpenExternalLinks(false);
    layout->addLayout(row);
    layout->addWidget(txtTopic, 1);
    cmdBack->setEnabled(false);
    connect(cmdContents, &QPushButton::clicked, this, [this] { ShowTopic(0); });
    connect(cmdBack, &QPushButton::clicked, txtTopic, &QTextBrowser::backward);
    connect(txtTopic, &QTextBrowser::backwardAvailable, cmdBack, &QWidget::setEnabled);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 440);
}

QString frmHelp::TopicFor(int contextId)
{
    initHelpResources();
    // Context 12 gives :/help/topic12.html when that resource exists; 0, a negative number or a
    // missing page gives the index.
    const QString topic = QStringLiteral(":/help/topic%1.html").arg(contextId);
    if (contextId > 0 && QFile::exists(topic))
        return topic;
    return QStringLiteral(":/help/index.html");
}

void frmHelp::ShowTopic(int contextId)
{
    // Prefixing qrc turns the resource path into a qrc:/help/... URL the browser can load.
    txtTopic->setSource(QUrl(QStringLiteral("qrc") + TopicFor(contextId)));
}

frmHelp *frmHelp::Current() { return g_help; }

frmHelp *frmHelp::Open(int contextId)
{
    // A modal dialog blocks every window but its own children, so the help
    // window opened from one belongs to it.
    QWidget *owner = QApplication::activeModalWidget();
    // A window whose owner is not the current modal dialog is closed and forgotten; the close only
    // schedules its deletion, so the pointer is cleared here at once.
    if (g_help && g_help->parentWidget() != owner) {
        g_help->close();
        g_help = nullptr;
    }
    if (!g_help) {
        g_help = new frmHelp(owner);
        // Over the window it was asked from, or in the middle of the screen.
        QWidget *over = owner ? owner : QApplication::activeWindow();
        QRect area = over ? over->frameGeometry() : QRect();
        if (area.isEmpty()) {
            if (QScreen *screen = QGuiApplication::primaryScreen())
                area = screen->availableGeometry();
        }
        // Moves the window's own centre onto the centre of the chosen area.
        if (!area.isEmpty())
            g_help->move(area.center() - g_help->rect().center());
    }
    g_help->ShowTopic(contextId);
    g_help->show();
    g_help->raise();
    g_help->activateWindow();
    return g_help;
}

void InstallHelpKey()
{
    // The static local runs its initializer once, so repeated calls never install a second filter.
    static HelpKey *filter = [] {
        auto *f = new HelpKey(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filter);
}

void InstallHelp()
{
    platform().help = std::make_shared<HelpWindowService>();
    InstallHelpKey();
}

} // namespace cairn
