// The menus in the rooms where a player meets them.
#include "player/player.h"
#include "roster/titles/words.h"
#include "stage/hub/door.h"
#include "stage/hub/portals.h"
#include "stage/training/training_room.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

// Each is made once with the keyboard and once with a gamepad.
struct Journey : testing::TestWithParam<bool> {};
// The parameter becomes MenuUser's byPad in each test, so the suffix Keys stands for false and Pad
// for true.
INSTANTIATE_TEST_SUITE_P(Menus, Journey, testing::Bool(), [](const auto& run) { return run.param ? "Pad" : "Keys"; });

void waitForRoom(TestWorld& world, Room next) {
    world.runUntil([&] { return room() == next; });
}

// Goes in as beforeRoom, so that the flag and the current world are already set when the room is
// entered and decides what it holds and offers.
void clearTheSpire() {
    markCleared({Room::dozoridoAct3});
    game().currentWorld = Room::neoH;
}

// She is put 64 above the lower edge of the entrance's box and given 60 frames to come to rest
// there. Only then is Up pressed, which is what enters a door or a portal.
void stepInto(MenuUser& user, const Instance& entrance) {
    player().x = entrance.x;
    player().y = entrance.box().bottom - 64;
    user.world.run(60);
    user.press(Key::Up, PadButton::Up);
}

TEST_P(Journey, FromTheFirstScreenToANewGame) {
    TestWorld world(Room::controls, {.settled = false});
    MenuUser user{world, GetParam()};
    world.run(30);
    user.confirm();
    // The start screen is looked for before it is read, since it may not exist yet. The second
    // confirm is held back until it is active.
    world.runUntil([] { return any<oEnemyPressStart>() && the<oEnemyPressStart>().active; });
    user.confirm();
    user.choose("FILE SELECT", "1: NEW GAME");
    waitForRoom(world, Room::gameIntroCutscene);
}

TEST_P(Journey, TheBigPortalSetsHerDownOrTakesHerToADistrict) {
    TestWorld world(Room::globalH, {.beforeRoom = clearTheSpire});
    MenuUser user{world, GetParam()};
    world.run(120);
    stepInto(user, the<oGHPortalBig>());
    user.pointAt("HEXANE DISTRICT");
    user.back();
    // Backing out takes some frames to set her down. The second stepInto needs her standing and
    // free, or its Up would open nothing.
    world.runUntil([] { return player().onGround && player().state == PLAYER_STATE_FREE; });
    EXPECT_FALSE(any<oMenuPaged>() || game().paused);

    stepInto(user, the<oGHPortalBig>());
    user.choose("CENTRAL DISTRICT");
    waitForRoom(world, Room::neoH);
}

TEST_P(Journey, TheBigPortalTakesHerToEachDistrictsPortal) {
    for (const auto& [district, hub] : {std::pair{"HEXANE DISTRICT", Room::fireH},
                                        {"PHOSPHA DISTRICT", Room::groundH},
                                        {"NITRA DISTRICT", Room::windH},
                                        {"TRITIUM DISTRICT", Room::waterH}}) {
        // Each district gets a fresh world, because choosing one leaves the hub for good.
        SCOPED_TRACE(district);
        TestWorld world(Room::globalH, {.beforeRoom = clearTheSpire});
        MenuUser user{world, GetParam()};
        world.run(120);
        stepInto(user, the<oGHPortalBig>());
        user.choose(district);
        waitForRoom(world, hub);
        world.run(30);
        // Arriving in the right room is not enough: she must stand within 32 of that hub's own
        // portal, to either side.
        EXPECT_LT(abs(player().x - the<oGHPortalBig>().x), 32);
    }
}

TEST_P(Journey, TheShopIsLeftByTheDoorItWasEnteredBy) {
    TestWorld world(Room::globalH, {.beforeRoom = clearTheSpire});
    MenuUser user{world, GetParam()};
    world.run(120);
    Real doorX;
    for (const oDoor& door : each<oDoor>()) {
        if (door.destination != Room::shop) continue;
        doorX = door.x;
        stepInto(user, door);
    }
    waitForRoom(world, Room::shop);
    user.choose("RETURN TO HUB");
    waitForRoom(world, Room::globalH);
    // She gets 90 frames to come out of the door before her place is compared with the x kept from
    // before the visit.
    world.run(90);
    EXPECT_LT(abs(player().x - doorX), 64);
}

// Confirms that many choices of a row in turn, and expects what the room was asked for to appear.
void spawnEach(MenuUser& user, std::string_view label, size_t choices, const Kind& asked) {
    user.pointAt(label);
    // With fewer options than confirms the cycle would come round, and some option would be tried
    // twice while the count still looked right.
    ASSERT_GE(user.menu().cursorRow().as<row::Cycle>()->options.size(), choices) << label;
    for (size_t i = 0; i < choices; ++i) {
        user.confirm();
        // The kind is a reference to the controller's own field, so after the confirm it names
        // what was just asked for, on every turn of the loop.
        SCOPED_TRACE(asked.name());
        user.world.runUntil([&] { return countOf(asked) > 0; });
        // Clearing moves the cursor to another row, so the label has to be found again before one
        // step right brings up the next option.
        user.choose("CLEAR ENEMIES");
        user.pointAt(label);
        user.right();
    }
}

TEST_P(Journey, TheTrainingMenuMakesEnemiesAndItemsAndKeepsOptions) {
    TestWorld world(Room::training_room, {.beforeRoom = clearTheSpire});
    MenuUser user{world, GetParam()};
    // How many enemies are tried in each district. The end of each round moves CURRENT DISTRICT on
    // by one and confirms it, so the order of the numbers is the order of the districts.
    for (const size_t enemies : {10, 8, 6, 7, 6}) {
        world.run(60);
        user.pause();
        spawnEach(user, "SPAWN ENEMY", enemies, the<controller_training>().enemyToSpawn);
        user.pointAt("CURRENT DISTRICT");
        user.right();
        user.confirm();
    }
    world.run(60);
    user.pause();
    spawnEach(user, "SPAWN ITEM", 4, the<controller_training>().itemToSpawn);  // a 1up box removes itself at once

    user.choose("OPTIONS", "VIDEO", "HIDE MAIN HUD");
    // Start is pressed from deep inside the options, and the switch must keep its new value after
    // that.
    user.press(Key::Escape, PadButton::Start);
    EXPECT_TRUE(game().hideHUD);
}

}  // namespace
}  // namespace qp
