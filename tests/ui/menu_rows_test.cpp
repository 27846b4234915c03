// Every row of the menus that choose where to go leads into a room that plays, in a game played to its end, so that
// every row is on offer; and every scene of the scene menu plays and comes back to that menu.
#include "dialogue/cutscene.h"
#include "player/player.h"
#include "runtime/layout.h"
#include "support/autoplay.h"
#include "ui/menu/portal_menus.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

// Rooms that rows lead to, but that are not built yet. Each must still be missing, so that the list can only shrink.
const std::array<Room, 0> notBuiltYet{};

bool isBuilt(Room room) { return loadLayout(roomName(room)).has_value(); }

void finishTheGame() {
    game().aShards = 100;
    for (const RoomFacts& facts : roomTable()) {
        if (!facts.keepsRecord && facts.room != Room::training_sim) continue;
        records().levelMap.setText(levelKey(facts.room, ""), roomName(facts.room));
        records().levelMap.setFlag(levelKey(facts.room, "-clear"), true);
    }
}

struct SelectionMenu {
    std::string_view name;
    Room room;
    Kind opened;  // one that a portal in the room opens, rather than one that the room holds
};

const SelectionMenu selectionMenus[] = {
    {"LevelSelect", Room::levelSelect},
    {"DeveloperSelect", Room::devLevelSelect},
    {"SceneSelect", Room::sceneSelect},
    {"ModeSelect", Room::modeSelect},
    {"GreatPortal", Room::globalH, kind<oMenuHubSelect>},
    {"OriginRift", Room::originH, kind<oMenuOGNSelect>},
};

class MenuRows : public testing::TestWithParam<SelectionMenu> {
protected:
    std::unique_ptr<TestWorld> open() const {
        auto world = std::make_unique<TestWorld>(GetParam().room, TestSetup{.beforeRoom = finishTheGame});
        if (GetParam().opened) spawn(GetParam().opened, 0, 0);
        MenuUser{*world}.waitForMenu();
        return world;
    }

    // Where the row leads: the room that a transition is on its way to, or the one that has been entered.
    static std::optional<Room> follow(TestWorld& world, std::string_view label) {
        MenuUser user{world};
        const Room start = room();
        user.choose(label);
        // A mode's row asks first.
        if (any<oMenuPaged>() && MenuUser::menu().page == MENU_PAGE_MODE_CONFIRM) user.choose("START GAME MODE");
        world.runUntil([&] { return user.headingFor() || room() != start || !any<oMenuPaged>(); }, 900);
        if (const std::optional<Room> target = user.headingFor()) return target;
        return room() == start ? std::nullopt : std::optional(room());
    }
};

TEST_P(MenuRows, LeadIntoRoomsThatPlay) {
    std::vector<std::string> labels;
    {
        auto world = open();
        labels = MenuUser::labels();
    }
    ASSERT_FALSE(labels.empty());

    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        auto world = open();
        const std::optional<Room> target = follow(*world, label);
        // The great portal's "CANCEL" only closes it.
        if (!target) {
            EXPECT_FALSE(any<oMenuPaged>());
            continue;
        }
        if (std::ranges::find(notBuiltYet, *target) != std::end(notBuiltYet)) {
            EXPECT_FALSE(isBuilt(*target)) << roomName(*target) << " is built: take it off the list";
            continue;
        }
        world->runUntil([&] { return room() == *target; }, 900);
        world->run(120);
        // She plays, a scene or a menu runs, or a notice is shown that moves on by itself.
        const auto plays = [&] {
            return any<oPlayer>() || cutsceneIsActive() || any<oMenuPaged>() || room() != *target;
        };
        world->runUntil(plays, 900);

        // A scene is played to its end, and leads back to where it was chosen.
        if (GetParam().room != Room::sceneSelect || label == "RETURN") continue;
        const auto backAtTheMenu = [] { return room() == Room::sceneSelect; };
        EXPECT_TRUE(playUntil(*world, backAtTheMenu, 20000)) << roomName(*target) << " does not lead back";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMenu, MenuRows, testing::ValuesIn(selectionMenus),
                         [](const auto& menu) { return std::string(menu.param.name); });

}  // namespace
}  // namespace qp
