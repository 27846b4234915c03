/*
 * Plays four scripts that take over the player: two short throws back and two rises into
 * invincibility. The throws share beThrown and differ in decay and length. The rises run on
 * gimmickFrames, where frame 0 sets the scene and later frames set off the take-off and the flight
 * upward. The long rise waits for its jingle and then hands her over to
 * EXGimmick_FinalInvincibility, while the short one goes on rising.
 */
#include "gimmicks/hyper.h"

#include "art/pyxa/rides.h"
#include "finale/finale.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/ride_kit.h"
#include "music/tunes.h"
#include "sound/combat.h"
#include "sound/enemies.h"

namespace qp {
namespace {

// --- Thrown back ---

void beThrown(Player& self, Real decay, int frames) {
    constexpr Real speed = 20;

    atLeast(self.noControlFrames, 2);
    atLeast(self.windIgnoreFrames, 10);
    self.gimmickSprite = player_anim_fly_idleEX;
    if (self.gimmickFrames == 0) {
        self.hasControl = false;
        headAlong(self, self.forceDir);
        PlayerFreeze();
        // She flies against the way she faces. The decay already counts in this step, so 0.97
        // makes the first speed 19.4 and 0.95 makes it 19.
        self.velX = -self.facingDir * speed;
    }
    self.velX *= decay;

    if (self.gimmickFrames >= frames) {
        // A throw knows its first step by a count of 0, so the count is put back before the slot
        // is given up.
        self.gimmickFrames = 0;
        return endGimmick(self);
    }
    // Keeps her looking opposite to her motion, for as long as she moves.
    if (self.velX != 0) self.face(self.forceDir = -sign(self.velX));
}

// --- Becoming invincible ---

constexpr int firstZoomFrame = 27, secondZoomFrame = 42, powerUpFrame = 600, flyUpFrame = 624, climbFrame = 654;

void flare(Player& self) {
    screenFlash();
    createEffectImpactBeams(self, self.x, self.y, 10, 0, 360);
    screenShake(40, 60);
    self.gimmickSprite = player_anim_fly_idleEX;
}

void lightAura(Player& self) {
    fx_general& aura = effectOn(self, sInvincibleAuraEX, {.follow = self});
    aura.loopsLeft = fx_general::forever;
    // Through this link shootUp turns the aura.
    self.fx = aura;
}

bool anyAura() {
    for (const fx_general& effect : each<fx_general>()) {
        if (effect.sprite == sInvincibleAuraEX) return true;
    }
    return false;
}

void takeOff(Player& self) {
    self.gimmickSprite = sAscendEX;
    screenShake(50, 50);
    playSound(snAEGThunder, {.pitch = 0.75});
    playSound(snBoost);
    launchBurst(self, self.x, self.y + 64, 3, 90);
}

void shootUp(Player& self) {
    PlayerFreeze();
    self.velY = -32;
    if (self.gimmickFrames % 2 == 0) leaveAfterimage(self, {1, 0, 0, 1}, 5, 2);
    if (self.fx) self.fx->rotation = 90;
}

void beginWindUp(Player& self) {
    startGimmick(self, EXGimmick_FinalInvincibleStart);
    self.deactiveOverride = true;
    PlayerFreeze();
    self.gimmickSprite = sResonanceBreaker_ChargeEX;
    self.fx = {};
    stopMusic();
    restartSound(mInvincibleEXIntro);
    dramaticZoom(2 * firstZoomFrame, self);
}

void drawInNodes(const Player& self) {
    constexpr Real distance = 640;
    const int notch = randomInt(0, 45);
    // A notch of 30 times a factor of 4 gives a bearing of 120 degrees. The largest is 45 times 8,
    // a full circle.
    const Real bearing = notch * randomInt(1, 8);
    GenerateNodes(self, self.x + alongX(distance, bearing), self.y + alongY(distance, bearing), randomInt(1, 3));
}

void closeIn(Player& self, Real zoom) {
    self.gimmickSprite = player_anim_exceedout;
    camera().forceZoomCD = 0;
    dramaticZoom(60, self);
    camera().forceZoomScale = zoom;
}

void powerUp(Player& self) {
    playMusic(mInvincibleEX);
    flare(self);
    playSound(snMaxScream);
    lightAura(self);
    self.gimmickFrames = powerUpFrame;
}

// From where the climb begins, she flies it.
void startTheClimb(Player& self) {
    if (const oFinalInvincGoto* start = first<oFinalInvincGoto>()) {
        self.x = start->x;
        self.y = start->y;
    }
    startGimmick(self, EXGimmick_FinalInvincibility);
    // Runs the new script at once, so that no step passes between the two.
    EXGimmick_FinalInvincibility(self);
}

}  // namespace

void EXGimmick_HyperHit(Player& self) {
    self.hyperRecoveryFrames = 40;
    atLeast(self.hyperDodgeCD, 10);
    if (self.gimmickFrames == 0) {
        playSound(snPunchAbsorbed);
        effectOn(self, sImpact, {.follow = self, .scaleX = self.forceDir});
    }
    beThrown(self, 0.97, 15);
}

void EXGimmick_HyperRecoil(Player& self) {
    if (self.gimmickFrames == 0) {
        restartSound(snPunchHard2);
        effectOn(self, sImpact, {.scale = 2, .scaleX = self.forceDir});
    }
    beThrown(self, 0.95, 6);
}

void EXGimmick_FinalInvincibleStart(Player& self) {
    // A reference, so when powerUp moves the count to 600, the checks below it see that in the
    // same step and the speed lines start with the flare.
    const Real& t = self.gimmickFrames;

    self.face(self.forceDir = 1);
    self.noControlFrames = 5;
    self.hyperRecoveryFrames = 999;
    if (self.nodes > 999) self.nodes = 900;

    if (t == 0) {
        beginWindUp(self);
    } else if (t < powerUpFrame && !soundIsPlaying(mInvincibleEXIntro) && !soundIsPlaying(mInvincibleEX)) {
        // Reached when neither the jingle nor the music is playing. The jump to 600 skips whatever
        // is left of the wait and keeps this from running again.
        powerUp(self);
    }
    if (t < firstZoomFrame && t % 2 == 0) drawInNodes(self);
    if (t == firstZoomFrame) closeIn(self, 0.25);
    if (t == secondZoomFrame) closeIn(self, 0.125);
    if (t == powerUpFrame) createEffectSpeedLines(self, fx_general::forever, true).forceVert = true;
    if (t == flyUpFrame) takeOff(self);
    if (t >= flyUpFrame) shootUp(self);
    if (t >= climbFrame) startTheClimb(self);
}

void EXGimmick_FinalInvincibleStartMini(Player& self) {
    constexpr int takeOffFrame = 15;

    if (self.gimmickFrames == 0) {
        flare(self);
        // An aura that is already lit, by whatever script, is not doubled.
        if (!anyAura()) lightAura(self);
    }
    if (self.gimmickFrames < takeOffFrame) return;
    if (self.gimmickFrames == takeOffFrame) takeOff(self);
    shootUp(self);
    PlayerCollisionMove(self);  // twice as fast as one move may go
}

}  // namespace qp
