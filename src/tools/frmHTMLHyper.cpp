/*
 * Builds the hyperlink page's export dialog: five colour buttons, each with a label, added to the
 * shared HTML export dialog. The buttons start from a default HyperExportChoice. choice() combines
 * the common fields with the five colours. OK writes the page for the chosen path under a busy
 * pointer and then accepts, even when no path was chosen.
 */
#include "tools/frmHTMLHyper.h"

#include "pages/ColourButton.h"
#include "pages/FontList.h"
#include "pages/ProgramState.h"
#include "platform/BusyPointer.h"
#include "tools/HtmlWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cairn {

frmHTMLHyper::frmHTMLHyper(PageHost &host, QList<LinkRow> links)
    : HtmlExportDialog(host, QStringLiteral("frmHTMLHyper"), 70, QStringLiteral("Use &default font style."),
                       QStringLiteral("Font &Name:")),
      m_links(std::move(links))
{
    // A default-constructed choice supplies the starting colours, so the buttons open with the
    // writer's own defaults.
    const HyperExportChoice start;
    cmdHyper = addColour(QStringLiteral("cmdHyper"), lblHyper, QStringLiteral("Hyperlink color:"), start.link);
    cmdVisited = addColour(QStringLiteral("cmdVisited"), lblVisited, QStringLiteral("Visited hyperlink color:"), start.visited);
    cmdActive = addColour(QStringLiteral("cmdActive"), lblActive, QStringLiteral("Active hyperlink color:"), start.active);
    cmdMouse = addColour(QStringLiteral("cmdMouse"), lblMouse, QStringLiteral("Mouse over hyperlink color:"), start.hover);
    cmdBG = addColour(QStringLiteral("cmdBG"), lblBG, QStringLiteral("Background color:"), start.background);
    finish({lblFontName, lblSize, cboFonts, cboSize, chkBold, chkItalic, cmdHyper, cmdVisited, cmdActive, cmdMouse,
            cmdBG, lblHyper, lblVisited, lblActive, lblMouse, lblBG});

    // Until the font names are known no size is chosen either.
    if (FontNamesKnown(programState().FontNames)) {
        fillFonts();
        // Ten points is chosen only together with the font list; without known names the size list
        // is left as it was.
        cboSize->setCurrentIndex(TenPointSize);
    }

    connect(cmdOK, &QPushButton::clicked, this, &frmHTMLHyper::cmdOK_Click);
}

HyperExportChoice frmHTMLHyper::choice(const QString &path) const
{
    HyperExportChoice c;
    // Assigning through the ExportChoice base fills the shared fields before the colours are
    // added.
    static_cast<ExportChoice &>(c) = commonChoice(path);
    c.link = cmdHyper->colour();
    c.visited = cmdVisited->colour();
    c.active = cmdActive->colour();
    c.hover = cmdMouse->colour();
    c.background = cmdBG->colour();
    return c;
}

void frmHTMLHyper::optForce_Click()
{
    enableStyle(true);
    readFontsWhenEmpty();
}

void frmHTMLHyper::cmdOK_Click()
{
    // The dialog stays, with the busy pointer, while the page is written
    // and the writer asks whether to show it.
    const BusyPointer busy(this);
    const QString path = askPagePath();
    if (!path.isEmpty())
        htmlSave(m_host, HyperExportOptions(choice(path)), m_links);
    // Reached whether or not a path was chosen, so a cancelled file dialog also closes this one.
    accept();
}

} // namespace cairn
