/*
 * Announces a room as it starts, with a card of two lines chosen by the room. roomStart asks
 * titleCardOf for the card and hands it to the level intro, unless the same room restarts with a
 * checkpoint set. lastLevel carries the room from one start to the next, which is how a restart is
 * told from an arrival.
 */
#include "progress/title_card.h"

#include "core/game_system.h"
#include "progress/stages.h"
#include "ui/hud/level_intro.h"

namespace qp {
namespace {

constexpr Color cosmicViolet{138, 73, 255};

// Only x is looked at, so a checkpoint at 0 or less counts as none.
bool checkpointIsSet() { return game().checkpointX > 0; }

// Both lines get the marks: "ACT 2 -" becomes "ACT 2 - !!!! -".
TitleCard withDangerMarks(const TitleCard& card) {
    constexpr const char* danger = " !!!! -";
    return {card.top + danger, card.bottom + danger, card.color};
}

}  // namespace

REGISTER_KIND(game_level);

void game_level::create() { becomeHolder(); }

void game_level::roomStart() {
    if (lastLevel == room() && checkpointIsSet()) return;
    clearingStage = false;
    if (const auto card = titleCardOf(room())) displayLevelIntro(card->top, card->bottom, 150, 1, card->color);
    // Kept for rooms without a card too, so it means the last room started here, shown or not.
    lastLevel = room();
}

std::optional<TitleCard> titleCardOf(Room room) {
    using enum Room;
    const std::string district = fmt::format("{} -", getWorldName(getStageHub(room)));
    // groundAct3 and waterAct4 are announced later, by a trigger.
    // clang-format off
    switch (room) {
        case neoH: case fireH: case groundH: case windH: case waterH: case originH: case globalH:
            return TitleCard{district, "HUB -"};
        case dozoridoAct1: case fireAct1: case groundAct1: case windAct1: case waterAct1:
            return TitleCard{district, "ACT 1 -"};
        case dozoridoBoss1: case fireAct2: case groundAct2: case windAct2: case waterAct2:
            return withDangerMarks({district, "ACT 2 -", colors::orange});
        // The number shown need not be the one in the room's name: dozoridoBoss1 counts as ACT 2,
        // so dozoridoAct2 is ACT 3 and dozoridoAct3 is ACT 4.
        case dozoridoAct2: case fireAct3: case windAct3: case waterAct3:
            return TitleCard{district, "ACT 3 -"};
        case dozoridoAct3: case fireAct4: case groundAct4: case windAct4:
            return TitleCard{district, "ACT 4 -", colors::yellow};
        case dozoridoBoss2: return withDangerMarks({district, "CHALLENGE STAGE -", {255, 69, 255}});
        case originSeed: return TitleCard{district, "EXTERIOR -"};
        case originSeedSceneF: return TitleCard{"ORIGIN SEED -", "CENTER -"};
        case deraduBoss: return withDangerMarks({district, "VS DERADU -", {255, 20, 0}});
        case zevuvBattle1: return withDangerMarks({district, "VS ZEVUV -", cosmicViolet});
        case finalBattle:
            if (!checkpointIsSet() && !isAlternateGameMode()) return std::nullopt;  // its opening scene names it
            return TitleCard{"TRUE FINAL BATTLE >>", "<< COSMIC HAZARD", cosmicViolet};
        case credits: return TitleCard{"CREDITS -", "NICE JOB! -"};
        case training_room: return TitleCard{"TRAINING ROOM -", "TRAINING ROOM -"};
        case backerRoom: return TitleCard{"WALL 3.5 -", "BACKER ZONE -", {69, 255, 0}};
        default: return std::nullopt;
    }
    // clang-format on
}

}  // namespace qp
