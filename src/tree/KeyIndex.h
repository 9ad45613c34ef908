#pragma once
// A map from node keys to positions that holds no key of its own: each slot
// is a position and the key's hash, and the owner says which key a position
// has. A large document holds its keys once, in its nodes, and the index
// costs a few bytes a node.
//
// Every call that has to compare keys takes keyAt, a callable giving the key
// at a position (anything a QAnyStringView is made of). Open addressing with linear
// probing; kept at most seven eighths full (the hashes kept in the slots
// spare most comparisons of keys on the way).

#include <QList>
#include <QAnyStringView>

#include <utility>

namespace cairn {

class KeyIndex {
public:
    KeyIndex() = default;
    KeyIndex(const KeyIndex &) = default;
    KeyIndex &operator=(const KeyIndex &) = default;
    KeyIndex(KeyIndex &&o) noexcept : m_slots(std::move(o.m_slots)), m_size(std::exchange(o.m_size, 0)) {}
    KeyIndex &operator=(KeyIndex &&o) noexcept
    {
        m_slots = std::move(o.m_slots);
        m_size = std::exchange(o.m_size, 0);
        return *this;
    }

    qsizetype size() const { return m_size; }
    void clear()
    {
        m_slots.clear();
        m_size = 0;
    }
    // Makes room for count keys without growing on the way.
    void reserve(qsizetype count);

    // The position of key, or -1.
    template <class KeyAt>
    qsizetype find(QAnyStringView key, const KeyAt &keyAt) const
    {
        const qsizetype slot = slotOf(key, keyAt);
        return slot < 0 ? -1 : m_slots[slot].position;
    }
    // Adds key at position; false (and nothing changes) when the key is there.
    template <class KeyAt>
    bool insert(QAnyStringView key, qsizetype position, const KeyAt &keyAt)
    {
        if ((m_size + 1) * 8 > m_slots.size() * 7)
            reserve(m_size + 1);
        const quint32 hash = hashOf(key);
        qsizetype slot = qsizetype(hash) & (m_slots.size() - 1);
        for (; m_slots[slot].position >= 0; slot = next(slot))
            if (m_slots[slot].hash == hash && QAnyStringView::equal(keyAt(m_slots[slot].position), key))
                return false;
        m_slots[slot] = Slot{qint32(position), hash};
        ++m_size;
        return true;
    }
    // Moves a key that is there to another position.
    template <class KeyAt>
    void setPosition(QAnyStringView key, qsizetype position, const KeyAt &keyAt)
    {
        const qsizetype slot = slotOf(key, keyAt);
        if (slot >= 0)
            m_slots[slot].position = qint32(position);
    }
    // Takes key out; false when it was not there.
    template <class KeyAt>
    bool remove(QAnyStringView key, const KeyAt &keyAt)
    {
        const qsizetype slot = slotOf(key, keyAt);
        if (slot < 0)
            return false;
        erase(slot);
        return true;
    }

    // Gives every position p the position to(p), as when the owner reorders.
    template <class To>
    void remap(const To &to)
    {
        for (Slot &s : m_slots)
            if (s.position >= 0)
                s.position = qint32(to(s.position));
    }

private:
    struct Slot {
        qint32 position = -1; // -1: empty
        quint32 hash = 0;
    };

    // The same for a key's UTF-16 and Latin-1 forms.
    static quint32 hashOf(QAnyStringView key);
    qsizetype next(qsizetype slot) const { return (slot + 1) & (m_slots.size() - 1); }
    template <class KeyAt>
    qsizetype slotOf(QAnyStringView key, const KeyAt &keyAt) const
    {
        if (m_size == 0)
            return -1;
        const quint32 hash = hashOf(key);
        for (qsizetype slot = qsizetype(hash) & (m_slots.size() - 1); m_slots[slot].position >= 0;
             slot = next(slot))
            if (m_slots[slot].hash == hash && QAnyStringView::equal(keyAt(m_slots[slot].position), key))
                return slot;
        return -1;
    }
    void erase(qsizetype slot);

    QList<Slot> m_slots; // a power of two in size, or empty
    qsizetype m_size = 0;
};

} // namespace cairn
