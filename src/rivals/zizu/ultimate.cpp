// "Manic Eruption": she runs to the middle of her arena and erupts. Fire streams up from her and her gun while beams
// rain from the ceiling; then she rises, gathers a sun over her head and throws it, and the sun burns her arena with
// bursts of beams and ends in one that leaves only its edges.
#include "rivals/zizu/ultimate.h"

#include "art/rivals/zizu/ziduziv.h"
#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "bosses/shots/fire_shot.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "dialogue/cutins/ultimate.h"
#include "gimmicks/gimmick.h"
#include "rivals/zizu/beam.h"
#include "rivals/zizu/heat_zone.h"
#include "rivals/zizu/sun_ball.h"
#include "rivals/zizu/ziduziv.h"
#include "rivals/zizu/zizu.h"
#include "sound/bosses/revor.h"
#include "sound/rivals/zizu.h"
#include "sound/roster/districts.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// All marks are frames of the move, read from elapsedATKFrames. The derived ones come to 375 for
// the end of the rain and 540 + 435 = 975 for the end of the move; jumpFrame and chargeFrame are
// plain numbers, so a later firstRain needs them moved by hand to keep the order.
constexpr Real runEnd = 30, cutinFrame = 45, firstRain = 75, rainEnd = firstRain + 300, jumpFrame = 390;
constexpr Real chargeFrame = 420, launchFrame = 540, endFrame = launchFrame + 435;
// lastRain is 75 + 37 * 8 = 371, the last beat of the rain before rainEnd at 375.
constexpr Real firstShots = 50, lastShots = 310, shotSpacing = 5, rainSpacing = 8, lastRain = 371;
constexpr Real columnWidth = 64;

void trail(const oZizu& self) { leaveAfterimage(self, tints::orange, 10, 3); }

// Her floor spot, and the one above the middle that she gathers the sun at.
void runToSpot(oZizu& self) {
    constexpr Glide run{.rate = 10, .minSpeed = 3, .snapDist = 5};
    constexpr Real dustAhead = 64;
    // Passing on the current animFrame while she is already running lets the run cycle go on; a
    // plain 0 would start it over on each call.
    showAttackSprite(self, self.runningSprite, self.sprite == self.runningSprite ? self.animFrame : 0);
    trail(self);
    // A sign of 0, when she stands on the spot, must not reach facingDir, since offsets and scales
    // are multiplied by it.
    if (const int side = sign(self.xTarg - self.x)) self.facingDir = side;
    // The glide is meant for x alone, so her falling speed is put back after it.
    const Real velY = self.velY;
    EnemyGotoPosition(self, self.xTarg, self.y, run);
    self.velY = velY;
    if (self.x != self.xTarg) return;

    EnemyFreeze(self);
    self.grav = self.baseGrav;
    createEffect(self.x + dustAhead * self.facingDir, self.box().bottom, self.depth - 1, sSkidDust,
                 {.scaleX = self.facingDir});
    // Arriving early skips the rest of the run by moving the clock itself. The caller reads the
    // clock again after this, so the skid at runEnd still happens in the same frame.
    self.elapsedATKFrames = runEnd;
}

void announce(oZizu& self) {
    constexpr Real eyeRow = 199;
    showAttackSprite(self, sZizu_ultStance);
    // She has to face right from here on, because the gun's muzzle offsets in erupt are not
    // mirrored by her facing.
    self.facingDir = 1;
    self.x = self.xTarg;
    self.grav = self.baseGrav;
    self.onGround = true;
    createBossUltCutinFull(self, ptZizuUlt, ptZizuUltFX, eyeRow,
                           {"MANIC ERUPTION", "SOLAR EDGE", "This has been REALLY fun...", "So try not to die!", 75});
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bossPtEarlySprite = ptZizuIntro;
    // The dark lasts 975 - 45 = 930 frames, which is up to the end of the move.
    darkenBackground(endFrame - cutinFrame, 0.5);
}

