/*
 * Draws the player onto a magnet, holds her on top and lets her leap off. oMagPlat::step works the
 * platform: it settles whether she is held, travels, cools down, catches her and drifts home.
 * PlayerGimmick_Perch works the player, placing her on top on each step until a jump leads to
 * leap. The two know each other through magPlatID, which leap clears, and cooldown keeps the
 * magnet from catching her again straight away.
 */
#include "gimmicks/launchers/perch.h"

#include "art/gimmicks/pads.h"
#include "gimmicks/ride_kit.h"
#include "sound/stage.h"

namespace qp {
namespace {

// The swing then starts from where the perch was placed.
void rewindSwing(oMagPlat& self) { self.frames = -pi / 2 * self.oscFrames; }

bool holds(const oMagPlat& self, const Player& pyxa) {
    return inGimmick(pyxa, PlayerGimmick_Perch) && pyxa.magPlatID == self;
}

void coolDown(oMagPlat& self, const Player& pyxa) {
    if (self.cooldown <= 0) {
        self.sprite = sMagPlatIn;
        // The catching shape, which catchHer swaps for sMagPlatIn until the cooldown is over.
        self.mask = sMagPlatAuraIn;
    } else if (!overlaps(self, pyxa) && !pyxa.onGround && !holds(self, pyxa)) {
        // Pauses, without starting over, while she touches it, stands on the ground or is held.
        --self.cooldown;
        self.sprite = sMagPlatOut;
    }
}

bool canCatch(const oMagPlat& self, const Player& pyxa) {
    const bool loose = pyxa.state == PLAYER_STATE_FREE || pyxa.state == PLAYER_STATE_ATTACK || PlayerIsDrilling();
    return loose && self.cooldown <= 0 && !self.resetGimmick && overlaps(self, pyxa);
}

// She is there at once: the afterimages only show the way she came.
void streakToward(Player& pyxa, Real x, Real y) {
    for (int image = 0; image < 7; ++image) {
        leaveAfterimage(pyxa, {1, 0, 1, 1}, 5, 2);
        // Each image covers a fifth of what is left, so of 100 about 21 remain after seven. The
        // PlayerGimmick_Perch call in catchHer closes the gap.
        pyxa.x += (x - pyxa.x) / 5;
        pyxa.y += (y - pyxa.y) / 5;
    }
}

void catchHer(oMagPlat& self, Player& pyxa) {
    self.mask = sMagPlatIn;
    self.cooldown = 40;

    interruptPlayer(pyxa);
    startGimmick(pyxa, PlayerGimmick_Perch);
    pyxa.magPlatID = self;
    PlayerRestoreDashes(pyxa.maxDashes);
    pyxa.sprite = ballPose.of(pyxa);
    playSound(snLandMineStart);
    streakToward(pyxa, self.x, self.box().top);
    pyxa.hasControl = false;
    pyxa.noControlFrames = 5;
    PlayerGimmick_Perch(pyxa);
}

// True once that axis is there.
bool glideHome(Real& position, Real home) {
    // A fifteenth of the way, but no less than 5: from 300 away it moves 20, and from 75 inward 5
    // a step until it snaps within 8.
    position = Approach(position, home, max(abs(home - position) / 15, 5));
    if (abs(home - position) <= 8) position = home;
    return position == home;
}

void goHome(oMagPlat& self) {
    if (self.x == self.xStart && self.y == self.yStart) return;
    // Both calls come before the test, since joined by && the second axis would wait for the
    // first.
    const bool homeX = glideHome(self.x, self.xStart), homeY = glideHome(self.y, self.yStart);
    self.resetGimmick = !homeX || !homeY;
    if (!self.resetGimmick) rewindSwing(self);
}

void drawWithGlow(const oMagPlat& self) {
    drawSprite(self.sprite == sMagPlatOut ? sMagPlatAuraOut : sMagPlatAuraIn, self.animFrame, self.x, self.y,
               styleOf(self));
    drawSelf(self);
}

void leap(Player& self, oMagPlat& perch) {
    perch.active = false;
    self.magPlatID = {};
    if (holdsMomentum(self)) {
        self.storedMomentum = abs(self.storedMomentum) * self.facingDir;
    } else {
        self.decelToWalkSpeed = true;
    }
    self.grav = self.baseGrav;
    self.gravTimer = 0;
    self.velX = self.facingDir * 22.5;
    self.velY = -15;
    endGimmick(self);
    playSound(snWoosh);
}

}  // namespace

oMagPlat::oMagPlat() {
    sprite = sMagPlatIn;
    xDir = yDir = oscDist = 0;
    oscFrames = 15;
    halfOsc = true;
}

void oMagPlat::create() {
    class_movingPlat::create();
    solid = false;
}

void oMagPlat::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;
    if (!std::exchange(frameInit, true)) rewindSwing(*this);  // not in create: the room sets `oscFrames` after that

    active = holds(*this, *pyxa);  // she may have been knocked off
    if (active || !playerActivated) class_movingPlat::step();
    // During a time stop's hitstop drawScreen takes over from draw; the flag lets one of them
    // draw, not both.
    guiDraw = inHitstop() && pyxa->timeStopped;
    // Before canCatch, so that a finished cooldown has its catching mask back when the overlap is
    // tested.
    coolDown(*this, *pyxa);
    if (canCatch(*this, *pyxa)) catchHer(*this, *pyxa);
    if (playerActivated && !active && cooldown <= 0 && !inHitstop()) goHome(*this);
}

void oMagPlat::draw() {
    if (!guiDraw) drawWithGlow(*this);
}

void oMagPlat::drawScreen() {
    if (!guiDraw) return;
    ScreenPose pose(*this);
    drawWithGlow(*this);
}

REGISTER_KIND(oMagPlat);

void PlayerGimmick_Perch(Player& self) {
    constexpr Pose sprinterPose{player_anim_slide, player_anim_slideMAX, player_anim_crouchEX};

    if (!self.magPlatID.alive()) return letGo(self);
    auto& perch = static_cast<oMagPlat&>(*self.magPlatID);

    readInputAfresh(self);
    PlayerFreeze();
    self.jumpBuffer = self.jumpHangtime = 0;
    self.queueJump = false;
    camera().tempOffsetX = self.facingDir * 320 * camera().currentZoom;
    if (!self.forceRun) turnToHeld(self);
    if (holdsMomentum(self)) keepMomentumAlive(self);
    self.gimmickSprite = (holdsMomentum(self) ? sprinterPose : perchPose).of(self);

    self.x = perch.x;
    // Her y is not at her feet, so the soles' distance comes off the top.
    self.y = perch.box().top - toSoles(self);
    perch.active = true;
    // Must come before PlayerButtonReset, which would wipe the press.
    if (self.key_jump) return leap(self, perch);
    self.noControlFrames = 3;
    PlayerButtonReset(self);
}
NAME_SCRIPT(PlayerGimmick_Perch, "PERCH");

}  // namespace qp
