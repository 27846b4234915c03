// ZADERODE's three attacks, and what they leave in its sky.
#include "art/bosses/zaderode.h"
#include "art/combat/effects.h"
#include "bosses/kit.h"
#include "bosses/zaderode/zaderode.h"
#include "combat/shots/jet_shots.h"
#include "core/camera/camera.h"
#include "core/effects/screen.h"
#include "enemies/attacks/bullet.h"
#include "enemies/attacks/telegraph.h"
#include "player/player.h"
#include "sound/bosses/revor.h"
#include "sound/bosses/zaderode.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "sound/enemies.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr int aimFrames = 30;  // every sweep glides to its post and takes aim for this long

// Its attacks measure by half its size.
Real halfWidth(const oCloudBoss& self) { return info(self.sprite).width / 2.0; }
// These read the sprite worn at the moment of the call, so a result belongs to the pose in use.
// The aim helpers take their measure before CLD_ATK_Shoot() puts the new attack sprite on.
Real halfHeight(const oCloudBoss& self) { return info(self.sprite).height / 2.0; }

// Every attack hands over to a hop, with the cooldown that it started with.
void finish(oCloudBoss& self) {
    // Leaving the attack state is also what ends a storm lightning that hangs on the boss. The
    // sweeps arrive here with `actionCharges` at 0, so a single hop follows them. The tornado and
    // the lightning leave the charges alone, so what CLD_ACT_Move() last refilled is spent on
    // extra hops.
    self.state = ENEMY_STATE_FREE;
    self.attackScript = CLD_ACT_Move;
}

// The wind-up: the storm gathers round it, larger than itself.
void gather(const oCloudBoss& self) {
    // Both effects follow the boss, because it starts gliding to its post while they play.
    createEffect(self.x, self.y, self.depth - 10, sCloudBoss_gather, {.follow = self});
    createEffect(self.x, self.y, self.depth - 10, sChargeGlint, {.follow = self, .scale = 3});
}

void shoot(const oCloudBoss& self, Real x, Real y, Real direction, Real speed) {
    constexpr Real bulletSize = 1;
    // Shots take Pyxa's depth rather than the boss's own.
    ShootBullet_NoCollide(self, x, y, sCloudBullet, direction, speed, bulletSize, player().depth);
}

// Aim is worked out from the post and not from where the boss is, since it is chosen on frame 0,
// before the boss has glided there.
Real toward(const oCloudBoss::Post& from, Real x, Real y) { return directionBetween(from.x, from.y, x, y); }

// --- The sweeps ---

enum ShotConfig { fromTheRight, fromTheMiddle, pinwheel, bursts };

// From the right wall's middle post the stream swings between the top and the floor of the arena's
// middle. `shotAngleInverse` starts at the far end and runs the other way, so in the pinch two
// streams cross. The swap decides which end comes first.
void aimFromTheRight(oCloudBoss& self) {
    const Real sh = halfHeight(self);
    Real firstY = self.arenaTopY + sh, secondY = self.arenaGroundY - sh;
    if (Chance(0.5)) std::swap(firstY, secondY);
    self.attackSprite = sCloudBoss_sweep;
    self.posIdx = 1;
    self.shotDuration = 90;
    self.actionCharges = self.inPinch() ? 1 : 0;
    self.shotAngle = toward(self.post(1), self.arenaMidX, firstY);
    self.shotAngleTo = toward(self.post(1), self.arenaMidX, secondY);
    self.shotAngleInverse = self.shotAngleTo;
    // The sweep fires on frames 30, 33 and so on to 120, which is 31 volleys with 30 steps between
    // them. A thirtieth of the angle per volley therefore lands the last one exactly on
    // `shotAngleTo`. Change the duration or the shot rate and this divisor must change too.
    self.shotAngleRate = (self.shotAngleTo - self.shotAngle) / 30;
}

