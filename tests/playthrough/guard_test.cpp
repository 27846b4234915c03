// The autopilot defends herself only from what a player would have seen coming.
#include "art/enemies/shots.h"
#include "drive/autopilot/autopilot.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/gimmick.h"
#include "stage/arena/arena.h"
#include "support/fight.h"

namespace qp {
namespace {

struct Outcome {
    bool stoppedTime = false, hurt = false;
};

// A shot at her height, from so far off on her right, while the autopilot has the keys.
Outcome shotFrom(Real distance) {
    Street street;
    oPlayer& pyxa = player();
    drive::Pilot pilot = drive::autopilot();
    Outcome outcome;
    const Ref<oBullet> shot = ShootBullet(pyxa, pyxa.x + distance, pyxa.y, sBullet, 180, 9, 1);
    for (int frame = 1; frame <= 90 && shot; ++frame) {
        pilot(frame, global<Input>().keyboard);
        street.run();
        outcome.stoppedTime |= pyxa.timeStopped;
    }
    outcome.hurt = pyxa.HP < pyxa.maxHP;
    return outcome;
}

TEST(Guard, DashesThroughAShotSeenComingAndStopsTime) {
    const Outcome seen = shotFrom(400);
    EXPECT_TRUE(seen.stoppedTime);
    EXPECT_FALSE(seen.hurt);
}

// Too close to react to, as it would be for a shot from out of view: the room, not the player, is at fault.
TEST(Guard, IsHitByAShotThatSpringsUpBesideHer) {
    const Outcome sudden = shotFrom(40);
    EXPECT_FALSE(sudden.stoppedTime);
    EXPECT_TRUE(sudden.hurt);
}

// On the jet she steers out of a warning across its width as soon as she has watched it, though her dashes could
// carry her through what comes along it: a beam lasts longer than any dash.
TEST(Guard, FliesOutOfAWarningAcrossItsWidth) {
    Street street;
    oPlayer& pyxa = player();
    pyxa.y -= 160;
    startGimmick(pyxa, PlayerGimmick_Jet);
    street.run(10);
    const Real bandY = pyxa.y + 40, halfWidth = 128;
    const Ref<oDangerRect> band = CreateDangerRect(pyxa, pyxa.x + 400, bandY, 800, 2 * halfWidth, 180, 60);
    drive::Pilot pilot = drive::autopilot();
    for (int frame = 1; frame <= 60 && band; ++frame) {
        pilot(frame, global<Input>().keyboard);
        street.run();
    }
    EXPECT_GT(abs(pyxa.y - bandY), halfWidth);
    EXPECT_EQ(pyxa.dashes, pyxa.maxDashes);
}

// Held in an arena, where the route only leads on once the fight is over, she dodges into the blow, towards whoever
// threw it, not back the way the route goes.
TEST(Guard, InAnArenaDodgesTowardsTheBlowNotAlongTheRoute) {
    Street street;
    oPlayer& pyxa = player();
    world().layout.route = {{.x = 40, .y = pyxa.y.value()}};
    oArena& arena = spawn<oArena>(512, pyxa.y - 96);
    arena.scaleX = 30;
    arena.scaleY = 8;
    punchbag(street.stand(400));
    street.run(5);
    ASSERT_TRUE(arena.active);
    drive::Pilot pilot = drive::autopilot({.defends = true});
    const Ref<oBullet> shot = ShootBullet(pyxa, pyxa.x + 300, pyxa.y, sBullet, 180, 9, 1);
    int dashedWay = 0;
    for (int frame = 1; frame <= 90 && shot && dashedWay == 0; ++frame) {
        pilot(frame, global<Input>().keyboard);
        street.run();
        if (pyxa.state == PLAYER_STATE_DASH) dashedWay = pyxa.facingDir;
    }
    EXPECT_EQ(dashedWay, 1);
}

}  // namespace
}  // namespace qp
