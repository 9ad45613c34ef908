#pragma once
// A list of links for the link dialog to write into, as the node wizard
// keeps them, recording which row was selected last.

#include "notelink/LinkDialogState.h"

#include <QStringList>

namespace cairn::test {

class FakeLinkList final : public LinkList {
public:
    QList<LinkRow> rows;
    int selected = -1;
    int current() const override { return selected; }
    int count() const override { return int(rows.size()); }
    LinkRow row(int index) const override { return rows.value(index); }
    void remove(int index) override { rows.removeAt(index); }
    void insert(int at, const QList<LinkRow> &added) override
    {
        for (int i = 0; i < added.size(); ++i)
            rows.insert(at + i, added[i]);
    }
    void selectOnly(int index) override { selected = index; }
};

inline QStringList Titles(const QList<LinkRow> &rows)
{
    QStringList t;
    for (const LinkRow &r : rows)
        t << r.title;
    return t;
}

} // namespace cairn::test
