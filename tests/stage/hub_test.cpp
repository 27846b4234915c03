/*
 * Puts doors, a boss gate and portals on the flat floor of a Yard and works them with key presses.
 * A test walks her to a thing, taps or holds a key, then runs frames until the expected state
 * turns up. Progress is set up through recordLevelData, so the records are written before the room
 * is entered again or the portal is tried.
 */
#include "dialogue/text.h"
#include "dialogue/textbox.h"
#include "progress/records.h"
#include "stage/arena/arena.h"
#include "stage/arena/delayer.h"
#include "stage/hub/door.h"
#include "stage/hub/portals.h"
#include "stage/shutter.h"
#include "stage/wiring/wire.h"
#include "stage/yard.h"
#include "ui/menu/portal_menus.h"

namespace qp {
namespace {

// Each is chained to the one placed before it.
template <Room stage>
struct DoorTo : oDoor {
    void create() override {
        y -= 32;
        oDoor::create();
        destination = stage;
        // This door is already counted here, so a count of 1 means that no other door exists and
        // it heads the chain.
        firstLevel = countOf<oDoor>() == 1;
        // The last other door visited wins: the third door sets prevRoom to the first, then to the
        // second. This relies on doors being visited in the order they were made.
        for (oDoor& other : each<oDoor>()) {
            if (&other != this) prevRoom = other;
        }
        if (prevRoom) prevRoom->nextRoom = *this;
    }
};
struct FirstDoor : DoorTo<Room::dozoridoAct1> {};
struct SecondDoor : DoorTo<Room::bgTestRoom> {};
struct ThirdDoor : DoorTo<Room::dozoridoAct2> {};

const TestSetup hub{.room = Room::neoH,
                    .placed = {{'a', kind<FirstDoor>}, {'b', kind<SecondDoor>}, {'c', kind<ThirdDoor>}}};

TEST(Doors, UnlockInTheirChainAndOpenOnlyThen) {
    Yard yard(hub);
    yard.walkTo(410);
    yard.tap(Key::Up);
    yard.run(30);
    EXPECT_FALSE(the<FirstDoor>().locked || the<FirstDoor>().active) << "she only ran past it";
    EXPECT_TRUE(the<SecondDoor>().locked && isShut(the<SecondDoor>()) && transitionIsIdle());

    // Finishing the first door's stage has to unlock the second door and leave the third locked.
    // With lastRoom set to that stage, she comes back in at the first door.
    recordLevelData(Room::dozoridoAct1, {});
    game().lastRoom = Room::dozoridoAct1;
    yard.enterRoom(Room::neoH);
    EXPECT_EQ(player().x, yard.at('a').x);
    EXPECT_TRUE(camera().cutsceneActive) << "it shows the door that has opened";
    yard.run(120);
    EXPECT_FALSE(the<SecondDoor>().locked);
    EXPECT_TRUE(the<ThirdDoor>().locked);

    yard.walkTo(410);
    yard.runUntil([] { return isWideOpen(the<SecondDoor>()); });
    const int door = the<SecondDoor>().placedId();
    yard.tap(Key::Up);
    EXPECT_EQ(game().currentLevel, door);
    yard.awaitNextRoom();
    EXPECT_EQ(room(), Room::bgTestRoom);
}

TEST(Doors, AnyOtherDoorShowsASignAndGivesTheCameraBack) {
    Yard yard({.room = Room::neoH});
    oDoor& door = yard.stand<oDoor>(300);
    door.locked = door.levelDoor = false;
    yard.walkTo(280);
    yard.runUntil(any<oTextSign>);
    // Both must be false: the camera has let go of her, and the door's own text is hidden while
    // the sign is there.
    EXPECT_FALSE(camera().follow.covers(player()) || door.text->visible);
    yard.walkTo(600);
    yard.run(40);
    EXPECT_TRUE(camera().follow.covers(player()) && isShut(door));
}

TEST(BossGate, LeadsHerThroughOnceAndNotDuringAFight) {
    Yard yard;
    Instance& gate = yard.stand("oBossGate", 400);
    yard.span<oArena>(64, 400);
    auto& delayer = yard.stand<oBossArenaDelayer>(200);
    yard.hold(Key::Right);
    yard.run(60);
    EXPECT_TRUE(isShut(gate));

    // Right is still held, so the delayer's removal is the one thing that changes before the gate
    // opens.
    destroy(delayer);
    yard.runUntil([&] { return !gate.solid; });
    yard.release(Key::Right);
    yard.runUntil([&] { return gate.solid && isShut(gate); });
    // The key was let go as soon as the gate stopped being solid, so the gate itself must carry
    // her at least 32 px clear before it shuts.
    EXPECT_GE(player().box().left, gate.box().right + 32);
    EXPECT_TRUE(player().onGround && !player().forceRun);

    yard.hold(Key::Left);
    yard.run(90);
    EXPECT_TRUE(isShut(gate) && player().x > gate.x);
}

TEST(WarpPad, WithinARoomNeedsAPartnerOnItsWire) {
    Yard yard({.room = Room::neoH});
    oGHPortal& pad = yard.stand<oGHPortal>(player().x);
    pad.destination = room();
    yard.hold(Key::Up);
    yard.run(5);
    EXPECT_FALSE(pad.active);
    EXPECT_EQ(pad.destination, room());

    oGHPortal& partner = yard.stand<oGHPortal>(600);
    // The wire reaches from x 100 to 600 and so touches both pads. Up has been held since before
    // the partner existed, and no new press is needed.
    yard.span<oButtonWire>(100, 600);
    yard.runUntil([&] { return pad.active; }, 5);
    EXPECT_TRUE(player().nextPad == partner && !player().nextRoom);
}

TEST(HubPortal, LiftsHerToItsMenuAndSetsHerDownIfSheBacksOut) {
    Yard yard({.room = Room::globalH});
    oGHPortalBig& portal = yard.stand<oGHPortalBig>(player().x);
    yard.tap(Key::Up);
    yard.runUntil(any<oMenuHubSelect>, 31);
    yard.run(60);
    EXPECT_LT(player().y, player().yStart - 32);

    // Removing the menu stands in for backing out of it. The portal must let go of her first and
    // offer its arrow again after that.
    destroyAll<oMenuHubSelect>();
    yard.runUntil([&] { return !portal.active; }, 21);
    yard.runUntil([&] { return portal.drawArrow; }, 60);
}

TEST(HubPortal, RefusesWhileRudezWaits) {
    Yard yard({.room = Room::globalH});
    for (const Room stage : {Room::dozoridoAct3, Room::fireAct4, Room::windAct4}) recordLevelData(stage, {});
    oGHPortalBig& portal = yard.stand<oGHPortalBig>(player().x);
    yard.tap(Key::Up);
    EXPECT_TRUE(textboxIsOpen() && !portal.active);
}

}  // namespace
}  // namespace qp
