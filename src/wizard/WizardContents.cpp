#include "wizard/WizardContents.h"

#include "platform/ShellOpen.h"

namespace cairn {

ListBody WizardListBody(const QList<FieldRow> &fields)
{
    return ApplyFieldRows(ListBody(), fields);
}

HyperBody WizardHyperBody(const QList<LinkRow> &links)
{
    HyperBody body;
    body.links.reserve(links.size());
    for (LinkRow link : links) {
        if (link.kind == LinkKindEmail)
            link.target.prepend(MailtoPrefix);
        body.links.append(std::move(link));
    }
    return body;
}

QStringList WizardPicturePaths(const QList<AlbumPicture> &pictures)
{
    QStringList paths;
    paths.reserve(pictures.size() + 1);
    paths.append(QString());
    for (const AlbumPicture &picture : pictures)
        paths.append(picture.path);
    return paths;
}

} // namespace cairn
