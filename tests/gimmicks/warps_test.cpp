/*
 * Checks what carries her from one place to another or holds her on the way: portals, teleports,
 * warp pads, district warps and the orbit orb. Pairs are joined by a wire laid with wireUp, and a
 * test then waits until she arrives, often counting the frames. Most scenes end with expectFree,
 * since a warp takes control from her and has to give it back. The last test destroys the holder
 * halfway to see that she is let go even then.
 */
#include "bosses/arena_portals.h"
#include "core/camera/triggers.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/field.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/warps/hub_warp.h"
#include "gimmicks/warps/portal.h"
#include "gimmicks/warps/teleport.h"
#include "gimmicks/zones/dash_zone.h"
#include "stage/hub/portals.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

// The wire lies centred between the two and is stretched to reach both, in units of 32. From 0 to
// 1500 its middle is at 750 and its scaleX 46.875. Its ends must fall on the things it joins, so
// both have to be in place first.
void wireUp(const Instance& from, const Instance& to) {
    auto& wire = spawn<oButtonWire>((from.x + to.x) / 2, (from.y + to.y) / 2);
    wire.scaleX = distanceBetween(from, to) / 32;
    wire.rotation = directionBetween(from, to);
}

// An entrance just ahead of her, and an exit high up and out of view.
struct PortalField : Field {
    oPortal_blue& entrance = put<oPortal_blue>(70, 40);
    oPortal_orange& exit = put<oPortal_orange>(1300, 400);

    // Both portals are members, so they already exist when the wire is laid between them.
    PortalField() { wireUp(entrance, exit); }

    void passThrough() {
        runUntil(PlayerIsWarping, 60);
        // Right is let go during the warp, so that a held key has no part in the speed she comes
        // out with.
        release(Key::Right);
        runUntil([&] {
            // This is checked on each frame of the warp: the camera has a long way to go, and she
            // may be seen only when it shows her.
            EXPECT_TRUE(pyxa.opacity == 0 || objectOnscreen(pyxa));
            return !PlayerIsWarping();
        });
        EXPECT_LT(distanceBetween(pyxa, exit), 48);
    }
};

TEST(Portal, TurnsHerSpeedToTheExit) {
    struct Case {
        Real angle, scaleX;
        double velX, velY;
    };
    // The exit's angle turns her 20 and a negative scaleX mirrors it. At 45 degrees each part is
    // 20 × 0.7071 = 14.14, and upwards is negative.
    for (const Case& c : {Case{0, 1, 20, 0}, Case{0, -1, -20, 0}, Case{90, 1, 0, -20}, Case{45, 1, 14.14, -14.14}}) {
        PortalField field;
        field.exit.rotation = c.angle;
        field.exit.scaleX = c.scaleX;
        field.pyxa.x = field.entrance.x - 30;
        field.pyxa.velX = 20;
        field.pyxa.velY = 0;
        // The entrance is stepped by hand so that it takes her at exactly 20, before a frame of
        // walking can change that.
        field.entrance.step();
        field.passThrough();
        EXPECT_NEAR(field.pyxa.velX.value(), c.velX, 0.01);
        EXPECT_NEAR(field.pyxa.velY.value(), c.velY, 0.7) << "she has had a frame of gravity";
        field.expectFree();
    }
}

TEST(Portal, CapsADashAndStartsOneInsideAZone) {
    PortalField field;
    field.dash({Key::Right});
    field.passThrough();
    // A dash comes out as a plain speed of 10.
    EXPECT_EQ(field.pyxa.velX, 10);

    PortalField zoned;
    // The zone surrounds the exit at 1300, 400, so she appears inside it and must start dashing
    // the way the exit faces.
    zoned.fill<oDashzone>(1200, 500, 1600, 300);
    zoned.hold(Key::Right);
    zoned.passThrough();
    zoned.run(8);
    EXPECT_TRUE(zoned.pyxa.committedDash);
    EXPECT_EQ(zoned.pyxa.dashDirX, 1);
}

