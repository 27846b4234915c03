/*
 * Stores records as JSON text closed by a null byte, and reads them back. Each map becomes one
 * section, with its holder's name beside the records; fromSection turns a section into a map again
 * and filters what the file says.
 */
#include "progress/json_file.h"

#include "runtime/files.h"
#include "runtime/math.h"

namespace qp {
namespace {

constexpr std::string_view holderKey = "obj";

// A finished game's longest key or text is 33 bytes.
constexpr size_t maxTextSize = 128;
constexpr Real maxNumber = 1e15;

}  // namespace

bool WriteToFile(std::string_view name, std::string_view text) { return writeFile(name, std::string(text) + '\0'); }

JsonRead LoadJSONAsFarAsItReads(std::string_view name, JsonSkim skim) {
    const std::optional<std::string> bytes = readFile(name);
    if (!bytes) return {};
    // Without a null byte, find gives npos and the whole file is parsed.
    return readJson(std::string_view(*bytes).substr(0, bytes->find('\0')), skim);
}

std::optional<Json> LoadJSONFromFile(std::string_view name, JsonSkim skim) {
    JsonRead file = LoadJSONAsFarAsItReads(name, skim);
    if (!file.whole) return std::nullopt;
    return std::make_optional(std::move(file.value));
}

Json toSection(const RecordMap& map, std::string_view holder) {
    Json section;
    for (const auto& [key, value] : map.entries()) {
        section[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Set after the records, so the holder's name wins over a record with the same key.
    section[holderKey] = holder;
    return section;
}

// An unusable entry is dropped alone and the rest are kept. A number too large is lowered instead:
// 2e15 is read as 1e15.
RecordMap fromSection(const Json& section) {
    RecordMap map;
    if (!section.is_object()) return map;
    for (const auto& [key, value] : section.items()) {
        if (key == holderKey || key.size() > maxTextSize) continue;
        if (value.is_boolean()) {
            map.setFlag(key, value.get<bool>());
        } else if (const auto number = asNumber(value); number && *number >= 0) {  // no record could beat less
            map.setNumber(key, min(*number, maxNumber));
        } else if (const auto text = asText(value); text && text->size() <= maxTextSize) {
            map.setText(key, *text);
        }
    }
    return map;
}

}  // namespace qp
