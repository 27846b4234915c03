// The two moves in which Pyxa stands still and power pours out of her: the REZ burst and the hyper transformation.
#include "combat/move_kit.h"
#include "enemies/goto.h"
#include "music/tunes.h"
#include "progress/achievements.h"
#include "roster/titles/words.h"
#include "sound/nodes.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// Both moves call this on each of their frames, so these values hold throughout. Recovery is kept
// at half its maximum or more, which leaves some of it running after the move ends.
void standUntouchable(Player& self) {
    self.hitstopIgnore = true;
    self.attackSound = snPunchBreak;
    self.invFlash = false;
    self.iFrames = true;
    self.grav = 0;
    self.dashes = self.maxDashes;
    atLeast(self.recoveryFrames, self.maxRecovery / 2);
}

// --- The burst ---

void startBurst(Player& self) {
    darkenBackground(15, 0.9);
    self.animFrame = 0;
    PlayerFreeze();
    if (!self.revived && !self.atGoal) playSound(snMaxRez);
    PlayerRestoreDashes(self.maxDashes);
}

// A revive ends in the burst, and what is left of that life has a tune of its own.
void beginLastStand(Player& self) {
    // Set first, and detonateBurst tests it, so a later burst in the same life doesn't start the
    // tune again. It also makes ResonanceBreakerCheck refuse the beam.
    self.revived = true;
    the<game_sound>().mainBGM = mInvincible;
    playMusic(mInvincible);
    // Both of the arena's tunes are replaced, so switching between them can't bring its own music
    // back.
    if (oArena* arena = arenaOf(self)) arena->pinchMusic = arena->mainMusic = mInvincible;
}

void detonateBurst(Player& self, const Strike& blast) {
    if (here().titleScreen) {
        constexpr Real titleScale = 5;  // to reach the whole logo
        // The stretch lasts for this one extra attack. BATK_Maxout still makes its ordinary one
        // later in the same frame, at her normal size.
        ScopedValue wide(self.scaleX, titleScale), tall(self.scaleY, titleScale);
        ProcessAttack(self, sRezBurst, sRezBurstMask, blast);
    }
    screenShake(30, 30, 90);
    playSound(snAEGThunder);
    createEffectImpactBeams(self, self.x, self.y, 10, 0, 360);
    screenFlash();
    if (const std::string_view id = here().achievements.burst; !id.empty()) unlockAchievement(id);
    if (!self.revived && self.revFrames > 0) beginLastStand(self);
}

void endBurst(Player& self) {
    if (!here().titleScreen) return PlayerAttackReset(self);
    // The new move is also run at once, so that no frame passes without it.
    startMove(self, SPATK_StartScreen);
    showMoveSprite(self, sTitleDash);
    SPATK_StartScreen(self);
}

// --- The transformation ---

constexpr int transformFrame = 60, settleFrame = 150, transformEndFrame = 180;

void startTransformation(Player& self) {
    constexpr Real riseHeight = 160;

    showMoveSprite(self, sTransformWindUp);
    darkenBackground(settleFrame, 0.9);
    PlayerRestoreDashes(self.maxDashes);
    PlayerRestoreHP(self.maxHP);
    // From the ground she rises 160 pixels, y growing downwards; in the air she keeps her height.
    // EXATK_Transform steers towards this value until transformFrame, so it must be set on the
    // first frame.
    self.yTarg = self.onGround ? self.y - riseHeight : self.y;
    self.face(1);
}

// Runs once, at transformFrame. The node tick stays off until the move ends, and both effects are
// kept so that settle can take them down.
void becomeHyper(Player& self) {
    if (!self.forceRun) createEffectSpeedLines(self, settleFrame - transformFrame, true).forceVert = true;
    self.form = PLAYER_FORM_HYPER;
    self.hyperNodeTick = false;
    showMoveSprite(self, sTransform);

    for (const Sound sound : {snAEGThunder, snExceedRoar, snExceedRiff}) playSound(sound);
    screenShake(30, 20, 90);
    screenFlash(true);  // or the hitstop of her strikes would hold it as a grey veil
    fx_general& pillar = createEffect(self.x, self.y, self.depth + 1, sLightPillar, {.follow = self, .scaleY = 15});
    pillar.loops = true;
    pillar.loopsLeft = 20;
    self.transFX1 = pillar;
    self.transFX2 = spawn<fxExceedLightning>(self.x, self.y, self.depth);
}

