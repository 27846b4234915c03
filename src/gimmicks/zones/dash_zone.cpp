/*
 * Runs a block that opens for a dash and carries the player through, along with the arrows and
 * correctors that turn her on the way. In each step the zone moves, looks for a dash or an entry
 * in stopped time, holds her by rewriting her dash, and then closes or lets her go. It drops its
 * own solid flag before she is shifted, so that it does not block the move. The active flag
 * records that it has her, and dashZoneEnd relies on it to undo the hold once. Arrows and
 * correctors steer by writing dashDirX and dashDirY.
 */
#include "gimmicks/zones/dash_zone.h"

#include "art/gimmicks/dash_zones.h"
#include "gimmicks/bumpers/dash_bounce.h"
#include "gimmicks/heading.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/launchers/bubble.h"
#include "gimmicks/looks.h"
#include "gimmicks/platforms/carrying.h"
#include "gimmicks/ride_kit.h"
#include "gimmicks/zones/forced_dash.h"

namespace qp {
namespace {

constexpr Real driftsOutAt = -48;

bool holdsDirection(const Player& pyxa) { return pyxa.heldX() != 0 || pyxa.heldY() != 0; }

// Both axes are taken together, so holding up alone also clears a sideways direction. With nothing
// held, the old direction stays.
void steerByKeys(Player& pyxa) {
    if (!holdsDirection(pyxa)) return;
    pyxa.dashDirX = pyxa.heldX();
    pyxa.dashDirY = pyxa.heldY();
}

// --- Before it has her ---

void standFrozen(oDashzone& self, Player& pyxa) {
    self.sprite = sDashZone_freeze;
    self.solid = true;
    // Tested 4 lower, so she can stand on the ice or sink slightly into its top. Any deeper and
    // she loses her dash and is lifted by 10 a step until she is clear.
    if (!overlaps({self, self.x, self.y + 4}, pyxa)) return;
    if (pyxa.state == PLAYER_STATE_DASH) PlayerDashReset(pyxa);
    PlayerFreeze();
    pyxa.y -= 10;
}

void dressForRoom(oDashzone& self) {
    const bool inOrigin = here().seedLook;
    self.sprite = inOrigin ? sDashZone_origin : sDashZone2;
    self.lineSprite = inOrigin ? sDashZone_originLine : sDashZone_line;
}

void carryAndPush(oDashzone& self, Player& pyxa) {
    if (!self.solid) return;
    // It must not count itself as being in her way.
    self.solid = false;
    if (standsOn(pyxa, self)) shiftIfFree(pyxa, self.addlX, 0);
    // Looks one step ahead. If she is in the way, the zone pushes her along and stays solid. If
    // she cannot be moved, or a dash is about to arrive, it stays open and slides over her.
    const bool inItsWay = overlaps({self, self.x + self.addlX, self.y}, pyxa);
    self.solid = !inItsWay || (self.resolidFrames <= 0 && shiftIfFree(pyxa, self.addlX, 0));
}

void dashZoneMove(oDashzone& self, Player& pyxa) {
    if (self.addlX == 0 || inHitstop()) return;
    self.x += self.addlX;
    carryAndPush(self, pyxa);
    if (self.x <= driftsOutAt) destroy(self);
}

// Moves her that far if it takes her into the zone and into nothing else.
bool slipIn(oDashzone& self, Player& pyxa, Real dx, Real dy) {
    if (!overlaps({pyxa, pyxa.x + dx, pyxa.y + dy}, self)) return false;
    const bool wasSolid = self.solid;
    // With the zone open, shiftIfFree is stopped only by other things. If it is, she stays put and
    // the zone becomes as solid as it was.
    self.solid = false;
    self.active = shiftIfFree(pyxa, dx, dy);
    self.solid = wasSolid && !self.active;
    return self.active;
}

// In stopped time, walking up to it is enough. `idleReach` is how far she feels sideways with neither side held.
void takeFromTimeStop(oDashzone& self, Player& pyxa, Real idleReach, bool keysOnly) {
    constexpr Real reach = 8;
    if (self.active || !isFreeInTimeStop(pyxa)) return;
    // A held side reaches 8. With none held, step passes her facing as idleReach, so a zone within
    // 1 in front of her is enough.
    if (!slipIn(self, pyxa, pyxa.heldX() != 0 ? reach * pyxa.heldX() : idleReach, reach * pyxa.heldY())) return;
    self.timestopMode = true;
    dashFromTimeStop(pyxa, keysOnly || holdsDirection(pyxa));
}

bool awaitsDash(const oDashzone& self, const Player& pyxa) {
    return !self.active && !self.timestopMode && pyxa.state == PLAYER_STATE_DASH;
}

// True if her dash is about to reach it.
bool catchDash(oDashzone& self, Player& pyxa) {
    // A speed of 6 looks 10 ahead and a speed of 20 looks 25. A speed of 0 looks no distance along
    // that axis.
    const auto ahead = [](Real speed) { return sign(speed) * max(10, 1.25 * abs(speed)); };
    const Real dx = ahead(pyxa.velX), dy = ahead(pyxa.velY);
    if (!awaitsDash(self, pyxa) || !overlaps({pyxa, pyxa.x + dx, pyxa.y + dy}, self)) return false;
    self.solid = false;
    // Should something block slipIn, the zone still stays open for the dash to arrive by itself,
    // as closeUp waits for this to run out.
    self.resolidFrames = 2;
    slipIn(self, pyxa, dx, dy);
    return true;
}

// --- While it has her ---

void commitToDash(Player& pyxa, Real speed, bool holdsTimeStill) {
    if (pyxa.timeStopped && holdsTimeStill) raiseHitstop(19.8);
    pyxa.dashSpeed = speed;
    // Stored momentum replaces the zone's speed. Its sign is dropped, because the direction is
    // kept in dashDirX and dashDirY.
    if (holdsMomentum(pyxa)) {
        atLeast(pyxa.momentumFrames, 10);
        pyxa.dashSpeed = abs(pyxa.storedMomentum);
    }

    atLeast(pyxa.noControlFrames, 5);
    resetSquashStretch(pyxa);
    PlayerButtonReset(pyxa);
    PlayerComboFreeze(pyxa);
    pyxa.state = PLAYER_STATE_DASH;
    pyxa.dashes = pyxa.grav = 0;
    // Set back to 1 in every step that holds her, so the dash does not age inside the zone.
    // dashZoneEnd writes the values that she goes on with.
    pyxa.dashFrames = pyxa.dashDecay = 1;
    pyxa.committedDash = pyxa.ignoreKnockback = pyxa.dontReviveYet = pyxa.maxoutOverride = true;
    pyxa.dashVuln = pyxa.dashTrails = pyxa.onGround = false;
}

// She gets a say only when she would otherwise bounce to and fro for ever.
void offerSteering(Player& pyxa) {
    constexpr Real longFlight = 30;
    // After a long flight a single bounce is enough to give her the keys; otherwise it takes 3.
    // The limit returns to 3 once the keys have been read.
    if (pyxa.lastBounceTime >= longFlight) pyxa.maxConsecutiveBounces = 1;
    // commitToDash has just put her in the dash state, so any other state here means that she has
    // been taken out of it since.
    const bool adrift = (pyxa.dashDirX == 0 && pyxa.dashDirY == 0) || pyxa.state != PLAYER_STATE_DASH;
    if (!adrift && pyxa.consecutiveBounces < pyxa.maxConsecutiveBounces) return;

    PlayerInputCheck(pyxa);
    pyxa.lastBounceTime = 0;
    pyxa.maxConsecutiveBounces = 3;
    steerByKeys(pyxa);
}

void hold(oDashzone& self, Player& pyxa, Real speed, const Pose& pose) {
    self.solid = false;
    if (!self.active) effectOn(pyxa, sDashBurst, {.rotation = directionOf(pyxa.velX, pyxa.velY)});
    self.active = true;

    // A sliding zone stands still while time does, and one that has slid up to a wall would bounce her between the
    // wall and its arrow for ever: it lets the time stop run out.
    commitToDash(pyxa, speed, self.addlX == 0);
    pyxa.overrideSprite = pose.of(pyxa);
    if (everyNth(pyxa, 4)) leaveAfterimage(pyxa, tints::blue, 16);
    if (everyNth(pyxa, 8)) effectOn(pyxa, sDashBurst, {.scale = 0.5, .rotation = dashAngle(pyxa)});

    PlayerDeflectCheckZone(pyxa);
    pyxa.onGround = false;
    offerSteering(pyxa);
    headAlong(pyxa, pyxa.velX);
    if (pyxa.velX != 0) pyxa.forceDir = pyxa.facingDir;
}

// `idleSide` is where she goes if no direction is held; 0 leaves her last dash's.
void closeUp(oDashzone& self, Player& pyxa, int idleSide) {
    if (self.resolidFrames > 0) return;
    self.solid = true;
    // If she is still inside when it turns solid, she is dashed out instead of being left embedded
    // in it.
    if (!pyxa.hasControl || !overlaps(self, pyxa)) return;

    PlayerInputCheck(pyxa);
    // Set before the keys are applied, so that a held direction wins over it.
    if (idleSide != 0) {
        pyxa.dashDirX = idleSide;
        pyxa.dashDirY = 0;
    }
    steerByKeys(pyxa);
    forceDash(pyxa, 1);
}

// An entry in stopped time, a boost ring and a bubble dash get through as well, whatever her state
// is.
bool passesThrough(const oDashzone& self, const Player& pyxa) {
    return pyxa.state == PLAYER_STATE_DASH || self.timestopMode || inGimmick(pyxa, PlayerGimmick_BoostRing) ||
           inGimmick(pyxa, PlayerGimmick_BubbleDash);
}

void dashZoneEnd(oDashzone& self, Player& pyxa) {
    self.timestopMode = false;
    // step calls this whenever she is outside, however far away. The flag lets the rest run once,
    // for a zone that had her; without it, distant zones would keep overwriting her control and
    // dash timers.
    if (!std::exchange(self.active, false)) return;

    pyxa.noControlFrames = 0;
    pyxa.hasControl = true;
    // With momentum frames left she leaves at the stored speed, this time with its sign.
    if (pyxa.momentumFrames != 0) pyxa.velX = pyxa.storedMomentum;
    pyxa.consecutiveBounces = pyxa.lastBounceTime = pyxa.framesBetweenBounces = 0;
    pyxa.maxConsecutiveBounces = 3;
    pyxa.dashFrames = 4;
    pyxa.dashDecay = pyxa.baseDashDecay;
    pyxa.overrideSprite = {};
    pyxa.ignoreKnockback = pyxa.committedDash = false;
    if (!pyxa.timeStopped) PlayerRestoreDashes(1);
}

void shimmer(oDashzone& self) {
    self.img = (self.img + 0.1) % info(sDashZone_BG).frames;
    if (self.textureScroll) self.textureOffset = (self.textureOffset + self.textureVel) % info(sDashZone_BG).width;
    if (self.sparkleCD > 0) return countDown(self.sparkleCD);

    const Box box = self.box();
    for (int left = randomInt(1, 3); left > 0; --left) {
        createEffect(randomRange(box.left, box.right), randomRange(box.top, box.bottom), self.depth - 1,
                     choose({sDashZone_glint, sDashZone_mote}), {.scale = randomRange(0.5, 1.25)});
    }
    self.sparkleCD = 2 * randomInt(2, 8);
}

// Unlike playerInPlay, the zones go on through hitstop: only a pause stops them.
oPlayer* playerUnlessPaused() { return gameIsPaused() ? nullptr : first<oPlayer>(); }

}  // namespace

oDashzone::oDashzone() {
    sprite = sDashZone2;
    lineSprite = sDashZone_line;
}

void oDashzone::create() {
    class_active::create();
    joinLayer(*this, "dashZone");
}

void oDashzone::step() {
    oPlayer* found = playerUnlessPaused();
    if (!found) return;
    Player& pyxa = *found;
    // Ice returns before the movement and the dash handling, so it neither slides nor takes her
    // in.
    if (frozen) return standFrozen(*this, pyxa);
    // Chosen anew in every step, so a zone that stops being frozen gets its usual look back.
    dressForRoom(*this);
    if (PlayerIsWarping()) {
        solid = false;
        return;
    }

    timestopMode = timestopMode && pyxa.timeStopped && overlaps(*this, pyxa);
    countDown(resolidFrames);
    dashZoneMove(*this, pyxa);
    // The arrow takes over the zone's x, so the two cannot drift apart.
    if (oDashzoneRedirect* arrow = addlX != 0 ? touching<oDashzoneRedirect>(*this) : nullptr) arrow->x = x;
    // dashZoneMove may just have destroyed the zone, and then it must not take hold of her.
    if (!exists() || pyxa.dashCounter) return;

    takeFromTimeStop(*this, pyxa, pyxa.facingDir, false);
    // catchDash comes first because it also acts: it opens the zone and tries to slip her in. The
    // other tests go on holding her in the steps after that.
    if (catchDash(*this, pyxa) || timestopMode || active || overlaps(*this, pyxa)) {
        hold(*this, pyxa, pyxa.runSpeed - 2, ballPose);
        pyxa.hyperNodeTick = false;
    }
    if (passesThrough(*this, pyxa)) {
        solid = false;
    } else {
        closeUp(*this, pyxa, 0);
    }
    if (!overlaps(*this, pyxa)) dashZoneEnd(*this, pyxa);
    if (!inHitstop()) shimmer(*this);
}

void oDashzone::draw() {
    drawSelf(*this);
    if (frozen) return;
    drawPattern(*this, sDashZone_BG, {.frame = img, .scroll = textureOffset, .opacity = 0.5});
    SpriteStyle style = styleOf(*this);
    // The outline stays fully opaque even when the zone itself is drawn faded.
    style.opacity = 1;
    drawSprite(lineSprite, 0, x, y, style);
}

void oDashzone::onDestroy() {
    // A zone that is destroyed around her has to let go, or her override sprite and committedDash
    // would stay set.
    if (oPlayer* pyxa = first<oPlayer>()) dashZoneEnd(*this, *pyxa);
}

// Unlike step, it looks a fixed 8 ahead of a dash, moves her at 7 and falls back on her facing
// when no direction is held.
void dashZoneChecks(oDashzone& self) {
    constexpr Real speed = 7, reach = 8;
    constexpr Pose pose{ballPose.plain, ballPose.fullRez};
    oPlayer* found = first<oPlayer>();
    if (!found) return;
    Player& pyxa = *found;

    self.timestopMode = self.timestopMode && pyxa.timeStopped && overlaps(self, pyxa);
    dashZoneMove(self, pyxa);
    takeFromTimeStop(self, pyxa, 0, true);
    if (awaitsDash(self, pyxa)) slipIn(self, pyxa, reach * sign(pyxa.velX), reach * sign(pyxa.velY));
    if (self.timestopMode || self.active || overlaps(self, pyxa)) hold(self, pyxa, speed, pose);

    self.solid = false;
    if (pyxa.state != PLAYER_STATE_DASH && !self.timestopMode) closeUp(self, pyxa, pyxa.facingDir);
    if (overlaps(self, pyxa)) return;
    // Has to be read before dashZoneEnd clears it, so that gravity is suspended only for a player
    // the zone really had.
    if (self.active) {
        pyxa.gravTimer = 12;
        pyxa.grav = 0;
    }
    dashZoneEnd(self, pyxa);
}

oDashzoneRedirect::oDashzoneRedirect() { sprite = sDashRedirect; }

void oDashzoneRedirect::step() {
    oPlayer* pyxa = playerUnlessPaused();
    if (!pyxa) return;

    const Real xDir = alongX(1, rotation), yDir = alongY(1, rotation);
    // A dash that already goes the arrow's way is left alone. Without this test she would be put
    // back on its centre in every step and could not get away.
    const bool astray = pyxa->dashDirX != xDir || pyxa->dashDirY != yDir;
    if (pyxa->state == PLAYER_STATE_DASH && astray && overlaps(*this, *pyxa)) {
        pyxa->x = x;
        pyxa->y = y;
        pyxa->dashDirX = xDir;
        pyxa->dashDirY = yDir;
        playSound(snBoost);
    }
    if (addlX == 0 || inHitstop()) return;
    x += addlX;
    if (x <= driftsOutAt) destroy(*this);
}

void oDashzoneCorrector::step() {
    oPlayer* pyxa = playerUnlessPaused();
    if (!pyxa) return;
    if (pyxa->state != PLAYER_STATE_DASH || !overlaps(*this, *pyxa)) {
        // Leaving the area or ending the dash starts the wait over, so the 60 steps have to be
        // spent in one unbroken dash.
        cooldown = maxCooldown;
        return;
    }

    const oDashzone* zone = touching<oDashzone>(*this);
    if (!zone || !overlaps(*zone, *pyxa)) return;
    countDown(cooldown);
    // Once the wait is over, her direction is rewritten in every further step until she is out.
    if (cooldown > 0) return;
    pyxa->dashDirX = headingOf(rotation).x;
    pyxa->dashDirY = headingOf(rotation).y;
}

REGISTER_KIND(oDashzone);
REGISTER_KIND(oDashzoneRedirect);
REGISTER_KIND(oDashzoneCorrector);

}  // namespace qp
