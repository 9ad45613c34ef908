#pragma once
// "HTML Properties" of a hyperlink page: the page title, and the browser's
// own link colours or a font, size, bold, italic and the colours of links,
// visited, active and hovered links and the background chosen here. OK asks
// for the page file and writes the page; either way the dialog closes.

#include "tools/HtmlExportDialog.h"
#include "tools/HtmlExportOptions.h"

namespace cairn {

class frmHTMLHyper : public HtmlExportDialog {
    Q_OBJECT

public:
    // links: the selected page's rows, in order.
    frmHTMLHyper(PageHost &host, QList<LinkRow> links);

    QLabel *lblHyper = nullptr;
    ColourButton *cmdHyper = nullptr;
    QLabel *lblVisited = nullptr;
    ColourButton *cmdVisited = nullptr;
    QLabel *lblActive = nullptr;
    ColourButton *cmdActive = nullptr;
    QLabel *lblMouse = nullptr;
    ColourButton *cmdMouse = nullptr;
    QLabel *lblBG = nullptr;
    ColourButton *cmdBG = nullptr;

    HyperExportChoice choice(const QString &path) const;

    // The style controls are enabled before the font names are read.
    void optForce_Click() override;
    void cmdOK_Click();

private:
    QList<LinkRow> m_links;
};

} // namespace cairn
