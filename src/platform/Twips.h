#pragma once
// Window measures are in twips; the screen has 15 twips to a pixel.

namespace cairn {

inline constexpr int TwipsPerPixel = 15;

} // namespace cairn
