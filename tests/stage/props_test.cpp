/*
 * Checks breakable props and trigger zones by what they do to her, to an enemy or to the scenery.
 * Props are stood on the floor and punched, while zones are spanned over the yard's height and
 * walked into or waited out. Things that remove themselves are held through a Ref, which turns
 * empty when they are gone and so serves as the end condition of a wait.
 */
#include "core/backdrop/parallax.h"
#include "core/effects/debris.h"
#include "stage/props/break_gate.h"
#include "stage/yard.h"
#include "stage/zones/zones.h"
#include "support/drawn.h"
#include "support/fight.h"

namespace qp {
namespace {

// An attackable draws only its flashes unless it says otherwise.
TEST(Props, CanBeSeen) {
    Yard yard;
    for (const char* name : {"oBreakGate", "oFCrate", "oStreetSign", "oButton", "oDButtonDoor", "oBossGate",
                             "oGoalReactor", "oSandbag", "oParryTut", "oTutCrate", "oTutDoor"}) {
        Instance& prop = yard.stand(name, 400);
        yard.run();
        EXPECT_FALSE(drawnSprites(prop.sprite).empty()) << name;
        destroy(prop);
    }
}

TEST(BreakGates, BlockHerUntilTheyBurstAwayFromHer) {
    struct Case {
        const char* name;
        bool lowEffects;
        int pieces;
    };
    // Low effects leave the short gate without debris, yet the hex gate still throws its 15
    // pieces.
    for (const Case& test :
         {Case{"oBreakGate", false, 15}, {"oBreakGateShort", true, 0}, {"oBreakGateHex", true, 15}}) {
        SCOPED_TRACE(test.name);
        Yard yard;
        globals().optimized = test.lowEffects;
        const Ref<> gate = yard.stand(test.name, 200);
        // Tests the gate as an obstacle at her own height without walking her into it. She is then
        // set down 20 px left of its edge, so debris flying away from her has a positive velX.
        EXPECT_TRUE(CollisionCheck(player(), 200, player().y));
        player().x = gate->box().left - 20;
        yard.punchUntil([&] { return !gate; });
        EXPECT_EQ(countOf<fx_debris>(), test.pieces);
        for (const fx_debris& piece : each<fx_debris>()) EXPECT_GT(piece.velX, 0);
    }
}

TEST(StreetSign, FliesOffAndWearsDownWhatItMeets) {
    Yard yard;
    const Ref<> sign = yard.stand("oStreetSign", 150);
    auto& enemy = yard.stand<PlainEnemy>(230);
    enemy.moveScript = {};
    yard.punchUntil([&] { return !sign; });
    yard.runUntil([&] { return enemy.breakPercent > 9; }, 60);
    yard.runUntil([] { return !any<enemy_dead>(); }, 200);
}

TEST(Zones, ControlReturnsJustAfterHerWayOutOfADisablingZone) {
    Yard yard;
    auto& zone = yard.span<zoneControlDisable>(64, 200);
    // One frame lets the zone take hold before the key goes down; she must then not move at all.
    yard.run();
    yard.hold(Key::Right);
    yard.run(20);
    EXPECT_EQ(player().x, player().xStart);
    destroy(zone);
    yard.runUntil([] { return player().velX > 0; }, 6);
}

TEST(Zones, ForcedDamageGetsThroughHerRecovery) {
    Yard yard;
    // Her recovery outlasts the whole test, so an ordinary hit could not explain the lost health.
    // Exactly one point may go, even with 60 further frames after the trigger has vanished.
    player().recoveryFrames = 600;
    const Ref<> trigger = yard.span(findKind("trigForceDamage"), 200, 260);
    yard.walkRightUntil([&] { return !trigger; });
    yard.run(60);
    EXPECT_EQ(player().HP, player().maxHP - 1);
}

TEST(Zones, AComboKeeperFillsRezOnlyToNinety) {
    Yard yard;
    yard.span<zoneComboKeeper>(64, 200).rez = 2;
    player().rezPercent = 85;
    player().comboTimer = 10;
    yard.run(240);
    // The gain comes in steps of 2 while she is below ninety: 85, 87, 89, 91. The last step may
    // overshoot, and nothing is added after it.
    EXPECT_EQ(player().rezPercent, 91);
}

TEST(Zones, AScrollingTriggerDrivesTheSceneryAsSheCrossesIt) {
    Yard yard;
    oBGController& background = spawn<oBGController>(0, 0);
    setLayerAsBackground(background, "GUI", {.scrollX = 0.5, .speedX = 3});
    yard.span(findKind("trigHXA1Scrolling"), 400, 460);
    yard.run();
    EXPECT_EQ(background.bgLayers[0].parallax.speedX, 3);
    yard.walkRightUntil([] { return player().x > 420; });
    EXPECT_EQ(background.bgLayers[0].parallax.speedX, -7.5);
}

TEST(Zones, ARegionTriggerKeepsAwakeOnlyWhatItFindsAtEachPulse) {
    Yard yard;
    Instance& early = yard.span<zoneGravReset>(300, 320);
    yard.span(findKind("trigForceActive"), 280, 600);
    yard.run();
    auto& late = yard.span<zoneGravReset>(500, 520);
    EXPECT_TRUE(as<class_active>(early)->deactiveOverride);
    // The first pulse came on frame 1 and found the early zone. After 179 more frames the late
    // zone is still untouched, and the next frame, 181, brings the second pulse.
    yard.run(179);
    EXPECT_FALSE(late.deactiveOverride);
    yard.run();
    EXPECT_TRUE(late.deactiveOverride);
}

}  // namespace
}  // namespace qp