// From the top it sweeps down through the floor's middle, from the floor up through the top's.
void aimFromTheMiddle(oCloudBoss& self) {
    const Real sw = halfWidth(self);
    Real firstX = self.arenaLeft + sw, secondX = self.arenaRight - sw;
    if (Chance(0.5)) std::swap(firstX, secondX);
    self.attackSprite = sCloudBoss_spread;
    self.posIdx = Chance(0.5) ? 4 : 3;
    self.shotDuration = 90;
    self.actionCharges = self.inPinch() ? 1 : 0;
    const oCloudBoss::Post& from = self.post(self.posIdx);
    // Post 3 is at the top and post 4 at the floor. The two ends are exchanged for post 4, so for
    // the same draw of `firstX` the stream turns the same way round from either post.
    if (self.posIdx == 3) {
        self.shotAngle = toward(from, firstX, self.arenaMidY);
        self.shotAngleTo = toward(from, secondX, self.arenaMidY);
    } else {
        self.shotAngle = toward(from, secondX, self.arenaMidY);
        self.shotAngleTo = toward(from, firstX, self.arenaMidY);
    }
    self.shotAngleInverse = self.shotAngleTo;
    self.shotAngleRate = (self.shotAngleTo - self.shotAngle) / 30;
}

// The two aim points lie straight above and below the centre post, so the angles are half a turn
// apart. Firing lasts from frame 30 to 150, which is 41 volleys with 40 steps between them, so
// each step is 180 / 40 = 4.5 degrees.
void aimPinwheel(oCloudBoss& self) {
    constexpr Real quarterTurn = 90;
    const Real sh = halfHeight(self);
    Real firstY = self.arenaTopY + sh, secondY = self.arenaGroundY - sh;
    if (Chance(0.5)) std::swap(firstY, secondY);
    self.attackSprite = sCloudBoss_spread;
    self.posIdx = 5;
    self.shotDuration = 120;
    self.actionCharges = self.inPinch() ? 1 : 0;
    self.shotAngle = toward(self.post(5), self.arenaMidX, firstY);
    self.shotAngleTo = toward(self.post(5), self.arenaMidX, secondY);
    // Turning both ends by the same quarter leaves the rate as it is and only moves the start from
    // upright to level.
    if (Chance(0.5)) {
        self.shotAngle += quarterTurn;
        self.shotAngleTo += quarterTurn;
    }
    self.shotAngleRate = (self.shotAngleTo - self.shotAngle) / 40;
}

// No angle is set here, because CLD_ATK_Shoot() tracks Pyxa until the burst begins. The charges
// are repeats after the first burst: normally four bursts of six volleys (frames 30 to 45), in the
// pinch five bursts of five (frames 30 to 42).
void aimBursts(oCloudBoss& self) {
    self.attackSprite = sCloudBoss_storm;
    self.posIdx = Chance(0.5) ? 0 : 2;
    self.shotDuration = self.inPinch() ? 12 : 15;
    self.actionCharges = self.inPinch() ? 4 : 3;
}

// A sweep can still come twice running. The first draw matches the last one a quarter of the time,
// and a third of those are let stand, so about one choice in twelve is a repeat.
void chooseSweep(oCloudBoss& self) {
    constexpr Real forcedAnew = 0.67;
    self.shotConfig = randomInt(0, 3);
    if (Chance(forcedAnew)) {
        while (self.shotConfig == self.lastShotConfig) self.shotConfig = randomInt(0, 3);
    }
    self.lastShotConfig = self.shotConfig;
    // `aimFrames` is a multiple of this rate, so the first volley falls on the very frame that the
    // aiming ends. The volley counts of the sweeps rest on that.
    self.shotRate = 3;
    switch (self.shotConfig) {
        case fromTheRight: aimFromTheRight(self); break;
        case fromTheMiddle: aimFromTheMiddle(self); break;
        case pinwheel: aimPinwheel(self); break;
        default: aimBursts(self); break;
    }
    self.xTo = round(self.post(self.posIdx).x);
    self.yTo = round(self.post(self.posIdx).y);
}

