#include "tree/KeyIndex.h"

#include <QString>

#include <type_traits>
#include <utility>

namespace cairn {

quint32 KeyIndex::hashOf(QAnyStringView key)
{
    // FNV-1a over the UTF-16 code units, then mixed so the low bits, which
    // pick the slot, depend on every unit.
    quint32 h = 2166136261u;
    const auto add = [&h](quint32 unit) { h = (h ^ unit) * 16777619u; };
    key.visit([&](auto text) {
        using Text = decltype(text);
        if constexpr (std::is_same_v<Text, QStringView>) {
            for (const QChar c : text)
                add(c.unicode());
        } else if constexpr (std::is_same_v<Text, QLatin1StringView>) {
            for (const char c : text)
                add(uchar(c));
        } else {
            for (const QChar c : QString(text.toString()))
                add(c.unicode());
        }
    });
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

void KeyIndex::reserve(qsizetype count)
{
    qsizetype capacity = 16;
    while (capacity * 7 < count * 8)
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