TEST(Portal, HandsHerBackToHerRide) {
    PortalField field;
    // An exit turned by 180 sends the flight back the way it came, so dirX goes from 1 to -1. The
    // speed grows by a fifth, from 16 to 19.2.
    field.exit.rotation = 180;
    startFlight(field.pyxa, PlayerGimmick_RailCannonShot, {.dirX = 1, .dirY = 0, .speed = 16, .frames = 100});
    field.passThrough();
    EXPECT_TRUE(inGimmick(field.pyxa, PlayerGimmick_RailCannonShot));
    EXPECT_EQ(field.pyxa.cannonDirX, -1);
    EXPECT_EQ(field.pyxa.cannonShotSpeed, 19.2);
}

TEST(Portal, NothingSeizesHerOnTheWay) {
    PortalField field;
    field.hold(Key::Right);
    field.runUntil(PlayerIsWarping, 60);
    // These are put at the entrance once the warp has begun, each a thing that would take hold of
    // her if she were not warping.
    for (const char* kindName : {"oForceDrill", "oDrillStart", "oTube2Way", "oOrbitOrb"}) field.put(kindName, 70, 40);
    field.passThrough();
    EXPECT_FALSE(field.pyxa.skipStepChecks);
}

TEST(Teleport, MovesHerAtTheWhitestMomentOrAtOnce) {
    for (const auto& [instant, frames] : {std::pair{false, 38}, {true, 1}}) {
        Field field;
        // A Ref is kept because the trigger is destroyed in the end, and a plain reference could
        // not be asked about that.
        const Ref<trig_portal> trigger = field.put<trig_portal>(0, 30);
        trigger->instant = instant;
        wireUp(*trigger, field.put<trig_portalEnd>(1500, 30));
        // The slow kind moves her after 38 frames and is still in hitstop at that moment. The
        // instant one needs a single frame and no hitstop.
        EXPECT_EQ(field.runUntil([&] { return field.right() == 1500; }), frames);
        EXPECT_EQ(inHitstop(), !instant);
        EXPECT_FALSE(any<oButtonWire>() || any<trig_portalEnd>());
        field.expectFree();
        EXPECT_FALSE(trigger);
        EXPECT_TRUE(objectOnscreen(field.pyxa));
    }
}

// A portal that a fight opens while another is still carrying her waits for her to be through, and takes her on.
TEST(Teleport, OneThatAFightOpensOnHerWayTakesHerOnOnceSheIsThrough) {
    Field field;
    wireUp(field.put<trig_portal>(0, 30), field.put<trig_portalEnd>(1500, 30));
    const oCameraFocus& focus = field.put<oCameraFocus>(3000, 30);
    wireUp(focus, field.put<trig_portalEnd>(4500, 30));
    // Hitstop shows that the first portal has hold of her, which is the moment the fight opens the
    // second.
    field.runUntil([] { return inHitstop(); });
    OGN_ArenaTransition(field.pyxa);
    // She must still arrive at the first end. A second portal that cut in would take her to 4500
    // without stopping at 1500.
    field.runUntil([&] { return field.right() == 1500; });
    field.runUntil([&] { return field.right() == 4500; }, 80);  // the rest of the first one's flash, and the second
}

TEST(Teleport, LeadsToTheNearestBattleEnd) {
    Field field;
    field.put<trig_portalBattleEnd>(1500, 30);
    field.put<trig_portalBattleEnd>(-900, 30);
    // No wire is laid here: battleEnd makes the trigger look for an end by distance, and 900 to
    // the left beats 1500 to the right. The end that was used is gone afterwards.
    field.put<trig_portal>(0, 30).battleEnd = true;
    field.run(80);
    EXPECT_EQ(field.right(), -900);
    EXPECT_EQ(countOf<trig_portalBattleEnd>(), 1);
}

