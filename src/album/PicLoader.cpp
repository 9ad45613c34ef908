/*
 * Runs one picture job against one album, found by key, and checks before each picture that the
 * album is still there. run makes sure the album is loaded, calling loadAlbum once if needed, then
 * hands off to listRows, convert or thumbnails. Every loop calls next before each picture: it runs
 * the beforePicture seam, then alive compares the store's generation with the one taken at
 * construction and looks for the album in the store and for its tree node. Pictures go to the
 * store through append. setTag rewrites the node's page and low fields. thumbnails hands over to
 * toListMode once free memory drops below LowMemoryPercent.
 */
#include "album/PicLoader.h"

#include "album/mdlMemory.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

namespace cairn {

namespace {
// Free memory, in percent, below which thumbnails switch to list mode and convert stops making
// thumbnails; the message texts below state the same 5%.
constexpr int LowMemoryPercent = 5;
}

QString ProgressText(int value, int maximum, int freePercent)
{
    return QStringLiteral("Loading picture %1/%2 -- %3% Memory remains.").arg(value).arg(maximum).arg(freePercent);
}

// The generation is taken once here, so a document closed or replaced after construction makes
// alive false for the rest of the job.
PicLoader::PicLoader(PicLoadTarget &target, const QString &albumKey)
    : m_target(target), m_key(albumKey), m_generation(target.store().generation())
{
}

bool PicLoader::alive() const
{
    // All three checks must hold: the same store generation, the album still in the store, and its
    // node still in the tree.
    return m_target.store().generation() == m_generation && m_target.store().contains(m_key)
           && m_target.nodes().find(m_key);
}

bool PicLoader::next()
{
    // The seam runs before the check because the pending events it handles may delete the album or
    // replace the document.
    if (m_seams.beforePicture)
        m_seams.beforePicture();
    return alive();
}

QString PicLoader::title(const PicJob &job, int i) const
{
    // Paths entry 0 is never loaded, so picture i takes titles[i - 1]; for example, i = 1 takes
    // titles[0], and an i beyond the titles takes the file name of paths[i].
    if (i - 1 < job.titles.size())
        return job.titles.at(i - 1);
    return FileNameOf(job.paths.at(i));
}

void PicLoader::append(const AlbumPicture &picture)
{
    m_target.store().appendPicture(m_key, picture, m_target.imageCounter());
}

void PicLoader::setTag(int page, bool low)
{
    // The node is used unchecked: every caller reaches this only after alive or next has found it.
    // The tag is parsed, only page and low change, and its other fields are written back as they
    // were.
    TreeNode *node = m_target.nodes().find(m_key);
    NodeTag tag;
    NodeTag::parse(node->Tag(), &tag);
    tag.page = page;
    tag.low = low;
    node->setTag(tag.toString());
}

void PicLoader::progress(int value, int maximum)
{
    if (m_seams.progress)
        m_seams.progress(value, maximum, ProgressText(value, maximum, FreeMemoryPercent()));
}

bool PicLoader::run(const PicJob &job, const PicLoadSeams &seams)
{
    m_seams = seams;
    // An album not yet loaded gets one loadAlbum call and a second alive check; false when it
    // still cannot be found.
    if (!alive() && !(m_target.loadAlbum(m_key) && alive()))
        return false;
    if (job.listMode)
        return listRows(job);
    if (job.convert)
        return convert();
    return thumbnails(job);
}

bool PicLoader::listRows(const PicJob &job)
{
    // Entry 0 is skipped, so n is one less than the path count; with no paths n is -1 and the loop
    // does not run.
    const int n = int(job.paths.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        if (!next())
            return false;
        // Cancel keeps the rows already appended and still counts as success.
        if (CancelLoad)
            break;
        append({job.paths.at(i), title(job, i)});
        progress(i, n);
    }
    return true;
}

bool PicLoader::thumbnails(const PicJob &job)
{
    // A copy of the album's pictures from before the job, which toListMode needs to rebuild the
    // album as rows.
    const QList<AlbumPicture> before = album().pictures;
    const int n = int(job.paths.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        if (!next())
            return false;
        if (CancelLoad)
            return true;
        progress(i, n);
        append({job.paths.at(i), title(job, i)});
        // Checked after each append, so i counts the pictures already added as thumbnails.
        if (FreeMemoryPercent() < LowMemoryPercent)
            return toListMode(job, before, i);
    }
    return true;
}

bool PicLoader::toListMode(const PicJob &job, const QList<AlbumPicture> &before, int made)
{
    const QString text = QStringLiteral("The free memory of your system is less than 5%.\n"
                                        "Cairnholder now changes to Preview mode of the album.\n\n"
                                        "Do you want to continue?");
    // Answering No keeps the thumbnails made so far and ends the job as finished.
    if (MsgBox(m_seams.parent, text, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Not enough free memory"))
        != MsgAnswer::Yes)
        return true;
    // The message box may have run events, so the album is looked for again.
    if (!alive())
        return false;
    if (m_seams.hide)
        m_seams.hide();
    // The page index is taken before the entry is cleared and rebuilt.
    const int page = m_target.nextListIndex();
    // The album's earlier pictures become rows first, then every picture
    // of the job, those already made as thumbnails among them.
    AlbumEntry &entry = album();
    entry.pictures.clear();
    entry.thumbs.clear();
    entry.rowKeys.clear();
    entry.selected.clear();
    entry.listMode = true;
    for (const AlbumPicture &picture : before)
        append(picture);
    const int n = int(job.paths.size()) - 1;
    for (int k = 1; k <= n; ++k) {
        if (!next())
            return false;
        // Those made as thumbnails are rows again before Cancel counts:
        // their thumbnails are gone.
        if (CancelLoad && k > made)
            break;
        append({job.paths.at(k), title(job, k)});
    }
    // The tag gets low set and the new page, and the album is held as a list under that same page.
    setTag(page, true);
    m_target.holdAsList(m_key, page);
    return true;
}

bool PicLoader::convert()
{
    // An album that is not in list mode has no rows to convert, and the job ends as finished.
    const QList<AlbumPicture> rows = album().pictures;
    if (!album().listMode)
        return true;
    // Keeps only as many rows as there are thumbnails, in order. It marks the album edited when
    // rows were dropped, and releases the list page with index 0.
    const auto toThumbnails = [this, &rows](const QList<tnThumb> &thumbs) {
        AlbumEntry &entry = album();
        entry.pictures = rows.mid(0, thumbs.size());
        entry.thumbs = thumbs;
        entry.rowKeys.clear();
        entry.selected.clear();
        entry.listMode = false;
        if (thumbs.size() < rows.size())
            entry.edited = true;
        m_target.holdAsList(m_key, 0);
    };
    if (rows.isEmpty()) {
        toThumbnails({});
        // With no rows, the node keeps the page its tag already holds and low is cleared.
        setTag(TagValue(TagPage, m_target.nodes().find(m_key)->Tag()), false);
        return true;
    }
    // The thumbnails are made aside; the rows stay until every one is made.
    QList<tnThumb> made;
    const int n = int(rows.size());
    for (int i = 1; i <= n; ++i) {
        if (!next())
            return false;
        if (CancelLoad)
            return true; // back to the list, which is whole
        progress(i, n);
        tnThumb thumb;
        // Each thumbnail takes the next value of the store's thumbnail counter and the album key
        // as its tag.
        thumb.Index = ++m_target.store().lngThumbCounter;
        thumb.Tag = m_key;
        made.append(thumb);
        if (FreeMemoryPercent() >= LowMemoryPercent)
            continue;
        const QString text = QStringLiteral("The memory of your system doesn't let Cairnholder\n"
                                            "to load more thumbnails.\n"
                                            "Cairnholder now changes to Preview mode of Album.\n\n"
                                            "Do you want to continue?");
        // Yes leaves the album a list without converting; alive is returned because the box may
        // have run events.
        if (MsgBox(m_seams.parent, text, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
            return alive();
        const QString warning = QStringLiteral("Some of your pictures in ") + m_target.nodes().find(m_key)->Text()
                                + QStringLiteral("\nwill be lost.\n\nDo you want to do this?");
        // The second box defaults to No. Declining, or losing the album, leaves the list whole;
        // accepting breaks out and converts with only the thumbnails made, so the remaining rows
        // are lost.
        if (MsgBox(m_seams.parent, warning, MsgButtons::YesNoDefaultNo, MsgIcon::Question,
                   QStringLiteral("Warning")) != MsgAnswer::Yes || !alive())
            return alive();
        break;
    }
    toThumbnails(made);
    // The page index is the album counter's, as the conversion has always
    // written it; albums are told apart by key, so a shared index is harmless.
    setTag(int(m_target.albumCounter()), false);
    return true;
}

} // namespace cairn
