#pragma once
// A list of pictures the picture dialog writes into (the node wizard's), and
// the writer that puts the dialog's pictures into it.

#include "tree/Document.h"

#include <QList>

namespace cairn {

// Rows are 0-based here; a row is a picture's title and path.
class PictureList {
public:
    virtual ~PictureList() = default;
    virtual int count() const = 0;
    virtual AlbumPicture row(int index) const = 0;
    // The row the user works on (-1 when none).
    virtual int current() const = 0;
    virtual void remove(int index) = 0;
    // Inserts the rows before row `at` (count() appends).
    virtual void insert(int at, const QList<AlbumPicture> &rows) = 0;
    // Deselects every row, then selects the row and scrolls it into view.
    virtual void selectOnly(int index) = 0;
};

// Writes the dialog's pictures. Adding appends them. Editing replaces the
// current row by one picture in its place, or removes it and appends the
// pictures when several files were chosen; with no current row nothing
// changes. The written row (the last one of several) is the selected one.
// False when nothing was written.
bool WritePictures(PictureList &list, bool edit, const QList<AlbumPicture> &pictures, bool severalFiles);

} // namespace cairn
