#include "album/PictureList.h"

namespace cairn {

bool WritePictures(PictureList &list, bool edit, const QList<AlbumPicture> &pictures, bool severalFiles)
{
    if (pictures.isEmpty())
        return false;
    int at = list.count();
    if (edit) {
        const int edited = list.current();
        // An edit without a row to edit would add instead: nothing is written.
        if (edited < 0 || edited >= list.count())
            return false;
        list.remove(edited);
        at = severalFiles ? list.count() : edited;
    }
    list.insert(at, pictures);
    list.selectOnly(at + int(pictures.size()) - 1);
    return true;
}

} // namespace cairn
