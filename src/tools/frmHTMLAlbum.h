#pragma once
// "HTML Properties" of an album, on two tabs: the page title, the pictures
// per table row and the titles' font ("General"), and whether thumbnails
// and large pictures are made as JPEG files and at which quality
// ("Advanced"). OK asks for the page file, makes the pictures' files and
// writes the page.

#include "tools/AlbumExport.h"
#include "tools/HtmlExportDialog.h"

class QTabWidget;
class QToolButton;

namespace cairn {

// A small pair of arrows beside a box; each click is the box's own rule.
class UpDownArrows : public QWidget {
    Q_OBJECT

public:
    explicit UpDownArrows(const QString &name, QWidget *parent);
    QToolButton *up = nullptr;
    QToolButton *down = nullptr;
};

class frmHTMLAlbum : public HtmlExportDialog {
    Q_OBJECT

public:
    frmHTMLAlbum(PageHost &host, AlbumExportSource album);

    QTabWidget *tabOption = nullptr;
    QWidget *fraGeneral = nullptr;
    QWidget *fraAdvanced = nullptr;
    QLineEdit *txtCol = nullptr;
    UpDownArrows *UpDown = nullptr;
    QCheckBox *chkThumb = nullptr;
    QLineEdit *txtThumbComp = nullptr;
    UpDownArrows *upThumb = nullptr;
    QCheckBox *chkImage = nullptr;
    QLineEdit *txtImageComp = nullptr;
    UpDownArrows *upImage = nullptr;
    QLabel *lblHint = nullptr;
    QLabel *imgHint = nullptr;

    // The controls' state, for the page writer.
    AlbumExportChoice choice(const QString &path) const;

    void chkThumb_Click();
    void chkImage_Click();
    void cmdOK_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AlbumExportSource m_album;
};

} // namespace cairn
