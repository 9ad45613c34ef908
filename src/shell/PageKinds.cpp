/*
 * Builds the five page kinds once, in kind-number order. A plain pointer array sits beside the
 * owning one so that all() can hand the kinds out without giving up ownership.
 */
#include "shell/PageKinds.h"

#include "album/AlbumPage.h"
#include "folder/FolderPage.h"
#include "list/ListPage.h"
#include "notelink/HyperPage.h"
#include "notelink/NotePage.h"
#include "tree/NodeModel.h"

namespace cairn {

PageKinds::PageKinds(PageHost &host)
{
    // In node kind order: 1 Folder, 2 Note, 3 List, 4 Album, 5 Hyperlink.
    m_kinds = {std::make_unique<FolderPage>(host), std::make_unique<NotePage>(host),
               std::make_unique<ListPage>(host), std::make_unique<AlbumPage>(host),
               std::make_unique<HyperPage>(host)};
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        m_all[i] = m_kinds[i].get();
        Q_ASSERT(m_all[i]->kind() == long(i) + 1);
    }
}

PageKinds::~PageKinds() = default;

PageKind *PageKinds::of(long kind) const
{
    // Kind k maps to entry k-1. For example, 3 gives m_all[2], the list page, while 0 or 6 give
    // null.
    return kind >= 1 && kind <= long(m_all.size()) ? m_all[size_t(kind - 1)] : nullptr;
}

PageKind *PageKinds::of(const TreeNode &node) const { return of(node.kind()); }

} // namespace cairn