// Fires one volley and then moves the angles on, so the first volley goes out at the starting
// angle. The pinch adds streams to a pattern but leaves its speed alone.
void fireSweep(oCloudBoss& self) {
    constexpr Real muzzleIn = 64;
    const Box body = self.box();
    const bool pinch = self.inPinch();
    restartSound(snBASShot);
    switch (self.shotConfig) {
        case fromTheRight:
        case fromTheMiddle: {
            // At the right post the shots leave near the left edge of its body, the side that
            // faces the arena. From the middle posts they leave its centre, and more slowly.
            const bool fromItsNose = self.shotConfig == fromTheRight;
            const Real x = fromItsNose ? body.left + muzzleIn : self.x;
            const Real speed = fromItsNose ? 16 : 12;
            shoot(self, x, self.y, self.shotAngle, speed);
            if (pinch) shoot(self, x, self.y, self.shotAngleInverse, speed);
            self.shotAngle += self.shotAngleRate;
            self.shotAngleInverse -= self.shotAngleRate;
            break;
        }
        // The two muzzles fire in opposite directions, and the pinch fills in the quarters between
        // them. At an angle of 90 the arms point to 90 and 270, and in the pinch also to 180 and
        // 360.
        case pinwheel: {
            constexpr Real speed = 14;
            const Real left = body.left + muzzleIn, right = body.right - muzzleIn;
            shoot(self, left, self.y, self.shotAngle, speed);
            shoot(self, right, self.y, self.shotAngle + 180, speed);
            if (pinch) {
                shoot(self, left, self.y, self.shotAngle + 90, speed);
                shoot(self, right, self.y, self.shotAngle + 270, speed);
            }
            self.shotAngle += self.shotAngleRate;
            break;
        }
        default: {
            constexpr Real speed = 14, fan = 45;
            shoot(self, self.x, self.y, self.shotAngle, speed);
            if (pinch) {
                shoot(self, self.x, self.y, self.shotAngle + fan, speed);
                shoot(self, self.x, self.y, self.shotAngle - fan, speed);
            }
            break;
        }
    }
}

}  // namespace

// Frame 0 chooses a sweep and sets its target. CloudBossStep() glides the boss there during the
// aiming frames, and from frame 30 on volleys go out until the duration is over. Spare charges
// then rewind the clock for another pass.
void CLD_ATK_Shoot(oCloudBoss& self) {
    constexpr int reAimFrom = 15;
    const Real t = self.elapsedATKFrames;
    self.sprite = self.attackSprite;
    if (t == 0) {
        chooseSweep(self);
        // chooseSweep() has just changed `attackSprite`, so the sprite set above it is already out
        // of date.
        self.sprite = self.attackSprite;
        gather(self);
        return;
    }
    // Tracking stops one frame before the first volley. The whole burst then flies along one line,
    // which she can step out of.
    if (self.shotConfig == bursts && t < aimFrames) self.shotAngle = directionToPlayer(self);
    if (t >= aimFrames && toInt(t) % toInt(self.shotRate) == 0) fireSweep(self);
    if (t < self.shotDuration + aimFrames) return;
    if (self.actionCharges <= 0) return finish(self);
    --self.actionCharges;
    // The reversed rate sends both streams back the way they came. Bursts do not use the rate;
    // they rewind to frame 15 instead, which gives 15 frames to aim again, while the other sweeps
    // skip the aiming.
    self.shotAngleRate = -self.shotAngleRate;
    self.elapsedATKFrames = self.shotConfig == bursts ? reAimFrom : aimFrames;
}

