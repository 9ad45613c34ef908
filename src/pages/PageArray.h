#pragma once
// The per-node contents of one page kind. Each element belongs to one node
// (by key) and carries the page index (or note-box index) the node's tag
// gives it, so txtText(k) and the like find it by index; a
// damaged file that gives two nodes one index still keeps them apart.
// Index 0 is the template every page array keeps and names no element.
//
// Contents that were not edited since they were read or last saved can be
// made again from the stored body at any time; only the most recently shown
// of them are kept, so walking a large document does not keep every page
// it passed. Edited contents stay until they are saved.

#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace cairn {

template <typename T>
class PageArray {
public:
    // How many unedited elements stay besides the one in use.
    static constexpr int KeepUnedited = 24;

    PageArray() = default;
    PageArray(const PageArray &) = delete;
    PageArray &operator=(const PageArray &) = delete;

    T *find(const QString &key) const
    {
        const auto it = m_elements.find(key);
        return it == m_elements.end() ? nullptr : it->second.content.get();
    }
    // The element with page index k (never index 0).
    T *at(int index) const
    {
        if (index == 0)
            return nullptr;
        for (const auto &[key, element] : m_elements)
            if (element.index == index)
                return element.content.get();
        return nullptr;
    }
    bool holds(int index) const { return at(index) != nullptr; }
    int size() const { return int(m_elements.size()); }

    T &insert(const QString &key, int index, std::unique_ptr<T> content)
    {
        Element &element = m_elements[key];
        element.index = index;
        element.content = std::move(content);
        element.used = ++m_clock;
        return *element.content;
    }
    void remove(const QString &key) { m_elements.erase(key); }
    void clear() { m_elements.clear(); }

    // Marks the node's element as the one in use, then drops the unedited
    // elements that were used longest ago beyond KeepUnedited. isEdited(T&)
    // tells which elements must stay.
    template <typename Edited>
    void use(const QString &key, Edited isEdited)
    {
        auto current = m_elements.find(key);
        if (current != m_elements.end())
            current->second.used = ++m_clock;
        std::vector<std::pair<quint64, QString>> spare;
        for (const auto &[other, element] : m_elements)
            if (other != key && !isEdited(*element.content))
                spare.emplace_back(element.used, other);
        if (int(spare.size()) <= KeepUnedited)
            return;
        const auto cut = spare.end() - KeepUnedited;
        std::nth_element(spare.begin(), cut, spare.end());
        for (auto it = spare.begin(); it != cut; ++it)
            m_elements.erase(it->second);
    }

private:
    struct Element {
        int index = 0;
        std::unique_ptr<T> content;
        quint64 used = 0;
    };
    std::unordered_map<QString, Element> m_elements;
    quint64 m_clock = 0;
};

} // namespace cairn
