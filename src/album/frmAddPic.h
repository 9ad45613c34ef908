#pragma once
// "Add Image": picks one or several picture files, previews one, gives it a
// title and adds it to the selected album, or writes the pictures into a
// list of pictures (the node wizard's): a new row, or the row being edited.
// Several files for an album go to the batch loader.

#include "album/AddPicture.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cairn {

class PageHost;
class PictureList;

// Where the dialog's pictures go: the selected album, new rows of a list,
// or a list's row being edited.
enum class PicTarget { SelectedAlbum, NewRow, EditRow };

class frmAddPic final : public QDialog {
    Q_OBJECT

public:
    // list is the list a NewRow or EditRow target writes (nullptr for the
    // album); editIndex the edited row, from 1.
    frmAddPic(PageHost &host, QWidget *parent, PictureList *list, PicTarget target, long editIndex = 0);

    const AddPicState &state() const { return m_state; }
    // Clears the preview and draws the picture fitted in it; false when it
    // is not drawn. An unreadable file shows "Cannot load the image file."
    // itself; any other failure is left in *failure for the caller.
    bool LoadPic(const QString &path, PictureFailure *failure = nullptr);
    // Where the preview is drawn in picPreview, pixels (empty when none).
    QRect previewRect() const { return m_drawn; }

    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtPath = nullptr;
    QLineEdit *txtTitle = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QCheckBox *chkThumb = nullptr;
    QGroupBox *Frame2 = nullptr;
    QWidget *picPreview = nullptr;
    QLabel *lblLoad = nullptr;
    QLabel *lblError = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdBrowse_Click();
    void chkThumb_Click();
    void txtPath_Change(const QString &text);
    void txtPath_Validate();
    void cmdOK_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class PreviewBox;
    void build();
    void clearPreview();
    // LoadPic with lblLoad shown meanwhile and a failure's reason shown.
    bool preview(const QString &path);
    void showError(const QString &text);
    void addToAlbum();

    PageHost &m_host;
    PictureList *m_list;
    PicTarget m_target;
    long m_editIndex;
    AddPicState m_state;
    QImage m_picture;
    QRect m_drawn;
};

} // namespace cairn