void CLD_ATK_Tornado(oCloudBoss& self) {
    constexpr int firstTornado = 60, endFrame = 300, forced = 360;
    constexpr Real headwind = -25, calmStrip = 128, rowSpacing = 80;
    const Real t = self.elapsedATKFrames;
    const int period = self.inPinch() ? 16 : 20;
    self.attackSprite = self.sprite = sCloudBoss_storm;

    if (t == 0) {
        self.posIdx = 1;
        self.xTo = round(self.post(1).x);
        self.yTo = round(self.post(1).y);
        // `shotAngleRate` serves here as the speed at which the target height moves up and down,
        // scaled by the camera's zoom.
        self.shotAngleRate = 6 * camera().currentZoom;
        playSound(snCLDWind);
        createEffectSpeedLines(self, forced, false);
        gather(self);
        return;
    }
    const Real sh = halfHeight(self);
    // Only the target moves here. The glide in CloudBossStep() chases it, so the boss bobs a
    // little behind. The speed flips when the target comes within half its height of the floor or
    // the top.
    self.yTo += self.shotAngleRate;
    if (self.yTo >= self.arenaGroundY - sh || self.yTo <= self.arenaTopY + sh) self.shotAngleRate = -self.shotAngleRate;
    oPlayer& pyxa = player();
    // The wind pushes her left until she is within 128 pixels of the left wall, where she can
    // stand out of it.
    if (pyxa.x > self.arenaLeft + calmStrip) pyxa.addlX = headwind;

    // At a period of 20 they come on frames 60, 80 and so on to 300, which makes 13. At 16 the
    // first is on frame 64 and the last on 288, which makes 15.
    if (t >= firstTornado && toInt(t) % period == 0) {
        playSound(snWooshBreak, {.pitch = randomRange(1.05, 1.2)});
        auto& tornado = spawn<oCloudTornado>(self.x, self.arenaTopY + rowSpacing * randomInt(1, 3), self.depth - 10);
        if (self.inPinch()) {
            // In the pinch they fly faster and turn upward sooner. The step() of the tornado reads
            // these values afresh, so setting them after the spawn is enough.
            tornado.riseFactor = 1.5;
            tornado.baseSpeed *= 1.25;
            tornado.arcDelay *= 0.75;
        }
    }
    if (t >= endFrame) finish(self);
}

void CLD_ATK_Lightning(oCloudBoss& self) {
    constexpr int warnFrame = 30, strikeFrame = 60;
    constexpr Real pressedBelow = 224, pressedLeftOf = 160, warnLength = 720, warnWidth = 128;
    const Real t = self.elapsedATKFrames;
    const Real sweepFrames = self.inPinch() ? 75 : 150;
    self.attackSprite = self.sprite = sCloudBoss_spread;

    if (t == 0) {
        // The post index is only a note for the next hop, which will not pick post 3. The real
        // target is the top left corner, where the sweep to the right begins.
        self.posIdx = 3;
        self.xTo = self.arenaLeft + halfWidth(self);
        self.yTo = self.arenaTopY + halfHeight(self) / 2;
        gather(self);
        return;
    }
    oPlayer& pyxa = player();
    // She is pressed down toward the floor and left toward the storm's starting side, until she is
    // low enough and far enough left.
    if (pyxa.y < self.arenaGroundY - pressedBelow) pyxa.addlY = 12;
    if (pyxa.x > self.arenaLeft + pressedLeftOf) pyxa.addlX = -5;

    if (t == warnFrame) {
        CreateDangerRect(self, self.x, self.y, warnLength, warnWidth, 270, 30).depth = self.depth + 10;
    }
    if (t == strikeFrame) {
        screenShake(35, 20, 90);
        playSound(snCLDStrike);
        // The step is measured from where the boss really is at the strike. Over 600 pixels it
        // would be 4 a frame, or 8 in the pinch, which has half the frames for the same way.
        self.sweepStep = (self.arenaRight - halfWidth(self) - self.x) / sweepFrames;
        spawn<oCloudLightning>(self.x, self.box().bottom, self.depth - 10);
    }
    if (t >= strikeFrame) self.xTo += self.sweepStep;
    if (t >= strikeFrame + sweepFrames) finish(self);
}

// --- The lightning ---

oCloudLightning::oCloudLightning() { sprite = sCloudLightning; }

// The bolt remembers its place relative to the middle of the boss's underside. CLD_ATK_Lightning()
// spawns it right there, so its offsets are 0 and it hangs straight below.
void oCloudLightning::create() {
    class_hazard::create();
    size = scaleX = scaleY = 3;
    attackDamage = 1;
    counterable = intangible = true;
    if (const oCloudBoss* boss = first<oCloudBoss>()) {
        offsetX = x - boss->x;
        offsetY = y - boss->box().bottom;
    }
}

