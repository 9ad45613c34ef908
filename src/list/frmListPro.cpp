#include "list/frmListPro.h"

#include "pages/PageHost.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace cairn {

frmListPro::frmListPro(PageHost &host, const QString &key)
    : frmNodePro(host, key, QStringLiteral("List"), QStringLiteral("List &Properties"), Layout::Placed)
{
    setObjectName(QStringLiteral("frmListPro"));
    setWindowTitle(QStringLiteral("List Properties"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Placed by fixed positions, in twips.
    auto place = [](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
    };
    // The frame's controls start under its title, as a layout in the frame
    // would put them: where the style's title needs more room than the
    // fixed positions leave, they move down, and frame and dialog grow by
    // as much.
    const int labelTop = 240;
    const int underTitle =
        fraStyle->contentsRect().top() + fraStyle->style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, fraStyle);
    const int down = std::max(0, underTitle * TwipsPerPixel - labelTop);
    place(fraStyle, 45, 60, 3855, 2490 + down);
    place(lblLabel, 240, labelTop + down, 1335, 255);
    place(txtLabel, 240, 480 + down, 3375, 330);
    place(lblNote, 240, 870 + down, 855, 255);
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(txtNote, 240, 1110 + down, 3375, 1215);
    place(cmdOK, 4080, 225, 1215, 330);
    place(cmdCancel, 4080, 630, 1215, 330);
    cmdHelp->hide();

    setFixedSize(5385 / TwipsPerPixel, (2625 + down) / TwipsPerPixel);
    setTabOrder(txtLabel, txtNote);
    setTabOrder(txtNote, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtLabel->setFocus();
    if (const QScreen *screen = host.DialogParent()->screen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace cairn
