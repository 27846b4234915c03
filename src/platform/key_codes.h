#pragma once

#include <optional>
#include <string>

#include "runtime/input.h"

struct SDL_Keysym;

namespace qp {

// The key that the cap says it is; where the cap has no Latin letter, the one in that place on a US keyboard.
std::optional<Key> keyOf(const SDL_Keysym& keysym);
// By SDL's name for it, such as "Right", "Z" or "Left Ctrl".
std::optional<Key> keyNamed(const std::string& name);

}  // namespace qp
