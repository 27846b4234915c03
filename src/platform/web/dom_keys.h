#pragma once

#include <optional>
#include <string_view>

#include "runtime/input.h"

namespace qp {

// The key of a browser's key event, from its `code` (the place, as on a US keyboard, such as "KeyQ" or "ArrowLeft")
// and its `key` (what the cap says). Letters and the punctuation on letter keys follow the cap, as on the desktop.
std::optional<Key> keyOfDomEvent(std::string_view code, std::string_view key);

}  // namespace qp
