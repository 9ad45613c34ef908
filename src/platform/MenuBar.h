#pragma once
// A menu bar that repaints only the item whose menu was enabled or disabled.
// Qt's own lays out and repaints the whole bar on any change of one of its
// menus; a page that greys its menu as another page is shown changes
// nothing else.

#include <QHash>
#include <QMenuBar>

namespace cairn {

class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget *parent = nullptr) : QMenuBar(parent) {}

protected:
    void actionEvent(QActionEvent *event) override;

private:
    // What the bar's layout of an item depends on.
    struct Look {
        QString text;
        qint64 icon = 0;
        QFont font;
        bool visible = false;
        bool separator = false;
        bool operator==(const Look &o) const;
    };
    static Look lookOf(const QAction *action);
    QHash<const QAction *, Look> m_looks;
};

} // namespace cairn
