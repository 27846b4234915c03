// What a slot's file looks like inside. docs/saves.md has an example.
#pragma once

#include "progress/saves.h"

namespace qp {

// Writes what the holders hold now.
[[nodiscard]] bool writeSlotFile(std::string_view name);
// It exists, but is unreadable or not a slot's file.
bool slotFileIsDamaged(std::string_view name);
// Hands each section to its holder. False, and nothing changed, if the file is missing or damaged.
// A file of an earlier format is deleted, and loads only as far as the section that gives it away.
bool loadSlotFile(std::string_view name);
std::optional<QuickStats> readQuickStats(std::string_view name);

}  // namespace qp
