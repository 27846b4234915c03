// What a slot's file looks like inside. docs/saves.md has an example.
#pragma once

#include "progress/saves.h"

namespace qp {

// Writes what the holders hold now.
[[nodiscard]] bool writeSlotFile(std::string_view name);
enum class SlotKind {
    missing,
    unreadable,  // the game has not the right to read it
    damaged,     // it cannot be read whole: not JSON, not a slot's file, or lacking what every file of ours has
    earlier,     // written before the game kept its version in the file
    current,
};
SlotKind slotFileKind(std::string_view name);
// Hands each section to its holder, and says what kind of file it was; nothing changes for one that is missing,
// unreadable or damaged. A file of the earlier format loads only as far as the section that gives it away, and is left
// as it was.
SlotKind loadSlotFile(std::string_view name);
// Whether the file is damaged, and its quick stats; none for a damaged file, whose figures could not be continued from.
SlotGlance glanceAtSlotFile(std::string_view name);

}  // namespace qp
