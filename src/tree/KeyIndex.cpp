#include "tree/KeyIndex.h"

#include <utility>

namespace cairn {

void KeyIndex::reserve(qsizetype count)
{
    qsizetype capacity = 16;
    while (capacity * 3 < count * 4)
        capacity *= 2;
    if (capacity <= m_slots.size())
        return;
    // The hashes are kept, so growing needs no key.
    QList<Slot> old = std::exchange(m_slots, QList<Slot>(capacity));
    for (const Slot &s : std::as_const(old)) {
        if (s.position < 0)
            continue;
        qsizetype slot = qsizetype(s.hash) & (capacity - 1);
        while (m_slots[slot].position >= 0)
            slot = next(slot);
        m_slots[slot] = s;
    }
}

void KeyIndex::erase(qsizetype slot)
{
    // Moves back each later key of the run that may sit in the freed slot, so
    // no search stops early at a hole.
    qsizetype hole = slot;
    for (qsizetype j = next(hole); m_slots[j].position >= 0; j = next(j)) {
        const qsizetype home = qsizetype(m_slots[j].hash) & (m_slots.size() - 1);
        // j's key may move to the hole when its home is not in (hole, j].
        const bool between = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (!between) {
            m_slots[hole] = m_slots[j];
            hole = j;
        }
    }
    m_slots[hole] = Slot{};
    --m_size;
}

} // namespace cairn