// Bounds and course are filled in first and projInit comes last, so the shot is not let go half
// set up. Its floor lies 16 px above the arena's, and 90 degrees is straight up.
void fireUp(const oZizu& self, Real x, Real y) {
    auto& shot = spawn<oZiduzivBall>(x, y, self.depth - 10);
    shot.arenaLeft = self.arenaLeft;
    shot.arenaRight = self.arenaRight;
    shot.arenaGroundY = self.arenaGroundY - 16;
    shot.ultVer = true;
    shot.homing = false;
    shot.motionDir = 90;
    shot.projInit = true;
}

// One shot from her head and one from her gun, which she fires herself once it is gone.
void erupt(const oZizu& self) {
    constexpr Real gunX = -75, gunY = -245;
    const Real headY = self.box().top;
    fireUp(self, self.x, headY);
    const oZiduziv* gun = posedPartner(self);
    gun ? fireUp(self, gun->x + gunX, gun->y + gunY) : fireUp(self, self.x, headY);
    restartSound(snBaseShot);
}

// Widens the arena by 64 px on both sides and counts whole columns of 64: an arena 1280 wide gives
// 1408 / 64 = 22. The result is the upper bound of the draw in rain, where column 0 stands at
// arenaLeft.
int columns(const oZizu& self) {
    constexpr Real margin = 64;
    return toInt(floor((self.arenaRight + margin - (self.arenaLeft - margin)) / columnWidth));
}

// Draws again until the column differs from the last one, so two beams running never share a
// column. As lastLaser starts the move at 0, the first beam is never in column 0. The loop needs
// at least two columns to draw from, or it would not end.
void rain(oZizu& self) {
    int column;
    do {
        column = randomInt(0, columns(self));
    } while (column == self.lastLaser);
    spawn<oZizuLaserULT>(self.arenaLeft + columnWidth * column, self.arenaTopY - 64, self.depth + 10);
    self.lastLaser = column;
}

void poseGun(const oZizu& self, Real frame) {
    oZiduziv* gun = posedPartner(self);
    if (!gun) return;
    if (during(frame, runEnd, rainEnd - 1)) {
        // poseZiduziv sets the animation back to its first frame, so it is called just when the
        // pose is not yet on; otherwise loopZiduziv would never see the animation end.
        if (gun->restingSprite != sZiduziv_ult) poseZiduziv(*gun, sZiduziv_ult, 112, -64);
        gun->offX = 112;
        gun->offY = -64;
    }
    if (during(frame, cutinFrame + 1, rainEnd)) loopZiduziv(self);
    // With the rain over, the gun keeps its pose but moves to a spot straight above her, until she
    // jumps.
    if (during(frame, rainEnd, jumpFrame - 1)) {
        gun->offX = 0;
        gun->offY = -128;
    }
}

void gatherSun(oZizu& self) {
    constexpr Real aboveHead = 41, orbRise = -256;
    playSound(snAGNBallChargeUlt);
    // The gun's last window in poseGun closed at jumpFrame, so nothing later in the move asks for
    // it.
    destroyAll<oZiduziv>();
    EnemyFreeze(self);
    showAttackSprite(self, sZizu_ultCharge);
    self.grav = 0;
    // This lift is not fixed: collapseSun shrinks it along with the orb and adds it to the orb's
    // height, which brings the orb down onto her head as it gets smaller.
    self.yOff = orbRise;
    auto& orb = spawn<oZizuBall>(self.x, self.box().top - aboveHead, self.depth - 10);
    orb.ultVer = true;
    orb.maxSpeed = 7;
    orb.direction = 270;
    orb.initDelay = 90;
    orb.size = 18;
    orb.accelRate = 1.1;
    orb.projInit = true;
    orb.endDelay = 120;
    self.orb = orb;
}

void collapseSun(oZizu& self) {
    constexpr Real smallest = 0.5, shrink = 0.95, onHead = 32;
    screenShake(12, 12);
    oZizuBall* orb = self.orb.get();
    if (!orb) return;
    // At 5 percent a call, 18 falls below 0.5 after 70 calls, well within the 119 frames before
    // the throw. By then yOff has gone from -256 to about -7, and the next call settles both on
    // their final values.
    if (orb->size > smallest) {
        orb->size *= shrink;
        self.yOff *= shrink;
    } else {
        orb->size = smallest;
        self.yOff = 0;
    }
    orb->y = self.box().top - onHead + self.yOff;
}

