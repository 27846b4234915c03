// The lists of places to go: every stage reached so far, the story's scenes, and the developers' list of rooms.
#include "core/core.h"
#include "progress/records.h"
#include "ui/menu/layouts.h"
#include "ui/menu/record_menu.h"

namespace qp {
namespace {

using enum Room;
using row::Exit;

// What the level select calls each district: "HEXANE DIST. A1".
constexpr std::string_view shortNames[] = {"CENTRAL", "HEXANE", "PHOSPHA", "NITRA", "TRITIUM"};
// Central is left out because its rows are added apart, with a different condition and a row of
// their own after them.
constexpr District outerDistricts[] = {District::hexane, District::phospha, District::nitra, District::tritium};

void append(MenuPage& page, const MenuPage& rows) { page.insert(page.end(), rows.begin(), rows.end()); }

// Each act is offered once the one before it is cleared.
MenuPage rowsOf(District district, bool open) {
    // The names are looked up by the enum's value, so they must stay in the order of District.
    const std::string_view name = shortNames[static_cast<int>(district)];
    MenuPage rows{{fmt::format("{} DIST. HUB", name), Exit{hubOf(district)}, open}};
    // Acts are numbered from 1, and the first number without an act ends the loop. A gap in the
    // numbers would hide the acts after it.
    for (int number = 1; const std::optional<Room> act = actOf(district, number); ++number) {
        rows.push_back({fmt::format("{} DIST. A{}", name, number), Exit{*act}, open});
        // The flag carries over to the next act. If the district is open and only act 1 is
        // cleared, A1 and A2 are open and A3 is not. The value passed in decides only the hub and
        // the first act; later ones go by the act before them, even in a closed district.
        open = stageCleared(*act);
    }
    return rows;
}

MenuPage menuLevelSelect() {
    // This one stage opens the main hub, the shop, and the hub and first act of each outer
    // district.
    const bool globalHubUnlocked = stageCleared(dozoridoAct3);
    MenuPage rows{
        {"RETURN", Exit{game().currentWorld}},
        {"TRAINING ROOM", Exit{training_room}},
        {"MAIN HUB", Exit{globalH}, globalHubUnlocked},
        {"SHOP", Exit{shop}, globalHubUnlocked},
    };
    // Central starts open, so a slot with nothing cleared still has its hub and first act.
    append(rows, rowsOf(District::central, true));
    rows.push_back({"RUDEZ BATTLE", Exit{dozoridoBoss2}, RudezBattleCheckUnlocked()});
    for (District district : outerDistricts) append(rows, rowsOf(district, globalHubUnlocked));
    // From "VS DERADU" to "COSMIC HAZARD" each fight is tied to its own clearing, not to that of
    // the stage before. It can be replayed from here, but not reached here for the first time.
    append(rows, {
                     {"ORIGIN SEED HUB", Exit{originH}, stageCleared(originSeed)},
                     {"WALL 3.5", Exit{backerRoom}, stageCleared(originSeed)},
                     {"ORIGIN SEED", Exit{originSeed}, stageCleared(originSeed)},
                     {"VS DERADU", Exit{deraduBoss}, stageCleared(deraduBoss)},
                     {"VS ZEVUV", Exit{zevuvBattle1}, stageCleared(zevuvBattle1)},
                     {"COSMIC HAZARD", Exit{finalBattle}, stageCleared(finalBattle)},
                     {"GAME INTRO", Exit{gameIntroCutscene}},
                     {"TUTORIAL", Exit{training_sim}},
                     {"CREDITS", Exit{credits}, stageCleared(finalBattle)},
                 });
    // The setup comes last, so that it sees the complete list with every open flag in place.
    return setupMenuPage(rows);
}

// The replay's marks are wiped before the move is asked for, so the world isn't entered as though
// a scene were still being replayed.
void cancelSceneMenu() {
    game().rewatchingScene = false;
    game().lastRoom.reset();
    SlideTrans(game().currentWorld);
}

// The rows only go there. The controller sees where she came from, and replays the scene.
MenuPage menuScene() {
    // Needed by every row after the hub's intro, on top of the stage that the row itself asks for.
    const bool endgame = checkOriginSeedUnlocked();
    return setupMenuPage({
        {"RETURN", row::Action{cancelSceneMenu}},
        {"MAIN HUB INTRO", Exit{globalHubScene}},
        {"FINAL AREA UNLOCKED", Exit{globalH}, endgame},
        {"DERADU'S RESEARCH", Exit{originSeedSceneF}, endgame && stageCleared(originSeed)},
        {"HE APPEARS", Exit{originSeedScene}, endgame && stageCleared(deraduBoss)},
        {"RETALIATION", Exit{zevuvBattle1}, endgame && stageCleared(zevuvBattle1)},
        {"POWER TRIP", Exit{finalBattleIntroScene}, endgame && stageCleared(zevuvBattle1)},
    });
}

// Everything, whether on offer or not.
MenuPage menuDevLevel() {
    // The rows are given without conditions, apart from those that rowsOf sets for later acts.
    MenuPage rows{
        {"GAME INTRO", Exit{gameIntroCutscene}},
        {"UNDERGROUND TUNNELS", Exit{globalH}},
        {"TRAINING ROOM", Exit{training_room}},
        {"TEST ROOM", Exit{testRoom}},
        {"BG TEST ROOM", Exit{bgTestRoom}},
        {"RZ BREAK TUTORIAL", Exit{training_rzBreaker}},
        {"SHOP", Exit{shop}},
    };
    // Passing true opens only the hub and the first act; the flags of later acts still follow the
    // slot's progress.
    append(rows, rowsOf(District::central, true));
    rows.push_back({"GLOBAL HUB INTRO", Exit{globalHubScene}});
    for (District district : outerDistricts) append(rows, rowsOf(district, true));
    // Rows are told apart by their place and label, not by where they lead, so globalH may appear
    // here as well as near the top.
    append(rows, {
                     {"ORIGIN SEED A1", Exit{originSeed}},
                     {"DERADU INTRO", Exit{originSeedSceneF}},
                     {"ORIGIN SEED A2", Exit{deraduBoss}},
                     {"W. TREE DIST. HUB", Exit{globalH}},
                     {"W. TREE DIST. A1-F", Exit{spireAct1_Fi}},
                     {"W. TREE DIST. A1-G", Exit{spireAct1_Gr}},
                     {"W. TREE DIST. A1-W", Exit{spireAct2_Fi_old}},
                     {"W. TREE DIST. A1-I", Exit{spireAct1_I}},
                     {"W. TREE DIST. A2", Exit{deraduBossOLD}},
                     {"ZEVUV INTRO", Exit{originSeedScene}},
                     {"VOID BATTLE 1", Exit{zevuvBattle1}},
                     {"VOID BATTLE 2", Exit{zevuvBattle2OLD}},
                     {"FINAL TUTORIAL", Exit{finalBattleTutorial}},
                     {"GET MORE SHARDS", Exit{getMoreShards}},
                     {"FINAL BATTLE INTRO", Exit{finalBattleIntroScene}},
                     {"FINAL BATTLE", Exit{finalBattle}},
                     {"CHALLENGE BOSS 1", Exit{dozoridoBoss2}},
                     {"WANDERER KHALIFA", Exit{khalifaFight}},
                     {"SHERIFF AFAEA", Exit{afaeaFight}},
                     {"RIZIDI", Exit{rizidiFight}},
                     {"THE ADMIRAL", Exit{admiralFight}},
                     {"GUMBALL", Exit{gumballFight}},
                     {"ZADERODE ORB", Exit{cloudOrbFight}},
                     {"LASER BOSS", Exit{laserBossFight}},
                     {"LASER BOSS 2", Exit{laserBoss2Fight}},
                     {"CREDITS", Exit{credits}},
                 });
    // The list skips setupMenuPage, which the other two go through, so the rows keep the flags
    // they were built with. Confirming an exit row doesn't look at its flag.
    return rows;
}

// Every hub and stage that the slot has reached.
struct oMenuLevelSelect : RecordMenu {
    void create() override {
        RecordMenu::create();
        // The rows are built once, when the menu is created, from the stages cleared at that time.
        openOn(MENU_PAGE_LEVEL_SELECT, menuLevelSelect());
    }
    // The record is drawn after the list, and so on top of it where they meet.
    void drawScreen() override {
        drawMenuDevLevel(*this);
        drawRecord();
    }
};
REGISTER_KIND(oMenuLevelSelect);

// The scenes that may be watched again.
struct oMenuSceneSelect : oMenuPaged {
    // The base goes first, since it sets up the common pages and the starting state. openOn then
    // adds this menu's own page and makes it the current one.
    void create() override {
        oMenuPaged::create();
        openOn(MENU_PAGE_SCENES, menuScene());
    }
    // Replaces the base's choice of layout by page, which would draw this page down the middle.
    void drawScreen() override { drawMenuDevLevel(*this); }
};
REGISTER_KIND(oMenuSceneSelect);

// The developers' way into any room.
struct oMenuDevLevel : oMenuPaged {
    void create() override {
        oMenuPaged::create();
        // openOn also makes this page its own previousPage, so there is no earlier page to fall
        // back to.
        openOn(MENU_PAGE_DEV_LEVELS, menuDevLevel());
    }
    void drawScreen() override { drawMenuDevLevel(*this); }
};
REGISTER_KIND(oMenuDevLevel);

}  // namespace
}  // namespace qp
