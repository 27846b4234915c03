/*
 * Follows power from its sources through wires to doors, and checks what a crate or a heavy blow
 * does to such parts. A source and a door are linked by lying under the same wire span, with no
 * explicit connection, so the positions in a test are its wiring. Power has to be written anew
 * frame by frame, which makes creation order and hitstop matter.
 */
#include "enemies/ko.h"
#include "enemies/reactions.h"
#include "stage/arena/arena.h"
#include "stage/arena/delayer.h"
#include "stage/props/crate.h"
#include "stage/shutter.h"
#include "stage/wiring/button.h"
#include "stage/wiring/wire.h"
#include "stage/wiring/wired_door.h"
#include "stage/yard.h"

namespace qp {
namespace {

// A source as a battery is one: it writes to its wires, and stands still in hitstop.
struct Feeder : Zone {
    bool on = true;
    void step() override {
        if (on && !inHitstop()) powerWires(*this);
    }
};

TEST(Wires, AButtonOpensItsDoorForNinetyFrames) {
    Yard yard;
    oButton& button = yard.stand<oButton>(150);
    yard.span<oButtonWire>(140, 400);
    // Overlaps the first wire between 380 and 400, yet power must not pass from wire to wire: the
    // door at 580 stays shut.
    yard.span<oButtonWire>(380, 600);
    oDButtonDoor& door = yard.stand<oDButtonDoor>(300);
    oDButtonDoor& doorOnNextWire = yard.stand<oDButtonDoor>(580);

    yard.punchUntil([&] { return button.active; });
    EXPECT_EQ(yard.runUntil([&] { return !button.active; }), 91);
    EXPECT_GT(door.animFrame, door.frameCount() - 2);
    EXPECT_TRUE(isShut(doorOnNextWire) && doorOnNextWire.solid);
    yard.runUntil([&] { return isShut(door) && door.solid && !door.intangible; }, 20);
}

TEST(Wires, AWriterPowersADoorWhicheverWasPlacedFirst) {
    // Starts sorted, so next_permutation goes through all six orders of source, wire and door.
    std::array order{0, 1, 2};
    do {
        Yard yard;
        for (const int thing : order) {
            if (thing == 0) yard.stand<Feeder>(300);
            if (thing == 1) yard.span<oButtonWire>(290, 500);
            if (thing == 2) yard.stand<oDButtonDoor>(480);
        }
        yard.run();
        raiseHitstop(5);
        // The source writes nothing during hitstop. Four of its five frames pass here, so the ten
        // checks below span the moment it ends, and the door may not flicker.
        yard.run(4);
        for (int frame = 0; frame < 10; ++frame) {
            yard.run();
            ASSERT_TRUE(the<oDButtonDoor>().active) << order[0] << order[1] << order[2];
        }
        the<Feeder>().on = false;
        yard.runUntil([] { return !the<oDButtonDoor>().active; }, 3);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(WiredDoor, FollowsItsWireUnlessAFightIsOn) {
    struct Case {
        bool defaultOpen, powered, fight, open;
    };
    // Power flips a door away from its default, so a powered door that is open by default shuts. A
    // fight cancels the power and leaves the default, open or shut.
    for (const Case& test : {Case{true, false, false, true},
                             {true, true, false, false},
                             {true, true, true, true},
                             {false, true, true, false}}) {
        Yard yard;
        yard.stand<Feeder>(300).on = test.powered;
        yard.span<oButtonWire>(290, 500);
        oDButtonDoor& door = yard.stand<oDButtonDoor>(480);
        door.defaultOpen = test.defaultOpen;
        if (test.fight) {
            yard.span<oArena>(64, 600);
            yard.stand<oBossArenaDelayer>(200);
        }
        yard.run(30);
        EXPECT_EQ(door.solid, !test.open) << test.defaultOpen << test.powered << test.fight;
    }
}

TEST(WiredDoor, NeverClosesOnHer) {
    Yard yard;
    yard.span<trig_wire>(64, 280);
    yard.span<oButtonWire>(64, 340);
    oDButtonDoor& door = yard.stand<oDButtonDoor>(330);
    // Takes her out of the trigger, which ends at 280, and up to the door at 330. The power is
    // gone, but the door has to stay passable until she has moved on.
    yard.walkTo(310);
    yard.run(30);
    EXPECT_FALSE(door.active || door.solid);
    yard.walkTo(400);
    yard.runUntil([&] { return door.solid && isShut(door); }, 20);
}

TEST(WiredDoor, BreaksOnlyUnderOneHeavyBlow) {
    Yard yard;
    const Ref<oDButtonDoor> door = yard.stand<oDButtonDoor>(200);
    // Two blows of 247 add up to far more than 248, so the door's survival shows that damage is
    // not summed. A single blow of 248 breaks it.
    for (const int breakDamage : {247, 247, 248}) {
        ASSERT_TRUE(door);
        EnemyAttackReactions(*door, 5, 0, 1, breakDamage);
        yard.runUntil([] { return !inHitstop(); });
        yard.run();
    }
    EXPECT_FALSE(door);
    EXPECT_GT(the<enemy_dead>().velX, 0);
}

TEST(Crate, IsShovedStraightOntoAButtonAndHoldsItDown) {
    Yard yard;
    oFCrate& crate = yard.stand<oFCrate>(164);
    oButton& button = yard.stand<oButton>(216);
    yard.run(5);
    // Taken after five frames of settling, since stand leaves a thing's lower edge one pixel above
    // the floor. The shove must not change this height.
    const Real restingY = crate.y;
    yard.punchUntil([&] { return crate.x > 164; });
    yard.runUntil([&] { return button.active; });
    yard.runUntil([&] { return crate.state == ENEMY_STATE_FREE; });
    EXPECT_EQ(crate.y, restingY);

    crate.x = button.x;
    // Far longer than the ninety frames a struck button stays on, so the crate's weight must be
    // what holds it.
    yard.run(200);
    EXPECT_TRUE(button.active);
}

}  // namespace
}  // namespace qp
