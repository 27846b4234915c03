#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "runtime/input.h"

namespace qp::drive {

// Works the keyboard in the player's place. It is called before each frame with that frame's number, from 1.
using Pilot = std::function<void(int frame, Input::Keys& keyboard)>;

// Plays lines such as "120 down Right"; '#' starts a comment. Throws, naming the line, if one makes no sense.
Pilot keysFromFile(const std::filesystem::path& file);

// Mashes the default keys, leaning to the right so as to get somewhere.
Pilot monkey(std::uint64_t seed);

}  // namespace qp::drive
