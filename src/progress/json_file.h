// The form of every file that the game keeps: one JSON document and a zero byte. For .cpp files only.
#pragma once

#include "progress/record_map.h"
#include "runtime/json.h"

namespace qp {

// Replaces the file whole. If that fails, the old one stands.
[[nodiscard]] bool WriteToFile(std::string_view name, std::string_view text);
// Nothing if the file is missing, unreadable, absurdly large or not JSON.
std::optional<Json> LoadJSONFromFile(std::string_view name, JsonSkim skim = nullptr);
// What can still be read of a file that may be damaged: a missing or unreadable one holds nothing.
JsonRead LoadJSONAsFarAsItReads(std::string_view name, JsonSkim skim = nullptr);

// A map as a section of a file, which names its holder under "obj".
Json toSection(const RecordMap& map, std::string_view holder);
// The reverse. Values that no map can hold are left out, and numbers are kept within reason.
RecordMap fromSection(const Json& section);

}  // namespace qp
