// Daruv's strong attack, the Halfmoon Slash: she stills the world round the player, holds her under a closing ring,
// and arrives beside her with one cut. Her hold of the player is also her ultimate's.
#include "art/rivals/daruv/daruv.h"
#include "art/rivals/daruv/held.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/bumpers/dash_ball.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/dash_zone.h"
#include "rivals/daruv/daruv.h"
#include "sound/rivals/daruv.h"

namespace qp {
namespace {

struct HalfmoonMarks {
    static constexpr Real impose = 10, hold = 25, readsFrom = 30;
    Real strike, end;

    // strike must stay declared before end, because members are initialised in declaration order
    // and end reads it. The cut comes at frame 55 in hard form and 70 otherwise, and the latest
    // finish at 115 or 130.
    explicit HalfmoonMarks(const oDaruv& self) : strike(self.hardForm() ? 55 : 70), end(strike + 60) {}
};

// Must be asked before the player is stopped, since velX picks the running pose. Hyper form comes
// before the rest, and being in the air before running.
Sprite heldPose(const oPlayer& pyxa) {
    if (pyxa.hyperForm()) return sPyxaHeldEX;
    const bool full = pyxa.fullRez();
    if (!pyxa.onGround) return full ? sPyxaHeldAirMAX : sPyxaHeldAir;
    if (pyxa.velX != 0) return full ? sPyxaHeldRunMAX : sPyxaHeldRun;
    return full ? sPyxaHeldMAX : sPyxaHeld;
}

void stillEcho(const Instance& who, int facing) {
    constexpr Real echoFrames = 10;
    fx_general& echo = createEffectPulse(who.x, who.y, who.depth - 1, who.sprite, facing);
    echo.animFrame = who.animFrame;
    echo.animSpeed = 0;
    echo.maxDuration = echo.duration = echoFrames;
}

// Out of a dash zone, straight up, so that she is not left frozen inside it.
void pointOutOfDashZone(oPlayer& pyxa) {
    constexpr Real upward = -19.2;
    if (!touching<oDashzone>(pyxa)) return;
    PlayerFreeze();
    pyxa.dashDirX = 0;
    pyxa.dashDirY = -1;
    pyxa.velX = 0;
    pyxa.velY = min(pyxa.velY, upward);
}

void impose(oDaruv& self, oPlayer* pyxa) {
    constexpr Real untouchable = 15;
    atLeast(self.iFrames, untouchable);
    self.intangible = true;
    screenFlash();
    playSound(snINDImpose2);
    playSound(snINDImpose);
    // Her blades stop and turn harmless while this is set; finish clears it, and DaruvStep does so
    // if the attack is cut short.
    self.freezeHazards = true;
    screenShake(15, 10, 90);
    stillEcho(self, self.facingDir);
    if (pyxa) seizePlayer(self, *pyxa, true);
}

// Frames from the hold on: the player is kept still, a dash refills faster, and from frame 30 on a button breaks the
// hold. True once it is broken.
bool keepHold(oDaruv& self, oPlayer& pyxa, Real frame) {
    constexpr Real upOutOfZone = 10, fasterDash = 2;
    atLeast(self.iFrames, 2);
    if (touching<oDashzone>(pyxa)) pyxa.y -= upOutOfZone;
    pyxa.dashCD -= fasterDash;
    // Control is given for the reading of the buttons and taken away again below, so that the
    // player stays held in between.
    pyxa.hasControl = true;
    pyxa.recoveryFrames = 0;
    pyxa.iFrames = false;
    PlayerFreeze();
    if (frame >= HalfmoonMarks::readsFrom) PlayerInputCheck(pyxa);
    atLeast(pyxa.noControlFrames, 5);
    pyxa.hasControl = false;

    if (!(pyxa.key_dash || pyxa.key_punch || pyxa.key_jump || pyxa.key_heavy)) return false;
    // Each of the four buttons brings the cut forward, but only a dash that is still available
    // frees the player here; the others leave the freeze state as it is.
    if (pyxa.key_dash && pyxa.dashes > 0) dashOutOfHold(pyxa);
    return true;
}

void strike(oDaruv& self) {
    constexpr Real beside = 56, trailFrames = 20, trailStrength = 2, starAhead = 32, starDelay = 10;
    constexpr Glide arrival{.rate = 2, .minSpeed = 6, .snapDist = 32};
    self.iFrames = 0;
    self.intangible = false;
    screenFlash();
    // An ally's break damage is multiplied by breakResist, so 30 now counts as 30 instead of about
    // 20 at a base of 0.67; finish puts the base back.
    self.breakResist = 1;
    leaveAfterimage(self, tints::cyan, trailFrames, trailStrength).timestopCleanupOverride = true;
    destroy(self.dangerCircle);

    // When she is level with the player across, sign gives 0 and she keeps the way she was facing.
    if (const int side = sign(self.playerX - self.x)) self.facingDir = side;
    // The goal lies short of the player, on the side she came from: from x 300 towards a player at
    // 400 it is 344.
    gotoTimes(self, 25, self.playerX - beside * self.facingDir, self.playerY, arrival);
    showAttackSprite(self, sDaruv_slash);
    CreateEnemyHitbox(self, sDaruv_halfmoonHB, 40, false, 0).hyperDamage = true;
    createStarNode(self, self.x + starAhead * self.facingDir, self.y, self.arenaGroundY, starDelay);
    playSound(snINDSlash);
    EnemyFreeze(self);
    self.grav = 0;
    self.antiGrav = true;
}

void finish(oDaruv& self) {
    self.breakResist = self.baseResist;
    self.freezeHazards = false;
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
    self.strongAtkCD = self.maxStrongAtkCD;
    cancelBGDarken();
    releaseHeldPlayer(self);
    // The cut was made at the player's height, so she goes back to the ground at the same x.
    teleportBack(self, self.x, self.arenaGroundY);
}

}  // namespace

void seizePlayer(oDaruv& self, oPlayer& pyxa, bool byImpose) {
    constexpr Real held = 17, leastGravTimer = 5;
    // Her pose is the one she had as the hold took her, before it stopped her.
    const Sprite pose = heldPose(pyxa);
    // The echo copies the current sprite, so it has to come before the held pose is set.
    stillEcho(pyxa, pyxa.facingDir);
    PlayerDashReset(pyxa);
    PlayerAttackReset(pyxa);
    PlayerButtonReset(pyxa);
    PlayerFreeze();
    if (byImpose) destroyAll<oDashBall>();
    pyxa.lastEnemyHit = {};
    pyxa.noControlFrames = pyxa.gravTimer = held;
    pyxa.hasControl = false;
    pyxa.state = PLAYER_STATE_GIMMICK;

    pyxa.sprite = pyxa.gimmickSprite = pose;
    if (byImpose) pointOutOfDashZone(pyxa);
    pyxa.animSpeed = 0;
    pyxa.gimmickScript = PlayerGimmick_GenericFreezeState;
    atLeast(pyxa.gravTimer, leastGravTimer);
    pyxa.recoveryFrames = 0;
    pyxa.iFrames = false;
    self.holdsPlayer = true;
}

void releaseHeldPlayer(oDaruv& self) {
    // The flag is cleared by the first call, so DaruvStep can call this on every frame she is not
    // attacking without touching a player she no longer holds.
    if (!std::exchange(self.holdsPlayer, false)) return;
    oPlayer* pyxa = first<oPlayer>();
    // A player who dashed out has left the freeze state, and setting the free state then would cut
    // the dash short.
    if (pyxa && inGimmick(*pyxa, PlayerGimmick_GenericFreezeState)) {
        pyxa->state = PLAYER_STATE_FREE;
        pyxa->animSpeed = 1;
    }
}

void dashOutOfHold(oPlayer& pyxa) {
    pyxa.key_punch = pyxa.key_punch_hold = pyxa.key_heavy = pyxa.key_heavy_hold = false;
    pyxa.state = PLAYER_STATE_FREE;
    pyxa.hasControl = true;
    pyxa.noControlFrames = 0;
    PlayerDashCheck(pyxa);
    pyxa.state = PLAYER_STATE_DASH;
    // Running the dash state now starts the dash within this call, before strike puts out its
    // hitbox.
    PlayerState_Dash(pyxa);
    pyxa.animSpeed = 1;
}

void IND_ATK_HalfmoonSlash(oDaruv& self) {
    constexpr Real zoneWaitFrom = 11, zoneWaitTo = 24, zoneHold = 23, darkness = 0.5, ringRadius = 96;
    const HalfmoonMarks marks(self);
    Real frame = self.elapsedATKFrames;
    oPlayer* pyxa = first<oPlayer>();
    if (frame == 0) {
        showAttackSprite(self, sDaruv_impose);
        EnemyFreeze(self);
        darkenBackground(marks.end, darkness);
        self.dangerCircle = {};
        self.antiGrav = true;
    }
    if (frame == HalfmoonMarks::impose) impose(self, pyxa);
    // In her second arena the hold waits for a player who dashes inside a dash zone to come out of it.
    if (self.phase >= BOSS_PHASE_TWO && pyxa && during(frame, zoneWaitFrom, zoneWaitTo)) {
        pyxa->hasControl = false;
        atLeast(pyxa->noControlFrames, 2);
        if (frame >= zoneHold && pyxa->state == PLAYER_STATE_DASH && touching<oDashzone>(*pyxa)) {
            frame = zoneHold;
            // One less, so that the next frame's count brings 23 again. The attack idles there
            // until the dash ends or leaves the zone, and the hold at 25 waits with it.
            self.elapsedATKFrames = zoneHold - 1;
        }
    }
    if (frame == HalfmoonMarks::hold && pyxa) {
        // The ring is given 45 frames, or 30 in hard form, so that it closes with the cut unless a
        // button comes first.
        self.dangerCircle = CreateDangerCircle(self, pyxa->x, pyxa->y, ringRadius, marks.strike - frame, *pyxa);
    }
    if (frame >= HalfmoonMarks::hold && frame < marks.strike && pyxa && keepHold(self, *pyxa, frame)) {
        // Both are set, so that strike runs in this same call and the count goes on from there
        // towards the end mark.
        frame = self.elapsedATKFrames = marks.strike;
    }
    if (frame == marks.strike) strike(self);
    if ((frame > marks.strike && attackAnimationEnded(self)) || frame >= marks.end) finish(self);
}

}  // namespace qp
