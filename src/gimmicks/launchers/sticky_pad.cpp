/*
 * Carries her along a track and lets her jump off with the sled's speed. The pad's step moves
 * between three phases: waiting at its start for her to meet the aura, racing to an end marker,
 * and resting before it goes back. Meanwhile PlayerGimmick_StickyLaunchPad holds her on the pad
 * and watches for the jump. The two sides share stickyPadID and the pad's active, cooldown and
 * curSpeed, from which the strength of the jump is read.
 */
#include "gimmicks/launchers/sticky_pad.h"

#include "art/gimmicks/pads.h"
#include "core/camera/triggers.h"
#include "gimmicks/ride_kit.h"
#include "sound/stage.h"

namespace qp {
namespace {

// Shared by the drawn aura and the contact test, so that what is seen is what catches her.
constexpr Real auraScale = 0.5;

// Where a pad comes back to. Each makes its own.
struct oStickyPadStart : class_active {
    oStickyPadStart() {
        sprite = sStickyPadStart;
        visible = false;
        deactiveOverride = true;
    }
};

// Mirroring by scaleX reverses the track, and by scaleY the side she sits on. The old start marker
// goes before the new one is made, so a pad that turns does not leave a second one behind.
void layTrack(oStickyPad& self) {
    constexpr Real markerOffset = 32;

    self.lastAng = self.rotation;
    self.xDir = alongX(sign(self.scaleX), self.rotation);
    self.yDir = alongY(sign(self.scaleX), self.rotation);
    self.xNorm = alongX(sign(self.scaleY), self.rotation + 90);
    self.yNorm = alongY(sign(self.scaleY), self.rotation + 90);
    destroy(self.startPoint);
    self.startPoint = spawn<oStickyPadStart>(self.x + abs(self.yDir) * self.scaleY * markerOffset,
                                             self.y + abs(self.xDir) * markerOffset, self.depth + 10);
}

void travel(oStickyPad& self, Real distance) {
    self.x += distance * self.xDir;
    self.y += distance * self.yDir;
}

// It feels for a marker with its tail, so that it stops on the marker and not in front of it.
template <class Marker>
bool hasReached(const oStickyPad& self, int way) {
    // The minus sign puts the probe behind the movement both ways. A sled 64 wide at scale 1 would
    // feel 32 + 24 = 56 behind its middle.
    const Real tail = -way * (info(sStickyPad).width * abs(self.scaleX) / 2 + 24);
    return touching<Marker>(self, self.x + tail * self.xDir, self.y + tail * self.yDir);
}

bool hasJustStopped(const oStickyPad& self) {
    // With a wait of 30 and a grace of 20 this holds while cooldown is above 10. If the wait is
    // shorter than the grace, max() makes it hold for the whole wait.
    return !self.active && self.cooldown > max(0, self.maxCooldown - self.maxJumpTime);
}

// Along the track, or on a wall into it.
void faceTrack(const oStickyPad& self, Player& pyxa) {
    // On a vertical track xDir is 0, so she faces against the normal.
    const int way = self.xDir != 0 ? sign(self.xDir) : -sign(self.xNorm);
    if (way != 0) headAlong(pyxa, pyxa.forceDir = way);
}

bool auraMeets(oStickyPad& self, const Player& pyxa) {
    // The mask and scale are swapped for this test alone. The result is worked out before the
    // scope ends and puts them back.
    ScopedValue aura(self.mask, sMagPlatAuraIn);
    ScopedValue width(self.scaleX, auraScale), height(self.scaleY, auraScale);
    return overlaps(self, pyxa);
}

void awaitRider(oStickyPad& self, Player& pyxa) {
    self.deactiveOverride = false;
    self.sprite = sStickyPad;
    if (!auraMeets(self, pyxa) || PlayerIsWarping()) return;

    faceTrack(self, pyxa);
    PlayerDashReset(pyxa);
    PlayerAttackReset(pyxa);
    startGimmick(pyxa, PlayerGimmick_StickyLaunchPad);
    atLeast(pyxa.noControlFrames, 3);
    pyxa.stickyPadID = self;
    self.active = true;
    self.canStart = false;
    // Has to be above 0, because race() builds speed by multiplying.
    self.curSpeed = 2;
}

void race(oStickyPad& self) {
    self.deactiveOverride = true;
    self.sprite = sStickyPadFast;
    self.cooldown = self.maxCooldown;
    travel(self, self.curSpeed);
    // Goes 2, 2.4, 2.88 and so on. Once it is at or past the top, the next step sets it to exactly
    // maxSpeed.
    self.curSpeed = self.curSpeed < self.maxSpeed ? self.curSpeed * self.accFactor : self.maxSpeed;
    if (!hasReached<oStickyPadEnd>(self, 1)) return;

    self.curSpeed = 0;
    self.active = false;
    playSound(snLandMineStart);
    screenShake(self.maxSpeed, 10, self.rotation);
}

void goBack(oStickyPad& self) {
    // Read before the count, so the step that uses up the last of the wait still stands still.
    // After a leap cooldown is 0, and the pad turns back at once from wherever it is.
    const bool waits = self.cooldown > 0;
    countDown(self.cooldown);
    self.sprite = hasJustStopped(self) ? sStickyPadWarn : sStickyPad;
    if (waits) return;
    self.curSpeed = 0;
    travel(self, -self.baseSpeed);
    self.canStart = hasReached<oStickyPadStart>(self, -1);
}

// --- Her side ---

Real launchSpeed(const oStickyPad& pad) { return hasJustStopped(pad) ? pad.maxSpeed : pad.curSpeed; }

void leadCamera(const Player& self, const oStickyPad& pad) {
    const Real lead = launchSpeed(pad) != 0 ? 160 : 0;
    if (!touching<trigCameraFocusV>(self)) camera().tempOffsetX = pad.xDir * lead;
    if (!touching<trigCameraFocusH>(self)) camera().tempOffsetY = pad.yDir * lead;
}

void sitOn(Player& self, const oStickyPad& pad) {
    constexpr Real thickness = 6;
    const Real halfWidth = self.box().right - self.x, halfHeight = toSoles(self);
    // Her middle goes 6 plus half her size away from the pad along the normal. On a flat track,
    // with her soles 20 below her origin, that is 26 up or down and nothing sideways.
    self.x = pad.x + pad.xNorm * (thickness + abs(pad.yDir) * halfWidth);
    self.y = pad.y + pad.yNorm * (thickness + abs(pad.xDir) * halfHeight);
}

void leap(Player& self, oStickyPad& pad) {
    constexpr Real kick = 10;
    // Must come before the pad is reset below, because launchSpeed() depends on active and
    // cooldown. At 18 along a flat track to the right, carriedX is 22.5.
    const Real carriedX = launchSpeed(pad) * pad.xDir * 1.25, carriedY = launchSpeed(pad) * pad.yDir;

    pad.active = pad.canStart = false;
    pad.cooldown = 0;
    self.stickyPadID = {};
    endGimmick(self);
    self.noControlFrames = 2;
    self.onGround = false;
    self.grav = 0;
    self.velX = carriedX + pad.xNorm * kick;
    if (pad.xDir == 0) {  // a wall jump
        self.gravTimer = 7;
        self.velY = -0.33 * self.wallJumpStrength + carriedY / 2;
        self.addlX = 1.2 * self.wallJumpStrength * pad.xNorm;
        faceAlong(self, pad.xNorm);
    } else {
        self.gravTimer = 4;
        // With the normal straight up (yNorm -1) on a flat track this is -10 - 2 = -12, and addlY
        // adds another -3.
        self.velY = carriedY + pad.yNorm * kick - 2;
        self.addlX = 0.33 * self.velX;
    }
    self.addlY = self.velY / 4;
}

}  // namespace

oStickyPad::oStickyPad() {
    sprite = sStickyPad;
    deactiveOverride = true;
}

void oStickyPad::create() {
    class_active::create();
    layTrack(*this);
}

void oStickyPad::step() {
    oPlayer* pyxa = playerInPlay();
    if (!pyxa) return;
    // A turned pad takes the place where it is now as its new start.
    if (rotation != lastAng) layTrack(*this);
    if (!active && canStart) return awaitRider(*this, *pyxa);
    if (active) race(*this);
    // Not an else: race() may just have stopped the pad, and its wait then begins in the same
    // step.
    if (!active) goBack(*this);
}

void oStickyPad::draw() {
    if (!active && canStart) drawSprite(sMagPlatAuraIn, game().frames / 5, x, y, {.scale = auraScale});
    drawSelf(*this);
}

oStickyPadEnd::oStickyPadEnd() {
    sprite = sStickyPadEnd;
    deactiveOverride = true;
}

void oStickyPadEnd::step() {
    const oPlayer* pyxa = first<oPlayer>();
    animFrame = pyxa && inGimmick(*pyxa, PlayerGimmick_StickyLaunchPad);
}

REGISTER_KIND(oStickyPad);
REGISTER_KIND(oStickyPadEnd);

void PlayerGimmick_StickyLaunchPad(Player& self) {
    self.gimmickSprite = ballPose.of(self);
    // The pad can be gone while she rides it, so this has to come before the cast and everything
    // that uses the pad.
    if (!self.stickyPadID.alive()) return letGo(self);
    auto& pad = static_cast<oStickyPad&>(*self.stickyPadID);

    faceTrack(pad, self);
    leadCamera(self, pad);
    PlayerFreeze();
    sitOn(self, pad);
    readInputAfresh(self);
    self.noControlFrames = 5;
    self.hasControl = false;
    // Comes last, so that she leaps from her seat on the pad and the shorter control lock set by
    // leap() replaces the 5 above.
    if (self.key_jump) leap(self, pad);
}
NAME_SCRIPT(PlayerGimmick_StickyLaunchPad, "LAUNCHPAD");

}  // namespace qp
