/*
 * Keeps pictures in a plain list whose selected row changes only through selectOnly, so a test
 * sets rows and selection directly and reads back what the picture dialog inserted or removed.
 */
#pragma once
// A list of pictures as the node wizard keeps them, with its selected row.

#include "album/PictureList.h"

namespace cairn::test {

class FakePictureList final : public PictureList {
public:
    QList<AlbumPicture> rows;
    int selected = -1;
    int current() const override { return selected; }
    int count() const override { return int(rows.size()); }
    AlbumPicture row(int index) const override { return rows.value(index); }
    void remove(int index) override { rows.removeAt(index); }
    void insert(int at, const QList<AlbumPicture> &added) override
    {
        // Each added row goes in at at+i, so the batch keeps its order: [x, y] inserted at 3 puts
        // x at 3 and y at 4.
        for (int i = 0; i < added.size(); ++i)
            rows.insert(at + i, added[i]);
    }
    void selectOnly(int index) override { selected = index; }
};

inline QStringList Titles(const QList<AlbumPicture> &rows)
{
    QStringList t;
    for (const AlbumPicture &r : rows)
        t << r.title;
    return t;
}

} // namespace cairn::test
