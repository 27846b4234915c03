// How keys and buttons are shown to the player.
#pragma once

#include <optional>
#include <string>

#include "runtime/input.h"

namespace qp {

// In brackets: "[SPACE]".
std::string keyToString(Key key);
std::string mouseButtonToString(std::optional<MouseButton> button);

// A frame of sButtonIconsGP.
int padInputToIcon(PadButton button);
inline constexpr int unknownPadIcon = 11;

}  // namespace qp