// No defence holds against it.
void scourScreen(Player& self) {
    // Called on each frame from 60 to 149, while EXATK_Transform clears the list of enemies hit
    // every 15 frames, at 60, 75 and so on up to 135: six rounds.
    for (class_attackable& target : each<class_attackable>()) {
        if (!objectOnscreen(target) || !target.visible || target.ultimateIntangible) continue;
        if (here().creditsRun && !is<oEnemyCredits>(target)) continue;

        const bool guarded = target.state == ENEMY_STATE_INTANGIBLE || target.state == ENEMY_STATE_INVINCIBLE;
        // A guarded target counts as free for this blow alone; the scoped values put its guard
        // back afterwards. Those with ultimateIntangible were already passed over.
        ScopedValue state(target.state, guarded ? ENEMY_STATE_FREE : target.state);
        ScopedValue intangible(target.intangible, false);
        ScopedValue damageTaken(target.damageTaken, 1);
        BorrowedAttack(self, target).strike(sHitMaskMedium, {30, 200, -200, 150});
    }
}

void settle(Player& self) {
    if (self.elapsedATKFrames == settleFrame) {
        self.sprite = player_anim_fly_idleEX;
        destroy(self.transFX2);
    }
    // The reference is empty once the pillar has been destroyed, so the remaining frames skip
    // this.
    if (fx_general* pillar = self.transFX1.get()) {
        pillar->xSize *= 0.75;
        pillar->scaleX *= 0.75;
        if (abs(pillar->scaleX) <= 0.1) destroy(pillar);
    }
}

}  // namespace

void BATK_Maxout(Player& self) {
    constexpr int screamFrame = 10, blastFrame = 15, lastLockedFrame = 25;
    // The weaker blast goes with REZ held full for good, where each ordinary beam ends in this
    // burst.
    const Strike blast = self.rezPermaMax ? Strike{10, 10, 10, 125} : Strike{20, 200, 200, 1000};
    const Real t = self.elapsedATKFrames;

    standUntouchable(self);
    if (!self.forceRun) self.velX = self.velY = self.addlX = self.addlY = 0;
    self.hbType = HB_TYPE_RADIAL;
    if (game().globalShader == GLOBAL_SHADER_REVIVE) game().globalShader = GLOBAL_SHADER_NONE;

    // She is locked in through frame 25. After that the rest of the animation can be cancelled,
    // and her dash keys are no longer swallowed.
    self.cancelOverride = t <= lastLockedFrame;
    if (self.cancelOverride) {
        self.key_dash = self.key_dash_tap = false;
        atLeast(self.noControlFrames, 2);
    }
    if (t < blastFrame) screenShake(15, 5);
    if (t == 0) startBurst(self);
    if (t == screamFrame) playSound(snMaxScream, {.gain = 0.5});
    if (t == blastFrame) detonateBurst(self, blast);

    // Runs on every frame of the move, not just at the blast; the mask follows the animation.
    ProcessAttack(self, sRezBurst, sRezBurstMask, blast);
    if (animation_end(self)) endBurst(self);
}
NAME_SCRIPT(BATK_Maxout);

void EXATK_Transform(Player& self) {
    constexpr int rehitInterval = 15;
    // A reference, because the move sets its own clock forward below.
    Real& t = self.elapsedATKFrames;

    standUntouchable(self);
    PlayerFreeze();
    atLeast(self.noControlFrames, 2);
    self.cancelOverride = true;

    if (t == 0) startTransformation(self);
    // If the wind-up animation ends early, say on frame 40, the clock jumps to 60 and the next
    // line transforms her in the same call. A longer animation is cut off at 60.
    if (t < transformFrame && animation_end(self)) t = transformFrame;
    if (t == transformFrame) becomeHyper(self);

    if (t < transformFrame) {
        PlayerGotoPosition(self.x, self.yTarg, {.rate = 5, .minSpeed = 2, .snapDist = 4, .maxSpeed = 10});
    } else if (t < settleFrame) {
        screenShake(20, 20, 90);
        if (t % rehitInterval == 0) clearEnemiesHit(self);
        scourScreen(self);
    } else {
        settle(self);
    }
    if (t >= transformEndFrame) {
        PlayerAttackReset(self);
        self.hyperNodeTick = true;
    }
}
NAME_SCRIPT(EXATK_Transform);

}  // namespace qp
