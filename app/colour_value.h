// Colour values as the settings store them: red in the low byte, then
// green, then blue.
#pragma once

#include <wx/colour.h>

#include <cstdint>

namespace tevo {

inline wxColour ColourFromValue(int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  return wxColour(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

inline int32_t ValueFromColour(const wxColour& colour) {
  uint32_t bits = colour.Red() | (colour.Green() << 8) | (static_cast<uint32_t>(colour.Blue()) << 16);
  return static_cast<int32_t>(bits);
}

// Pure blue text and pure red text of the lookup form.
inline constexpr int32_t kBlueText = 0x00FF0000;
inline constexpr int32_t kRedText = 0x000000FF;
inline constexpr int32_t kAboutGrey = 0x00C0C0C0;

}  // namespace tevo
