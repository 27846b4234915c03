#include "progress/slot_file.h"

#include "core/game_system.h"
#include "progress/json_file.h"
#include "progress/records.h"
#include "progress/unlocks.h"
#include "runtime/files.h"

namespace qp {
namespace {

constexpr std::string_view gameVersion = "0.3";
constexpr Real maxNodeBank = 1e12, maxCount = 9999;

Real countIn(const Json& object, std::string_view key, Real limit) {
    return floor(clamp(asNumber(member(object, key)).value_or(0), 0, limit));
}

Room hubIn(const Json& object, std::string_view key) {
    const std::optional<Room> named = findRoom(asText(member(object, key)).value_or(""));
    return named && roomTypeOf(*named) == ROOM_TYPE_HUB ? *named : Room::neoH;
}

Json systemSection() {
    return {{"obj", "game_system"},
            {"currentWorld", roomName(game().currentWorld)},
            {"nodeBank", game().nodeBank},
            {"aShards", game().aShards},
            {"gameVersion", gameVersion}};
}

Json unlockSection() {
    Json section = toSection(unlocks().unlocksMap, "game_unlock");
    section["colorID"] = unlocks().colorID;
    section["trailID"] = unlocks().trailID;
    return section;
}

Json quickStatsSection(const QuickStats& stats) {
    return {{"qStats_Levels", stats.qStats_Levels},         {"qStats_Nodes", stats.qStats_Nodes},
            {"qStats_Shards", stats.qStats_Shards},         {"qStats_SRanks", stats.qStats_SRanks},
            {"qStats_World", roomName(stats.qStats_World)}, {"qStats_GameClear", stats.qStats_GameClear}};
}

// The keys of the system section before the game version was written beside them.
constexpr std::string_view earlierSystemKeys[] = {"obj", "currentWorld", "nodeBank", "aShards"};

std::string_view holderOf(const Json& section) { return section["obj"].get_ref<const std::string&>(); }

// A file of the earlier format has a door section, or a system section that lacks the version and holds nothing
// else that the earlier game did not write. One that holds a key of no game has had its version damaged.
bool isOfAnEarlierFormat(const Json& root) {
    for (const Json& section : root) {
        if (holderOf(section) == "oDoor") return true;
        if (holderOf(section) != "game_system" || section.contains("gameVersion")) continue;
        return std::all_of(section.items().begin(), section.items().end(), [](const auto& item) {
            return std::find(std::begin(earlierSystemKeys), std::end(earlierSystemKeys), item.key()) !=
                   std::end(earlierSystemKeys);
        });
    }
    return false;
}

// Every file that the game writes now has a system section with the version. One without could be loaded only in part.
bool isWhole(const Json& root) {
    const auto isSystem = [](const Json& section) { return holderOf(section) == "game_system"; };
    const auto system = std::find_if(root.begin(), root.end(), isSystem);
    return system != root.end() && system->contains("gameVersion");
}

struct SlotRead {
    SlotKind kind = SlotKind::missing;
    Json file;

    bool loads() const { return kind == SlotKind::current || kind == SlotKind::earlier; }
};

// All that tells the kind of a file, and its quick stats: whom each section names, and what the system's holds. Not the
// records, which a slot may hold thousands of.
bool isGlancedAt(std::size_t depth, std::string_view key) {
    constexpr std::size_t ofASection = 3;  // as are those of the quick stats
    return depth < ofASection ||
           (depth == ofASection && (key == "gameVersion" || key.starts_with("qStats_") ||
                                    std::ranges::find(earlierSystemKeys, key) != std::end(earlierSystemKeys)));
}

SlotRead readSlot(std::string_view name, JsonSkim skim = nullptr) {
    if (!fileExists(name)) return {};
    std::optional<Json> file = LoadJSONFromFile(name, skim);
    if (!file) return {fileMayNotBeRead(name) ? SlotKind::unreadable : SlotKind::damaged};
    const Json& root = member(*file, "ROOT");
    const auto isSection = [](const Json& section) { return member(section, "obj").is_string(); };
    if (!root.is_array() || root.empty() || !std::all_of(root.begin(), root.end(), isSection)) {
        return {SlotKind::damaged};
    }
    if (isOfAnEarlierFormat(root)) return {SlotKind::earlier, std::move(*file)};
    if (!isWhole(root)) return {SlotKind::damaged};
    return {SlotKind::current, std::move(*file)};
}

void loadUnlocks(const Json& section) {
    game_unlock& owned = unlocks();
    owned.unlocksMap = fromSection(section);
    if (const auto id = owned.unlocksMap.number("colorID")) setCosmeticColorID(toInt(*id));
    if (const auto id = owned.unlocksMap.number("trailID")) setCosmeticTrailID(toInt(*id));
}

// False if the section is of an earlier format.
bool loadSection(const Json& section, const Json& file) {
    const std::string holder = *asText(member(section, "obj"));
    if (holder == "game_system") {
        game().nodeBank = countIn(section, "nodeBank", maxNodeBank);
        game().aShards = toInt(countIn(section, "aShards", maxCount));
        game().currentWorld = hubIn(section, "currentWorld");
        return section.contains("gameVersion");
    }
    if (holder == "game_data") {
        records().levelMap = fromSection(section);
        if (file.contains("MODES")) records().modeMap = fromSection(element(member(file, "MODES"), 0));
    }
    if (holder == "game_unlock") loadUnlocks(section);
    if (holder == "game_perk") perks().perksMap = fromSection(section);
    return holder != "oDoor";
}

}  // namespace

bool writeSlotFile(std::string_view name) {
    Json file;
    file["ROOT"] = Json::array({systemSection(), toSection(records().levelMap, "game_data"), unlockSection(),
                                toSection(perks().perksMap, "game_perk")});
    if (!isDemoBuild()) {
        file["QUICKSTATS"].push_back(quickStatsSection(files()));
        file["MODES"].push_back(toSection(records().modeMap, "game_data"));
    }
    return WriteToFile(name, encodeJson(file));
}

SlotKind slotFileKind(std::string_view name) { return readSlot(name, isGlancedAt).kind; }

SlotKind loadSlotFile(std::string_view name) {
    const SlotRead slot = readSlot(name);
    if (!slot.loads()) return slot.kind;
    for (const Json& section : slot.file["ROOT"]) {
        if (!loadSection(section, slot.file)) break;
    }
    return slot.kind;
}

SlotGlance glanceAtSlotFile(std::string_view name) {
    const SlotRead slot = readSlot(name, isGlancedAt);
    if (!slot.loads()) {
        return {.damaged = slot.kind == SlotKind::damaged, .unreadable = slot.kind == SlotKind::unreadable};
    }
    const Json& stats = element(member(slot.file, "QUICKSTATS"), 0);
    if (!stats.is_object()) return {};
    return {.stats = QuickStats{.qStats_Levels = countIn(stats, "qStats_Levels", maxCount),
                                .qStats_Nodes = countIn(stats, "qStats_Nodes", maxNodeBank),
                                .qStats_Shards = countIn(stats, "qStats_Shards", maxCount),
                                .qStats_SRanks = countIn(stats, "qStats_SRanks", maxCount),
                                .qStats_World = hubIn(stats, "qStats_World"),
                                .qStats_GameClear = asFlag(member(stats, "qStats_GameClear")).value_or(false)}};
}

}  // namespace qp
