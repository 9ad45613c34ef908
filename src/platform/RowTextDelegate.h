#pragma once
// An item delegate for rows of one line of text, which looks as the style
// draws a row and draws the text from a layout it keeps. The style lays out
// and shapes a row's text afresh for each of its parts at every painting,
// which a tree repainted at every key pays for row after row.
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

#include <memory>

class QTextLayout;

namespace cairn {

class RowTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~RowTextDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Laid out once a text, font and width; forgotten all at once when
    // there are more than a few screens of them.
    const QTextLayout &layoutFor(const QStyleOptionViewItem &option, int width) const;
    mutable QHash<QString, std::shared_ptr<QTextLayout>> m_layouts;
    mutable QFont m_font;
    mutable QString m_fontKey;
};

} // namespace cairn
