/*
 * Fills the shared FontNames list while showing progress. The dialog's timer fires once, 100 ms
 * after construction, then reads all names from fontSource. It copies them one by one, updating
 * the progress bar and the remaining-time text from FontReadEstimate and clock. At the end it
 * accepts itself. FillFontList later fills a combo box from those names.
 */
#include "pages/frmReadFont.h"

#include "pages/FontList.h"
#include "pages/ProgramState.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace cairn {

void FillFontList(QComboBox *fonts)
{
    fonts->addItems(ListedFontNames(programState().FontNames));
    // findText gives -1 when Arial is missing, and index -1 leaves no name chosen.
    fonts->setCurrentIndex(fonts->findText(QStringLiteral("Arial"), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

std::function<QStringList()> frmReadFont::fontSource = ScreenFontFamilies;
// Milliseconds since the epoch as seconds, with fractions kept.
std::function<double()> frmReadFont::clock = [] { return QDateTime::currentMSecsSinceEpoch() / 1000.0; };

frmReadFont::frmReadFont(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReadFont"));
    setWindowTitle(QStringLiteral("Please wait..."));
    // No Cancel: the reading cannot be stopped, so the window has no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    lblInfo = new QLabel(QStringLiteral("Reading system fonts..."), this);
    lblRemain = new QLabel(QStringLiteral("Remaining: One moment please..."), this);
    lblRemain->setObjectName(QStringLiteral("lblRemain"));
    pbRead = new QProgressBar(this);
    pbRead->setObjectName(QStringLiteral("pbRead"));
    pbRead->setMinimumWidth(300);
    layout->addWidget(lblInfo);
    layout->addWidget(lblRemain);
    layout->addWidget(pbRead);
    // The busy pointer is held until the reading ends; it is reset just before accept.
    m_busy.emplace(this);
    tmrReadFont.setInterval(100);
    connect(&tmrReadFont, &QTimer::timeout, this, &frmReadFont::tmrReadFont_Timer);
    tmrReadFont.start();
}

void frmReadFont::tmrReadFont_Timer()
{
    // Stopped first so the processEvents calls in the loop cannot deliver the timeout again and
    // start a second reading.
    tmrReadFont.stop();
    const QStringList fonts = fontSource();
    const int count = int(fonts.size());
    QStringList &names = programState().FontNames;
    // Index 0 stays empty and names fill 1 to count; with 3 fonts the list has 4 entries.
    names = QStringList(count + 1);
    pbRead->setMaximum(count);
    FontReadEstimate estimate(count, clock());
    for (int i = 1; i <= count; ++i) {
        QApplication::processEvents();
        names[i] = fonts.at(i - 1);
        const QString remaining = estimate.after(i, clock());
        // An empty estimate keeps the previous text; repaint shows a new one at once, while the
        // loop still runs.
        if (!remaining.isEmpty()) {
            lblRemain->setText(remaining);
            lblRemain->repaint();
        }
        pbRead->setValue(i);
    }
    m_busy.reset();
    accept();
}

// Escape would leave FontNames half filled.
void frmReadFont::reject() {}

} // namespace cairn
