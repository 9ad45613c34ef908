/*
 * Builds the about box and the support window, each a dialog of labels and one button. In the
 * about box a 50 ms timer calls tmrScroll_Timer, which steps the ScrollingText child by one pixel;
 * the child keeps the offset and repaints every line from it. The support window lays out fixed
 * help text and a line with the program and Qt versions.
 */
#include "shell/frmAbout.h"

#include "platform/Platform.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cairn {

// A fixed text drawn one pixel higher at every step, starting again below
// the box once it has gone out at the top.
class ScrollingText : public QWidget {
public:
    explicit ScrollingText(QWidget *parent) : QWidget(parent)
    {
        // The fixed height of 110 keeps the cycle length in step() above zero, whatever the text.
        setFixedHeight(110);
        setAutoFillBackground(true);
        // Auto-fill with a white Window colour gives the scroller a plain white box behind the
        // drawn text.
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
        m_lines = {
            QStringLiteral("Tamrick Cairnholder"),
            QString(),
            QStringLiteral("Keep your notes, lists, pictures"),
            QStringLiteral("and links in one document,"),
            QStringLiteral("as a tree of nodes."),
            QString(),
            QStringLiteral("Folders, notes, lists, albums"),
            QStringLiteral("and hyperlink pages,"),
            QStringLiteral("HTML export, a node wizard"),
            QStringLiteral("and an application lock."),
            QString(),
            QStringLiteral("Thank you for using Cairnholder."),
        };
    }
    // Pixels scrolled since the text last started again at the bottom; ScrollOffset reports it.
    int offset() const { return m_offset; }
    void step()
    {
        // One cycle lasts until the last line has left the top: with the 12 lines at, say, 15 px
        // spacing, 110 + 180 = 290 steps, about 14.5 s at 50 ms, then the offset is 0 again.
        const int total = height() + textHeight();
        m_offset = (m_offset + 1) % total;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int lineHeight = fontMetrics().lineSpacing();
        // At offset 0 the first line starts at the bottom edge, just out of sight, and each later
        // line sits one line spacing below the one before; empty entries leave blank lines.
        int y = height() - m_offset;
        for (const QString &line : m_lines) {
            p.drawText(QRect(0, y, width(), lineHeight), Qt::AlignHCenter, line);
            y += lineHeight;
        }
    }

private:
    int textHeight() const { return int(m_lines.size()) * fontMetrics().lineSpacing(); }
    QStringList m_lines;
    int m_offset = 0;
};

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + ProductName);
    auto *layout = new QVBoxLayout(this);
    lblProduct = new QLabel(ProductName, this);
    QFont big = lblProduct->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblProduct->setFont(big);
    lblProduct->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(QStringLiteral("Version ") + QStringLiteral(CAIRN_VERSION), this);
    lblVersion->setAlignment(Qt::AlignCenter);
    picScroll = new ScrollingText(this);
    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    layout->addWidget(lblProduct);
    layout->addWidget(lblVersion);
    layout->addWidget(picScroll);
    layout->addWidget(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // The timer is the dialog's child, so it is deleted with the dialog; it runs from
    // construction, not from showing.
    tmrScroll = new QTimer(this);
    tmrScroll->setInterval(50);
    connect(tmrScroll, &QTimer::timeout, this, &frmAbout::tmrScroll_Timer);
    tmrScroll->start();
    resize(340, sizeHint().height());
}

int frmAbout::ScrollOffset() const { return picScroll->offset(); }

// Each timeout advances the scroller one pixel and schedules its repaint.
void frmAbout::tmrScroll_Timer() { picScroll->step(); }

frmSupport::frmSupport(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSupport"));
    setWindowTitle(QStringLiteral("Support"));
    auto *layout = new QVBoxLayout(this);
    lblText = new QLabel(this);
    lblText->setWordWrap(true);
    // Rich text: &gt; stands for >, and word wrap lets the paragraphs fit the 380-pixel width.
    lblText->setText(QStringLiteral(
        "<p><b>Where to find help</b></p>"
        "<p>Help &gt; Contents (F1) opens the help topics. In any dialog, F1 or its Help button "
        "opens the topic of that dialog.</p>"
        "<p>Help &gt; Beginner's Tutorial walks you through the program in five minutes.</p>"));
    lblVersions = new QLabel(this);
    lblVersions->setObjectName(QStringLiteral("lblVersions"));
    // qVersion gives the Qt version the program runs with, which can differ from the one it was
    // built against.
    lblVersions->setText(QStringLiteral("%1 version %2\nQt version %3")
                             .arg(ProductName, QStringLiteral(CAIRN_VERSION), QString::fromLatin1(qVersion())));
    auto *buttons = new QDialogButtonBox(this);
    // RejectRole plus the reject connection make Close and Esc end the dialog the same way.
    cmdClose = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    layout->addWidget(lblText);
    layout->addWidget(lblVersions);
    layout->addWidget(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(380, sizeHint().height());
}

} // namespace cairn
