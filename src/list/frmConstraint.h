#pragma once
// "Constraint": the allowed strings of one text field, added, removed and
// reordered; and "Add Constraint", which asks for one new string.

#include <QDialog>

class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;

namespace cairn {

class PageHost;

class frmConstraint final : public QDialog {
    Q_OBJECT

public:
    frmConstraint(PageHost *host, QWidget *parent);

    // Lists the allowed strings of a definition (empty: none).
    void Form_Load(const QString &tag);
    // The strings stored by the last closing, joined by pilcrows.
    const QString &result() const { return m_result; }
    QStringList strings() const;

    QListWidget *lstStrings = nullptr;
    QToolBar *tbButtons = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    void SetButtons();
    void tbButtons_ButtonClick(QAction *button);
    // Appends a string and selects it.
    void addString(const QString &text);

    // Every way of closing (OK, Cancel, Esc, the close box) stores the list
    // and hides the window.
    void done(int result) override;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void deleteSelected();
    void moveSelected(int by);
    QAction *button(const char *key) const;

    PageHost *m_host;
    QString m_result;
};

class frmEnterString final : public QDialog {
    Q_OBJECT

public:
    explicit frmEnterString(frmConstraint &editor);

    QLineEdit *txtString = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdOK_Click();

private:
    frmConstraint &m_editor;
};

} // namespace cairn
