// Window geometry is laid out in twips (1/1440 inch); Qt works in logical
// pixels, which it scales on high-density screens, so one logical pixel is
// taken as 15 twips everywhere.
#pragma once

#include <cmath>

namespace toolkit {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
// The same without rounding, for text widths and drawing positions.
constexpr double TwipsToPixelsF(double twips) { return twips / kTwipsPerPixel; }
constexpr double PixelsToTwipsF(double pixels) { return pixels * kTwipsPerPixel; }
// A position in twips to the nearest whole pixel (halves away from zero):
// TwipsToNearestPixel(427.5) == 29.
inline int TwipsToNearestPixel(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

}  // namespace toolkit
