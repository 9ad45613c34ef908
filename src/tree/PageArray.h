#pragma once
// The per-node contents of one page kind, by page index (note boxes by their
// note-box index). Element 0 is the template of the design and is never
// filed. Each element names the node it belongs to, so a page index that a
// damaged file gives two nodes is never mixed up.
//
// Contents that were not edited since they were read or last saved can be
// made again from the stored body at any time; only the most recently shown
// of them are kept, so walking a large document does not keep every page
// it passed. Edited contents stay until they are saved.

#include <QString>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace cairn {

template <typename T>
class PageArray {
public:
    // How many unedited elements stay besides the one in use.
    static constexpr int KeepUnedited = 24;

    // The element at index when it belongs to key, else nullptr.
    T *find(int index, const QString &key) const
    {
        const auto it = m_elements.find(index);
        return it != m_elements.end() && index != 0 && it->second.owner == key ? it->second.content.get() : nullptr;
    }
    // The element at index whichever node it belongs to (never element 0).
    T *at(int index) const
    {
        const auto it = m_elements.find(index);
        return it != m_elements.end() && index != 0 ? it->second.content.get() : nullptr;
    }
    // wanted when it is a page index no element holds, else the next value
    // of counter that none holds (a new node, or a damaged file that gives
    // two nodes one index).
    int freeIndex(int wanted, long &counter) const
    {
        if (wanted > 0 && !contains(wanted))
            return wanted;
        do {
            ++counter;
        } while (contains(int(counter)));
        return int(counter);
    }
    bool contains(int index) const { return m_elements.count(index) != 0; }
    int size() const { return int(m_elements.size()); }

    T &insert(int index, const QString &key, std::unique_ptr<T> content)
    {
        Element &element = m_elements[index];
        element.owner = key;
        element.content = std::move(content);
        element.used = ++m_clock;
        return *element.content;
    }

    void remove(int index, const QString &key)
    {
        if (find(index, key))
            m_elements.erase(index);
    }
    void clear() { m_elements.clear(); }

    // Marks the element at index as the one in use, then drops the unedited
    // elements that were used longest ago beyond KeepUnedited. isEdited(T&)
    // tells which elements must stay.
    template <typename Edited>
    void use(int index, Edited isEdited)
    {
        auto current = m_elements.find(index);
        if (current != m_elements.end())
            current->second.used = ++m_clock;
        std::vector<std::pair<quint64, int>> spare;
        for (const auto &[i, element] : m_elements)
            if (i != index && !isEdited(*element.content))
                spare.emplace_back(element.used, i);
        if (int(spare.size()) <= KeepUnedited)
            return;
        const auto cut = spare.end() - KeepUnedited;
        std::nth_element(spare.begin(), cut, spare.end());
        for (auto it = spare.begin(); it != cut; ++it)
            m_elements.erase(it->second);
    }

    // Every element with the key of its node, in no particular order.
    template <typename F>
    void forEach(F f) const
    {
        for (const auto &[i, element] : m_elements)
            f(i, element.owner, *element.content);
    }

private:
    struct Element {
        QString owner;
        std::unique_ptr<T> content;
        quint64 used = 0;
    };
    std::unordered_map<int, Element> m_elements;
    quint64 m_clock = 0;
};

} // namespace cairn
