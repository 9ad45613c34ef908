#pragma once
// The point sizes the font dialog offers; a rich-text import keeps to them.

namespace cairn {

inline constexpr double FontSizeMin = 1;
inline constexpr double FontSizeMax = 1638;

} // namespace cairn
