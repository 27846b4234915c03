/*
 * Runs the two menus in which a portal's traveller picks a destination. While open they renew
 * their hold on the player at each step, and the district menu also passes its cursor to the
 * portal's palette and to the pictures behind it. There a row stands for the entry one before it
 * in the table, the palettes and the picture frames alike, so the order of all of these must
 * match. The Origin menu adds the stage records of RecordMenu.
 */
#include "ui/menu/portal_menus.h"

#include "art/ui/districts.h"
#include "core/core.h"
#include "gimmicks/warps/hub_warp.h"
#include "player/player.h"
#include "progress/records.h"
#include "stage/hub/portals.h"
#include "ui/menu/layouts.h"

namespace qp {
namespace {

using enum Room;

struct Destination {
    const char* label;
    Room hub, finale;
};

// After "CANCEL", in the order of the portal's palettes and of the pictures.
constexpr Destination destinations[] = {
    {"CENTRAL DISTRICT", neoH, dozoridoAct3},  {"HEXANE DISTRICT", fireH, fireAct4},
    {"PHOSPHA DISTRICT", groundH, groundAct4}, {"NITRA DISTRICT", windH, windAct4},
    {"TRITIUM DISTRICT", waterH, waterAct4},   {"ORIGIN SEED", originH, finalBattle},
};

// A view of the district under the cursor, which hangs in the hub behind the portal.
struct oGH_DistrictSelect : Instance {
    bool active = false;

    oGH_DistrictSelect() {
        sprite = sDistrictPicture;
        opacity = 0;
    }

    void step() override {
        constexpr Real firstGlimpse = 0.1, goneAt = 0.05;
        // Growth by a factor cannot start from 0, hence the floor: the first step gives 0.12, and
        // the thirteenth reaches 1. Fading from 1, the picture drops below goneAt at the eleventh
        // step.
        opacity = active ? min(max(opacity, firstGlimpse) * 1.2, 1) : opacity * 0.75;
        visible = opacity > goneAt;
        if (!visible) opacity = 0;
    }
};
REGISTER_KIND(oGH_DistrictSelect);

// Row 0 shows none.
void previewDistrict(int row) {
    // Row 0 shares palette 0 with the first district; row 3 gives palette 2 and frame 2.
    for (oGHPortalBig& portal : each<oGHPortalBig>()) portal.palette = max(row - 1, 0);
    for (oGH_DistrictSelect& picture : each<oGH_DistrictSelect>()) {
        picture.active = row > 0;
        // The frame is left alone on row 0, so the picture fades out still showing the last
        // district.
        if (picture.active) picture.animFrame = row - 1;
    }
}

void holdPlayerAtPortal() {
    game().canPause = game().hideUI = false;
    for (oPlayer& pyxa : each<oPlayer>()) {
        // A short count, topped up at every step of the menu, in place of one long lock.
        atLeast(pyxa.noControlFrames, 2);
        pyxa.hitstopIgnore = false;
    }
}

// Until a fight has been won, its row leads to the scene before it.
row::Exit byWayOf(Room scene, Room fight) { return {stageCleared(fight) ? fight : scene}; }

// Given the same fight as byWayOf, the name appears at the same moment as the row begins to skip
// the scene.
std::string versus(std::string_view name, Room fight) {
    return fmt::format("VS {}", stageCleared(fight) ? name : "?????");
}

}  // namespace

void oMenuHubSelect::create() {
    oMenuPaged::create();
    MenuPage districts{{"CANCEL", row::Action{[this] { destroy(*this); }}}};
    for (const Destination& district : destinations) {
        // Only the last district can be missing, so dropping it leaves the other rows in line with
        // the table. The reference held by the action points into that table, which outlives the
        // menu.
        districts.push_back({district.label, row::Action{[&district] { PlayerWarpToDistrict(district.hub); }},
                             district.hub != originH || checkOriginSeedUnlocked()});
    }
    openOn(MENU_PAGE_HUB_SELECT, setupMenuPage(districts));
    horizontal = true;
}

void oMenuHubSelect::step() {
    constexpr int pauseLockFrames = 20;
    // Once the warp has begun, the menu neither holds the player nor reads input.
    if (menuForceInvis) return;
    holdPlayerAtPortal();
    previewDistrict(cursor());
    oMenuPaged::step();
    if (!key_back && !key_start) return;

    // The same press must not open the pause menu.
    PlayerButtonReset(game());
    game().antiPauseFrames = pauseLockFrames;
    destroy(*this);
}

std::optional<std::pair<Room, Room>> oMenuHubSelect::districtAt(int row) {
    // Row 1 gives neoH and dozoridoAct3; 0, negative rows and those past the table give nothing.
    if (row < 1 || row > std::ssize(destinations)) return {};
    const Destination& district = destinations[row - 1];
    return std::pair{district.hub, district.finale};
}

void oMenuHubSelect::drawScreen() {
    // The cursor is tested first, as "CANCEL" would index the table at -1.
    if (!menuForceInvis) drawMenuHubSelect(*this, cursor() > 0 && stageCleared(destinations[cursor() - 1].finale));
}

void oMenuHubSelect::cleanUp() {
    // The pictures are instances of their own, so they finish fading after the menu is gone.
    previewDistrict(0);
    for (game_system& controller : each<game_system>()) controller.canPause = true;
}

void oMenuOGNSelect::create() {
    RecordMenu::create();
    const bool zevuvWaits = checkZevuvBattleUnlocked();
    openOn(MENU_PAGE_ORIGIN_LEVELS,
           setupMenuPage({
               {"CANCEL", row::Exit{originH}},
               {"ORIGIN SEED", row::Exit{originSeed}},
               {versus("DERADU", deraduBoss), byWayOf(originSeedSceneF, deraduBoss), stageCleared(originSeed)},
               {versus("ZEVUV", zevuvBattle1), byWayOf(originSeedScene, zevuvBattle1), zevuvWaits},
               {"COSMIC HAZARD", byWayOf(finalBattleIntroScene, finalBattle), zevuvWaits && stageCleared(zevuvBattle1)},
           }));
    horizontal = true;
}

void oMenuOGNSelect::step() {
    // This goes first so that the player is held even in the step that RecordMenu spends on
    // reading records.
    holdPlayerAtPortal();
    RecordMenu::step();
}

void oMenuOGNSelect::drawScreen() {
    // The exit is used without a null check, so every row of this page must be a row::Exit.
    drawMenuHubSelect(*this, stageCleared(cursorRow().as<row::Exit>()->destination));
    drawRecord();
}

}  // namespace qp