void throwSun(oZizu& self) {
    showAttackSprite(self, sZizu_ultLaunch);
    self.grav = 0;
    playSound(snAGNBallLaunch, {.pitch = 0.8});
    // Should the orb be gone, she still goes through the throw and the move runs on to its end.
    // Its direction of 270, straight down, was set when it was gathered.
    if (oZizuBall* orb = self.orb.get()) {
        orb->size = 0.5;
        orb->maxSize = 2;
        orb->active = true;
        orb->initDelay = 60;
    }
}

// Undoes the protection given at frame 0 and pays for the move: she comes out free but stunned for
// twice her usual maximum, and the wait for the next ultimate starts here. The four star nodes
// leave out the middle of the arena.
void burnOut(oZizu& self) {
    for (const Real dx : {-320, -160, 160, 320}) {
        createStarNode(self, self.arenaMidX + dx, self.arenaGroundY - 64, self.arenaGroundY);
    }
    self.iFrames = 0;
    self.intangible = false;
    self.state = ENEMY_STATE_FREE;
    self.stunTime = 2 * self.maxStunTime;
    self.showFlashing = true;
    self.grav = self.baseGrav;
    self.ultimateCD = self.maxUltimateCD;
}

// --- The sun ---

void burst(oZizuUltBall& self) {
    constexpr int beams = 8;
    constexpr Real spread = 45, offset = 26.5;
    // Even bursts point at 0, 45, 90 and so on, odd ones at 26.5, 71.5, 116.5, so a beam falls
    // into the gap left by the burst before.
    const Real first = self.ammo % 2 == 0 ? 0 : offset;  // its ammo counts its bursts
    for (int i = 0; i < beams; ++i) {
        auto& beam = spawn<oZizuLaser>(self.x, self.y, self.depth + 20);
        beam.rotation = first + spread * i;
        beam.scaleX = 0.5;
        beam.duration = 9;
        beam.initDelay = beam.maxInitDelay;
        // One beam speaks for all eight, so the same sound is not started eight times in one
        // frame.
        beam.playSound = i == 0;
    }
    ++self.ammo;
    self.cooldown = self.maxCooldown;
}

void fireBursts(oZizuUltBall& self) {
    constexpr Real quietEnd = 15, heatAtLeast = 10;
    for (oHeatZoneZizu& zone : each<oHeatZoneZizu>()) {
        zone.active = true;
        // Topping the timer up on each call keeps the zones from running out while the bursts
        // last.
        atLeast(zone.activeTimer, heatAtLeast);
    }
    // With a duration of 180 and a cooldown of 40, bursts come on calls 41, 82, 123 and 164. On
    // the last of these the duration stands at 16, one above the cut-off, so a longer cooldown
    // would lose the fourth burst.
    if (--self.duration <= quietEnd) return;
    if (self.cooldown > 0) {
        --self.cooldown;
    } else {
        burst(self);
    }
}

// True once the sun has gone into its beam.
bool endInBeam(oZizuUltBall& self) {
    constexpr Real reachUp = 960, length = 3200, width = 960, shrink = 0.985;
    // True on the first call alone, since endDelay starts at its maximum and drops below it at the
    // end of that call. The warning gets the full 75 frames, and the beam follows on the 76th
    // call.
    if (self.endDelay == self.maxEndTimer) {
        playSound(snAEGAggro);
        CreateDangerRect(self, self.x, self.y - reachUp, length, width, 270, self.endDelay);
    }
    if (self.endDelay <= 0) {
        destroyAll<oZizuBall>();
        spawn<oZizuLaserULT_End>(self.x, self.y, self.depth);
        destroy(self);
        // The sun is already destroyed here; the true result makes step return without touching it
        // again.
        return true;
    }
    --self.endDelay;
    // Over 75 frames this takes the sun from 2.25 to about 0.72.
    self.baseSize *= shrink;
    return false;
}

}  // namespace

