/*
 * Launches the player from two kinds of bumper by rewriting her velocity, momentum and control
 * timers. The ball's step answers a mid-air attack: it saves momentum, ends the move and then sets
 * the launch speed. The block's step answers contact with its face: it knocks her loose, then sets
 * each axis from the throw or, where the throw has no part, from her own motion and steering. In
 * both, held input has to be read before the resets clear it. Drawing goes through draw normally
 * and through drawScreen during a time stop, with guiDraw as the switch.
 */
#include "gimmicks/bumpers/bumper.h"

#include "art/fx/common.h"
#include "art/gimmicks/bumpers.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/heading.h"
#include "gimmicks/looks.h"
#include "gimmicks/zones/wind.h"
#include "player/looks.h"
#include "sound/gimmicks/machines.h"

namespace qp {
namespace {

// For the top of a draw event. True if it is to be drawn in screen space instead, beside the player.
template <class Bumper>
bool riseAboveTimeStop(Bumper& self) {
    const oPlayer* pyxa = first<oPlayer>();
    self.guiDraw = pyxa && game().globalShader == GLOBAL_SHADER_TIMESTOP;
    // An empty ownDepth means the swap has not been made yet. Without that test, the next frame
    // would save the player's depth as the bumper's own.
    if (self.guiDraw && !self.ownDepth) self.ownDepth = std::exchange(self.depth, pyxa->depth);
    // Restores the depth and empties ownDepth together, ready for the next time stop.
    if (!self.guiDraw && self.ownDepth) self.depth = *std::exchange(self.ownDepth, {});
    return self.guiDraw;
}

void drawAboveTimeStop(class_active& self) {
    if (!self.guiDraw) return;
    const ScreenPose pose(self);
    SpriteStyle style = styleOf(self);
    style.nineSlice = false;
    drawSprite(self.sprite, self.animFrame, self.x, self.y, style);
}

// --- The ball ---

Heading awayFromBlow(const Player& pyxa) {
    // Y grows downward, so an upward blow sends her down. Neutral counts as sideways and throws
    // her back from where she faces.
    if (pyxa.attackDirection == ATTACK_DIR_UP) return {0, 1};
    if (pyxa.attackDirection == ATTACK_DIR_DOWN) return {0, -1};
    return {-pyxa.facingDir, 0};
}

// Has to run before breakOffMove, which clears the decelToWalkSpeed flag tested here.
void keepMomentum(Player& pyxa) {
    if (pyxa.decelToWalkSpeed && pyxa.momentumFrames <= 0) return;
    if (pyxa.storedMomentum != 0) atLeast(pyxa.momentumFrames, 60);
    PlayerCheckSetMomentum(pyxa, 30);
}

void breakOffMove(Player& pyxa) {
    leaveAfterimage(pyxa, tints::blue, 10);
    PlayerAttackReset(pyxa);
    PlayerButtonReset(pyxa);
    raiseHitstop(3);
    PlayerRestoreDashes(1);
    pyxa.decelToWalkSpeed = false;
    pyxa.recoveryFrames = pyxa.noControlFrames = 5;
    pyxa.windIgnoreFrames = 20;
    pyxa.rezFactor = 1;
    pyxa.gravTimer = 30;
    pyxa.grav = 0;
}

// A sideways bounce puts half the speed in each of velX and addlX and also lifts her: 10.5 gives
// 5.25 in each, and -5.25 in velY and addlY. A vertical bounce puts the full speed in both velY
// and addlY and leaves velX alone.
void throwOff(Player& pyxa, Heading way, Real speed, int held) {
    constexpr Real fullRezBonus = 1.1, helpedBelow = 10, help = 1.75;
    if (pyxa.fullRez()) speed *= fullRezBonus;
    if (way.x != 0) pyxa.velX = pyxa.addlX = way.x * speed / 2;
    pyxa.velY = pyxa.addlY = way.x != 0 ? -speed / 2 : way.y * speed;

    // Holding the way she flies turns 5.25 into about 9.2; speeds of 10 or more get no help.
    if (pyxa.velX != 0 && abs(pyxa.velX) < helpedBelow && held == sign(pyxa.velX)) pyxa.velX *= help;
    // Stored momentum replaces the sideways speed unless the bounce sends her against it.
    if (pyxa.storedMomentum != 0 && (way.x == 0 || way.x == sign(pyxa.storedMomentum))) pyxa.velX = pyxa.storedMomentum;
    pyxa.momentumTurnFrames = 5;
}

void bounce(oBumper& self, Player& pyxa) {
    const Heading way = awayFromBlow(pyxa);
    // Read now because breakOffMove resets her buttons.
    const int held = pyxa.heldX();
    pyxa.repeatAttacks = 0;
    pyxa.dAirBoost = true;
    self.shakeFrames = 7;
    createEffect(self.x, self.y, self.depth - 10, sBumperBurst, {.scale = 3, .rotation = directionOf(way.x, way.y)});
    // Break attacks shake the ball and refresh her moves, but carry on without being thrown back.
    if (pyxa.breakAttack || pyxa.attackScript == UATK_ResonanceBreaker) return;

    keepMomentum(pyxa);
    breakOffMove(pyxa);
    throwOff(pyxa, way, self.bumpSpeed, held);
    startSquashStretch(pyxa, {0.9, 0.9, way.x, way.y, 0.5, 1.1, 1.1, 0.75});
    effectOn(pyxa, sBumperBurst, {.rotation = directionOf(pyxa.velX + pyxa.addlX, pyxa.velY + pyxa.addlY)});
}

// --- The block ---

// What she was asking for, before the fling wipes her input.
struct Steering {
    int side;
    bool down;
};

void knockLoose(Player& pyxa) {
    // Puts her velocity back on return, since fling still builds on it after the interruption.
    const ScopedValue keptX(pyxa.velX), keptY(pyxa.velY);
    interruptPlayer(pyxa);
    PlayerButtonReset(pyxa);
    pyxa.state = PLAYER_STATE_FREE;
    pyxa.windIgnoreFrames = 24;
    pyxa.jumpSpinFall = true;
    pyxa.jumpBuffer = pyxa.grav = 0;
    pyxa.gravTimer = 8;
    pyxa.isJumping = pyxa.onGround = pyxa.closeToGround = pyxa.momentumSkid = false;
    if (pyxa.dashes < pyxa.maxDashes) {
        pyxa.dashCD = pyxa.maxDashCD;
        PlayerRestoreDashes(1);
    }
}

// Rounds away from zero: 4.2 becomes 5, -4.2 becomes -5, and 0 stays 0.
Real roundedOutward(Real speed) { return sign(speed) * ceil(abs(speed)); }

void keepSideways(Player& pyxa, Steering steering) {
    constexpr Real leastSteered = 3;
    pyxa.velX = roundedOutward(pyxa.velX);
    pyxa.decelIgnoreTime = 33;
    if (steering.side == 0 || touching<oWindPad>(pyxa)) return;
    // Steering turns her speed round without loss: -5 with right held becomes 5, and anything
    // slower than 3 becomes 3.
    pyxa.velX = steering.side * max(abs(pyxa.velX), leastSteered);
    pyxa.facingDir = steering.side;
    pyxa.storedMomentum = turnedTo(pyxa.storedMomentum, steering.side);
}

void keepRisingOrFalling(Player& pyxa, Steering steering) {
    constexpr Real leastRise = 12, leastFall = 10;
    pyxa.gravTimer = 33;
    // With no vertical speed of her own, addlY supplies only a direction, 1 or -1, which the
    // minimums below raise to a real speed.
    pyxa.velY = pyxa.velY != 0 ? roundedOutward(pyxa.velY) : sign(pyxa.addlY);
    if (const oWindPad* pad = pyxa.velY == 0 ? touching<oWindPad>(pyxa) : nullptr) pyxa.velY = -sinDeg(pad->rotation);

    // Holding down beats a rise: -8 becomes 10. Without it, -5 becomes -12, and 0 stays 0.
    if (pyxa.velY > 0 || steering.down) {
        atLeast(pyxa.velY, leastFall);
    } else if (pyxa.velY < 0) {
        pyxa.velY = min(pyxa.velY, -leastRise);
    }
}

void fling(Player& pyxa, Heading way, Real speed) {
    // Taken before knockLoose resets the buttons. Sideways steering counts only if she had
    // control.
    const Steering steering{pyxa.hasControl ? pyxa.heldX() : 0, pyxa.key_down};
    knockLoose(pyxa);
    if (pyxa.momentumFrames > 0) {
        pyxa.storedMomentum = turnedTo(pyxa.storedMomentum, way.x);
        pyxa.momentumFrames += 24;
    } else {
        pyxa.decelToWalkSpeed = true;
    }

    if (way.x != 0) {
        pyxa.velX = speed * way.x;
        pyxa.facingDir = way.x;
    } else {
        keepSideways(pyxa, steering);
    }
    if (way.y != 0) {
        pyxa.velY = speed * way.y;
    } else {
        keepRisingOrFalling(pyxa, steering);
    }

    // Each axis is capped on its own, so speed she brought along cannot exceed the block's, though
    // a diagonal throw is faster overall.
    pyxa.velX = clamp(pyxa.velX, -speed, speed);
    pyxa.velY = clamp(pyxa.velY, -speed, speed);
    pyxa.noControlFrames = 6;
    pyxa.comboTimer = pyxa.maxComboTime;
    pyxa.rezMaxedTimeDecay = 0;
}

}  // namespace

oBumper::oBumper() { sprite = sBumper; }

void oBumper::create() {
    class_attackable::create();
    destroy(hpBar);
    breakResist = weight = baseKnockback = maxStunTime = 0;
    stalesAttacks = false;
}

void oBumper::step() {
    constexpr Real range = 384;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;

    // Refilled every unpaused frame while she exists, even out of range, so that hits do not add
    // up.
    breakPercent = 0;
    superArmor = 50;
    HP = 999;
    ObjectFloat(*this, 60, 5);
    if (gapBetween(*this, *pyxa) > range) return;

    // It slows her as she falls past, which gives her time to swing.
    if (pyxa->velY > 0 && overlaps(*this, *pyxa)) pyxa->velY /= 2;
    const bool swinging = pyxa->state == PLAYER_STATE_ATTACK && !pyxa->onGround && !pyxa->dashCounter;
    // The flag is cleared before swinging is looked at, so a hit that does not count is dropped
    // instead of causing a bounce later.
    if (std::exchange(hitThisFrame, false) && swinging) bounce(*this, *pyxa);
}

void oBumper::draw() {
    if (riseAboveTimeStop(*this)) return;
    const int reach = shakeFrames > 0 ? 3 : 0;
    // Counted here, after the early return, so the shake waits while time is stopped.
    countDown(shakeFrames);
    drawSprite(sprite, animFrame, x + randomInt(-reach, reach), y + randomInt(-reach, reach), styleOf(*this));
}

void oBumper::drawScreen() { drawAboveTimeStop(*this); }

oBumperBlock::oBumperBlock() { sprite = sBumperBlock; }

void oBumperBlock::create() {
    class_active::create();
    solid = true;
}

void oBumperBlock::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || pyxa->ignoreCollision || PlayerIsWarping()) return;

    const Heading face = headingOf(rotation + 90);
    // The block is solid, so the test uses its box moved 4 pixels out from the face. The cooldown
    // keeps her from being flung again while she is still that close.
    if (cooldown <= 0 && overlaps({*this, x + 4 * face.x, y + 4 * face.y}, *pyxa)) {
        // A forced direction replaces one axis only: a face of (0, -1) with forceDirX 1 throws her
        // along (1, -1).
        fling(*pyxa, {forceDirX != 0 ? forceDirX : face.x, forceDirY != 0 ? forceDirY : face.y}, bounceSpeed);
        restartSound(snDeflector);
        shakeFrames = maxShakeFrames;
        shakeX = face.x * shakeMag;
        shakeY = face.y * shakeMag;
        cooldown = maxCooldown;
    }
    countDown(cooldown);
}

void oBumperBlock::draw() {
    if (riseAboveTimeStop(*this)) return;
    const Rattle rattle(*this, shakeFrames, shakeX, shakeY);
    drawSelf(*this);
}

void oBumperBlock::drawScreen() { drawAboveTimeStop(*this); }

REGISTER_KIND(oBumper);
REGISTER_KIND(oBumperBlock);

}  // namespace qp
