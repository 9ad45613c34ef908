#pragma once
// The kinds' registry: the one place where a node kind number picks the
// class that keeps nodes of that kind.

#include "pages/PageKind.h"

#include <array>
#include <memory>

namespace cairn {

class PageHost;

// The kinds by node kind number; a key of no kind has none.
class PageKinds {
public:
    explicit PageKinds(PageHost &host);
    ~PageKinds();

    PageKind *of(long kind) const;
    PageKind *of(const TreeNode &node) const;
    // Every kind, folder first.
    const std::array<PageKind *, 5> &all() const { return m_all; }

private:
    std::array<std::unique_ptr<PageKind>, 5> m_kinds;
    std::array<PageKind *, 5> m_all = {};
};

} // namespace cairn