void oCloudLightning::step() {
    state = ENEMY_STATE_ATTACK;
    intangible = true;
    const oCloudBoss* boss = first<oCloudBoss>();
    if (boss) {
        x = boss->x + offsetX;
        y = boss->box().bottom + offsetY;
    }
    // With `destroyOnLoop` it lasts for one run of its animation, whatever the boss does.
    // Otherwise it lasts as long as the boss is there and attacking, so a stun or a phase change
    // ends it as well.
    if (destroyOnLoop ? animation_end(*this) : !boss || boss->state != ENEMY_STATE_ATTACK) destroy(*this);
}

REGISTER_KIND(oCloudLightning);

// --- The tornado ---

oCloudTornado::oCloudTornado() { sprite = sCloudTornado; }

void oCloudTornado::create() {
    class_hazard::create();
    attackDamage = 1;
    counterable = intangible = true;
    velY = 0;
}

void oCloudTornado::step() {
    if (inHitstop()) return;
    velX = baseSpeed;
    if (arcDelay > 0) {
        countDown(arcDelay);
    } else {
        // The climb starts at no less than one pixel a frame and multiplies from there. With a
        // factor of 1.5 it goes -1.5, -2.25, -3.375, so the path curves up ever more steeply.
        velY = min(velY, -1) * riseFactor;
    }
    state = ENEMY_STATE_ATTACK;
    attackPrep = 0;
    x += velX;
    y += velY;
    countDown(timer);
    if (timer <= 0 || !objectOnscreen(*this)) return destroy(*this);

    // A charged shot breaks the tornado and is itself left to fly on. Plain pellets below are
    // destroyed and the tornado stays.
    if (const oJetChargeShot* charged = touching<oJetChargeShot>(*this)) {
        createEffect(charged->x, charged->y, depth - 10, sShotBlocked, {.scale = 2});
        return destroy(*this);
    }
    for (oJetShot* pellet : allTouching<oJetShot>(*this)) {
        if (is<oJetChargeShot>(*pellet)) continue;
        playSound(snBlock);
        createEffect(pellet->x, pellet->y, depth - 10, sShotBlocked);
        destroy(*pellet);
    }
}

REGISTER_KIND(oCloudTornado);

// --- The ball ---

oCloudBall::oCloudBall() { sprite = sCloudBall; }

void oCloudBall::create() {
    class_hazard::create();
    attackDamage = 1;
    velY = 0;
    grav = 1;
}

// The speed to the left is rebuilt from `baseSpeed` on each moving frame, so clearing it in
// hitstop loses nothing. The fall speed is kept through the pause.
void oCloudBall::step() {
    constexpr Real earshot = 480, bounce = -0.95;
    if (inHitstop()) {
        velX = 0;
        return;
    }
    velX = -baseSpeed;
    if (bounces) grav = 1;
    velY += grav;
    state = ENEMY_STATE_ATTACK;
    attackPrep = 0;
    // The check looks one step ahead and only while falling, so a ball on its way up is not turned
    // back. A fall of 20 becomes a rise of 19. A ball that does not bounce loses its gravity for
    // good and goes on level from there.
    if (velY > 0 && CollisionCheck(*this, x, y + velY)) {
        if (bounces) {
            velY *= bounce;
            playSound(snShotBounce);
        } else {
            velY = grav = 0;
        }
    }
    x += velX;
    y += velY;
    if (const oPlayer* pyxa = first<oPlayer>(); pyxa && gapBetween(*this, *pyxa) < earshot) playSoundIfIdle(snAEGBall);
    if (everyNthFrame(5)) leaveAfterimage(*this, tints::yellow, 10);
    countDown(timer);
    if (timer <= 0 || !objectOnscreen(*this)) destroy(*this);
}

REGISTER_KIND(oCloudBall);

}  // namespace qp