// Runs once a frame as her attack script and picks the stage by the clock. Several windows overlap
// on purpose: the gun's pose, the shots and the rain run side by side from frame 75 to 310.
void AGN_ATK_Ultimate(oZizu& self) {
    Real frame = self.elapsedATKFrames;
    if (frame < endFrame) {
        for (oPlayer& pyxa : each<oPlayer>()) PlayerComboFreeze(pyxa);
    }
    if (frame == 0) {
        self.breakResist = 0.2;
        self.breakPercent = 0;
        self.iFrames = 75;
        self.intangible = true;
        self.showFlashing = false;
        self.grav = self.baseGrav;
        // Cuts off any rise and gives her a downward speed of at least 1, so that she comes down
        // to the floor during the run.
        atLeast(self.velY, 1);
        self.lastLaser = 0;
        self.xTarg = self.arenaMidX - 32;
    }
    if (frame < runEnd) {
        runToSpot(self);
        // runToSpot may have moved the clock to runEnd, and the checks below must see the new
        // value.
        frame = self.elapsedATKFrames;
    }
    if (frame == runEnd) {
        showAttackSprite(self, sZizu_skid);
        // Covers a run that took its whole 30 frames without arriving: she is put on the spot
        // either way.
        self.x = self.xTarg;
        self.grav = self.baseGrav;
    }
    poseGun(self, frame);
    if (during(frame, 41, 44)) showAttackSprite(self, self.restingSprite, self.animFrame);
    if (frame == cutinFrame) announce(self);
    if (during(frame, cutinFrame + 1, rainEnd - 1)) screenShake(5, 5, 90);
    if (during(frame, firstShots, lastShots) && toInt(frame) % toInt(shotSpacing) == 0) erupt(self);
    if (onBeat(frame, firstRain, lastRain, toInt(rainSpacing))) rain(self);

    if (during(frame, rainEnd, jumpFrame - 1)) {
        if (frame == rainEnd) showAttackSprite(self, sZizu_skid);
        EnemyGotoPosition(self, self.arenaMidX, self.y, {.rate = 10, .minSpeed = 1, .snapDist = 3});
    }
    if (frame == jumpFrame) {
        showAttackSprite(self, self.jumpingSprite);
        self.onGround = false;
        // Without gravity the glide below alone decides her path upward.
        self.grav = 0;
    }
    if (during(frame, jumpFrame + 1, chargeFrame - 1)) {
        // She flies clear of whatever she stands on or in, up into the open middle of her arena.
        self.ignoreCollision = true;
        EnemyGotoPosition(self, self.arenaMidX, self.arenaMidY - 160, {.rate = 10, .minSpeed = 2, .snapDist = 10});
        trail(self);
    }
    if (frame == chargeFrame) gatherSun(self);
    if (during(frame, chargeFrame + 1, launchFrame - 1)) collapseSun(self);
    if (frame == launchFrame) throwSun(self);
    if (during(frame, launchFrame + 1, endFrame - 1)) {
        hover(self);
        self.velX = 0;
    }
    if (frame >= endFrame) burnOut(self);
}

// --- The sun ---

oZizuUltBall::oZizuUltBall() { sprite = mask = sZizu_bigBangAttack2; }

void oZizuUltBall::create() {
    class_hazard::create();
    damage = attackDamage = 1;
    intangible = ultimateIntangible = deactiveOverride = true;
    HP = 9999999;
    size = 1;
    // The place of the burst is kept so that step can put the sun back on it each frame, whatever
    // has moved it.
    homeX = x;
    homeY = y;
}

void oZizuUltBall::step() {
    if (!active || playIsHalted() || !any<oZizu>()) return;
    x = homeX;
    y = homeY;
    // The flicker is 0.1 either way while baseSize is 1 or more, and shrinks with the sun below
    // that: at 0.72 it is 0.072.
    const Real flicker = 0.1 * min(1, baseSize);
    size = baseSize + randomRange(-flicker, flicker);
    if (duration > 0) {
        fireBursts(*this);
    } else if (endInBeam(*this)) {
        return;
    }
    scaleX = scaleY = size;
}

void oZizuUltBall::draw() {
    hitstopFreeze(*this);
    class_hazard::draw();
}

}  // namespace qp