TEST(OrbitOrb, SwingsHerRoundAndFlingsHerAlongTheTangent) {
    Field field;
    oPlayer& pyxa = field.pyxa;
    const Instance& orb = field.put("oOrbitOrb", 20, 200);
    field.hold(jumpKey);
    field.runUntil([&] { return inGimmick(pyxa, PlayerGimmick_Orbit); }, 30);
    field.release(jumpKey);
    field.run();
    // A jump right after she is caught must not throw her off. Letting go works once
    // orbitInitFrames has run out.
    field.tap(jumpKey);
    ASSERT_TRUE(inGimmick(pyxa, PlayerGimmick_Orbit)) << "too early";

    field.runUntil([&] { return pyxa.orbitInitFrames <= 0; });
    // Gives the angle she moves round the orb in one frame, whichever way she circles.
    const auto turnInAFrame = [&] {
        const Real was = directionBetween(orb, pyxa);
        field.run();
        return abs(turnBetween(was, directionBetween(orb, pyxa)));
    };
    EXPECT_EQ(turnInAFrame(), 6);
    field.hold(dashKey);
    // Holding dash slows the swing to a quarter.
    EXPECT_EQ(turnInAFrame(), 1.5);

    // The window is under 4 degrees wide. At 1.5 a frame she cannot step over it, as she could at
    // 6, so dash stays held. Leaving near 45 degrees splits 16.5 into about 11.7 each way, hence
    // the limits of 10.
    field.runUntil([&] { return abs(turnBetween(pyxa.orbitTangent + (pyxa.orbitDir < 0 ? 180 : 0), 45)) < 2; });
    field.tap(jumpKey);
    EXPECT_EQ(lengthOf(pyxa.velX, pyxa.velY), 16.5);
    EXPECT_TRUE(pyxa.velX > 10 && pyxa.velY < -10);
    field.expectFree();
}

TEST(WarpPad, BeamsHerToItsPartner) {
    Field field;
    auto &pad = field.put<oGHPortal>(0, 0), &partner = field.put<oGHPortal>(900, 0);
    // The destination is the room she is already in, so the pad has to beam her to the partner on
    // its wire.
    pad.destination = room();
    wireUp(pad, partner);
    field.tap(Key::Up);
    EXPECT_EQ(field.runUntil([&] { return field.right() == 900; }), 76);
    EXPECT_EQ(field.runUntil([&] { return field.pyxa.state == PLAYER_STATE_FREE; }), 59);
    field.expectFree();
}

TEST(WarpPad, WithoutAPartnerSetsHerDownWhereSheWas) {
    for (const Script<Player> gimmick : {PlayerGimmick_WarpPad, PlayerGimmick_DistrictReturn}) {
        Field field;
        // The pad has no wire, so each script must run to its end and give her back where she
        // stood.
        field.pyxa.curPad = field.put<oGHPortal>(0, 0);
        startGimmick(field.pyxa, gimmick);
        field.run(130);
        EXPECT_EQ(field.right(), 0);
        field.expectFree();
    }
}

TEST(DistrictWarp, LeavesLaterForTheOriginSeed) {
    for (const auto& [hub, frames] : {std::pair{Room::neoH, 106}, {Room::originH, 331}}) {
        Field field;
        field.put<oGHPortalBig>(0, 0);
        // The room's opening transition has to be over first, or the wait below would end at once.
        field.runUntil(transitionIsIdle);
        PlayerWarpToDistrict(hub);
        EXPECT_EQ(field.runUntil([] { return !transitionIsIdle(); }), frames);
        EXPECT_EQ(the<oTrans>().target, hub);
    }
}

TEST(Holders, LetHerGoWhenTheyAreDestroyed) {
    using Setup = Instance& (*)(Field&);
    const Setup holders[] = {
        [](Field& field) -> Instance& {
            // Here the exit is the one destroyed, while the entrance she went into stays.
            auto& exit = field.put<oPortal_orange>(500, 100);
            wireUp(field.put<oPortal_blue>(0, 40), exit);
            return exit;
        },
        [](Field& field) -> Instance& { return field.put("oOrbitOrb", 0, 100); },
        [](Field& field) -> Instance& { return field.fill<oDashzone>(-900, 200, 900, 0); },
        [](Field& field) -> Instance& {
            field.hold(Key::Up);
            return field.put<oGHPortal>(0, 0);
        },
        [](Field& field) -> Instance& { return field.fill<oDrillZone>(-900, 200, 900, 0); },
    };
    for (const Setup setUp : holders) {
        Field field;
        Instance& holder = setUp(field);
        SCOPED_TRACE(Kind::of(holder).name());
        field.run(15);
        // Without this a holder that never caught her would pass the checks below.
        ASSERT_NE(field.pyxa.state, PLAYER_STATE_FREE);
        destroy(holder);
        field.expectFree();
        EXPECT_FALSE(field.pyxa.skipStepChecks || field.pyxa.ignoreCollision);
    }
}

}  // namespace
}  // namespace qp
