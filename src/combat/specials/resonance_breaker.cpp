// The ultimate, and what the form key does before it: below full REZ it charges the meter, at full REZ the beam.
#include "combat/move_kit.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/step.h"
#include "gimmicks/pickups/node.h"
#include "progress/achievements.h"
#include "ui/hud/level_intro.h"

namespace qp {
namespace {

// --- Turning nodes into REZ ---

bool mayChargeRez(Player& self) {
    // A forced charge costs nothing. Otherwise she must hold the price of a whole point on each
    // frame, even on frames that take no payment.
    const bool canPay = self.rezForceCharge || self.nodes >= self.rezChargeCost;
    if (self.fullRez() || !self.onGround || !canPay || !self.hasControl || self.breakAttack) return false;
    if (self.state == PLAYER_STATE_WALLJUMP) return false;
    // The keys are read afresh here, just before the hold is tested.
    PlayerInputCheck(self);
    return self.key_super_hold || self.rezForceCharge;
}

void kneel(Player& self) {
    // Set up on the first frame only. Later calls find the script already in place and just hold
    // the pose.
    if (!inGimmick(self, ResonancePerkCharge)) {
        self.state = PLAYER_STATE_GIMMICK;
        self.gimmickScript = ResonancePerkCharge;
        self.rezChargeFX = {};
        self.sprite = self.gimmickSprite = sKneel;
        self.animFrame = 0;
    }
    if (self.rezForceCharge) self.gimmickSprite = sForcedCharge;
    if (self.sprite == sKneel) holdLastPose(self);

    // Her speed is carried across PlayerFreeze and then damped, so that she slides to a halt
    // instead of stopping dead.
    const Real speed = self.velX;
    PlayerFreeze();
    self.velX = speed;
    damp(self.velX, 0.9, 1);
    self.key_heavy = self.key_punch = self.key_dash_tap = false;
}

// Frames to a point of REZ: it speeds up, but the last tenth is always slow.
Real chargeRate(const Player& self) {
    constexpr int slowFinish = 19;
    // Warmth runs from 0 to 1 as charging goes on. With a base rate of 10 and a best rate of 3,
    // half warmth gives floor(6.5), a point every 6 frames; from 90 percent that becomes 19. The
    // best rate must be at least 1, because chargeRez takes a remainder by the result.
    const Real warmth = min(1, self.rezChargeTime / self.rezChargeMaxRateTime);
    const Real rate = floor(lerp(self.rezChargeBaseRate, self.rezChargeMaxRate, warmth));
    return self.rezPercent >= 90 ? max(rate, slowFinish) : rate;
}

void showRezCharge(Player& self) {
    const Sprite aura = self.rezPercent < 75 ? sRezChargeSmall : sRezChargeLarge;
    // One looping effect serves the whole charge; later frames only swap its sprite, at 75
    // percent.
    if (!self.rezChargeFX) {
        fx_general& effect = createEffect(self.x, self.box().bottom, self.depth + 10, aura, {.follow = self});
        effect.loops = true;
        effect.loopsLeft = fx_general::forever;
        self.rezChargeFX = effect;
        return;
    }
    self.rezChargeFX->sprite = aura;
    if (self.rezPercent >= 90 && self.gimmickFrames % 20 == 0) raiseDustAround(self, sDustMAX, 24);
}

// Runs whenever charging is refused, not just when it ends. Freeing her state is harmless from
// ResonanceBreakerCheck, which gets here only if she is free already, and another gimmick's script
// is left in place. rezChargeTime is kept, so an interrupted charge resumes warm.
void stopChargingRez(Player& self) {
    destroy(self.rezChargeFX);
    self.state = PLAYER_STATE_FREE;
    if (self.gimmickScript == ResonancePerkCharge) self.gimmickScript = {};
    self.rezChargeRate = self.rezChargeBaseRate;
}

// Returns whether it ran.
bool chargeRez(Player& self) {
    if (!mayChargeRez(self)) {
        stopChargingRez(self);
        return false;
    }
    self.comboTimer = self.maxComboTime;
    kneel(self);
    self.rezChargeRate = chargeRate(self);
    screenShake(1 + 8 * self.rezPercent / 100, 10, 90);

    // The time is counted up after this test, so the very first frame, at 0, already pays and
    // gives a point. At a steady rate of 6 the next ones come at 6 and 12.
    if (self.rezChargeTime % self.rezChargeRate == 0) {
        if (!self.rezForceCharge) self.nodes -= self.rezChargeCost;
        ++self.rezPercent;
        playSound(snBossBarBlip, {.pitch = 0.8 + 0.7 * self.rezPercent / 100});
    }
    if (!self.rezForceCharge && self.rezPercent >= 50) showRezCharge(self);
    ++self.rezChargeTime;

    // The time goes back to 0 here, so the next charge starts slowly again. The result is still
    // true, since this frame did charge.
    if (self.fullRez()) {
        unlockAchievement("ZCHARGEMAX");
        stopChargingRez(self);
        self.rezChargeTime = 0;
    }
    return true;
}

// --- Charging the beam ---

void holdStillToCharge(Player& self) {
    resetSquashStretch(self);
    self.dashCD = self.maxDashCD;
    self.key_dash_tap = self.key_punch = self.key_jump = self.key_jump_hold = false;
    self.onWall = self.onRail = self.isJumping = false;
    self.jumps = self.jumpBuffer = 0;
    aimAtHeld(self);

    // She can still creep, a pixel a frame, to line the beam up.
    const Real speed = self.velX;
    PlayerFreeze();
    self.velX = speed;
    // A run-in fades out first. Once it is down to 2 or less, the held direction replaces it,
    // while the vertical speed follows the held direction from the start.
    dampThrough(self.velX, 0.9, 1.5);
    if (abs(self.velX) <= 2) self.velX = self.heldX();
    self.velY = self.heldY();
}

void announceFullCharge(const Player& self) {
    createEffect(self.x, self.y, self.depth + 10, sImpact, {.scale = 2, .rotation = randomInt(0, 45)});
    playSound(snAEGThunder);
    if (!self.hyperForm()) playSound(snRZBreakerScream2);
}

void chargeBeam(Player& self) {
    const bool hyper = self.hyperForm();

    if (hyper && self.nodes > 0) atLeast(self.nodes, 2);  // the form must not run out under her
    holdStillToCharge(self);
    // Keeps the clock at 0 until release, so the beam's first frame is the one that runs
    // startBeam.
    self.elapsedATKFrames = 0;
    self.rzEfct = {};

    const bool wasFull = self.overChargePercent >= 100;
    // From empty, the ordinary charge takes 50 frames at 2 a frame, or 91 at 1.1 with REZ held
    // full for good. The hyper form adds 3, so 5 a frame fills it in 20.
    self.overChargePercent = min(self.overChargePercent + (self.rezPermaMax ? 1.1 : 2) + (hyper ? 3 : 0), 100);
    // REZ is pinned at full while she charges; if it slipped, the next ResonanceBreakerCheck would
    // drop the charge.
    self.rezPercent = 100;
    atLeast(self.rezMaxedTimePercent, 10);
    self.rezMaxedTimeDecay = 0;

    if (self.overChargePercent < 100) {
        self.overrideSprite = hyper ? sResonanceBreaker_ChargeEX : sResonanceBreaker_Charge;
        return;
    }
    self.overrideSprite = hyper ? sResonanceBreaker_FullEX : sResonanceBreaker_Full;
    if (!wasFull) announceFullCharge(self);
    screenShake(10, 10, 90);
}

// Called whenever the beam is not allowed, charging or not, so it clears the sprite only if it is
// one of the two ordinary charge poses. An override set by something else stays.
void dropCharge(Player& self) {
    stopSound(snRZBreakerScream);
    self.overChargePercent = 0;
    if (self.overrideSprite == sResonanceBreaker_Charge || self.overrideSprite == sResonanceBreaker_Full) {
        self.overrideSprite = {};
    }
}

// --- The beam ---

struct Beam {
    Sprite pose, effect;
    int impactFrame, damageEndFrame, period;
    Real damage;
};

// The ordinary beam burns for 40 frames, 50 to 89, and can hit again every 3. The hyper beam burns
// for 24, from 12 to 35, and hits again every 2: twelve rounds of 20, or of 12 in the finale.
Beam beamOf(const Player& self) {
    if (!self.hyperForm()) return {sResonanceBreaker, sResonanceBeam, 50, 90, 3, 4};
    return {sResonanceBreakerEX, sResonanceBeamEX, 12, 36, 2, here().finale ? 12 : 20};
}

// With REZ held full for good the beam is free, but it no longer gets past defences.
bool isFreeBeam(const Player& self) { return self.rezPermaMax && !self.hyperForm(); }

void holdBeamStance(Player& self) {
    self.iFrames = true;
    self.hyperNodeTick = false;
    if (!isFreeBeam(self)) atLeast(self.recoveryFrames, 2);
    atLeast(self.noControlFrames, 2);
    self.comboTimer = self.maxComboTime;
    // The price is written on each frame, not subtracted: an ordinary beam leaves the meter at 50.
    // With REZ below full during the beam, ResonanceBreakerCheck has to recognise the running move
    // before it tests for full REZ.
    self.rezPercent = self.hyperForm() || self.rezPermaMax ? 100 : 50;
    if (!self.forceRun) self.addlX = self.addlY = 0;
    self.velX = self.velY = self.grav = 0;
    self.attackSound = {};
}

// Frames two corners of the screen, whatever the camera does meanwhile.
struct BreakerCorners : fx_general {
    BreakerCorners() {
        sprite = sBreakerCorner;
        loops = deactiveOverride = true;
        loopsLeft = 4;
    }

    // Emptied so that the sprite appears only in screen space, through drawScreen.
    void draw() override {}
    void drawScreen() override {
        const Real strength = globals().fxOpacity;
        drawSprite(sprite, animFrame, 0, 0, {.opacity = strength});
        drawSprite(sprite, animFrame, screenWidth, screenHeight, {.rotation = 180, .opacity = strength});
    }
};

void showTitleCard(const Player& self) {
    constexpr Color green{96, 255, 150};
    spawn<BreakerCorners>(self.x, self.y, self.depth - 20);
    dramaticZoom(30, self);
    displayLevelIntro("STEP EDGE |", "RESONANCE BREAKER |", 120, 1, green).initDelay = 0;
}

void startBeam(Player& self, const Beam& beam) {
    constexpr Real hyperCost = 50;
    if (!any<fxSpeedLines>()) createEffectSpeedLines(self, 300, false);
    if (self.hyperForm()) {
        payHyperNodes(self, hyperCost);
    } else {
        unlockAchievement("RZBREAKER");
        stopSound(snRZBreakerScream2);
        playSound(choose({snBreakerShout1, snBreakerShout2}));
    }
    // Holds the world through the wind-up. She ignores hitstop herself, so her animation and clock
    // run on, and fireBeam lifts it at the impact frame.
    globals().hitstopFrames = beam.impactFrame;
    destroyAll<class_projHazard>();

    resetSquashStretch(self);
    self.hitstopIgnore = self.guiDraw = true;
    showMoveSprite(self, beam.pose);
    self.rzEfct = createEffect(self.x - 110 * self.facingDir, self.y, self.depth + 1, beam.effect,
                               {.follow = self, .scaleX = 10 * self.facingDir});
    if (objectOnscreen(self) && !self.hyperForm()) showTitleCard(self);
}

void fireBeam(Player& self) {
    constexpr Real recoilSpread = 50;
    // The recoil fans out opposite to the shot: facing right, from 130 to 230 degrees.
    const Real behind = self.facingDir > 0 ? 180 : 0;

    globals().hitstopFrames = 0;
    self.guiDraw = false;
    createEffectImpactBeams(self, self.x + 16 * self.facingDir, self.y, 12, behind - recoilSpread,
                            behind + recoilSpread, 1.5);
    playSound(snResonanceBreaker);
    screenShake(70, 20, 0);
}

// Applied anew on each frame that the target is in the band. catchInBeam restores these values
// afterwards, so nothing is stripped for good.
void stripDefences(class_attackable& target) {
    atLeast(target.breakResist, 0.33);
    target.intangible = false;
    target.breakExposed = true;
    // Wounded targets take more: at 50 of 100 HP the factor is already 1.35.
    target.damageTaken = target.HP <= target.maxHP / 2 ? 1.35 : 1;
    if (target.state == ENEMY_STATE_INVINCIBLE) target.state = ENEMY_STATE_FREE;
    EnemyFreeze(target);
}

// What is beaten hangs in the beam and bleeds nodes until it is over.
void holdInBeam(class_attackable& target, Strike& strike) {
    // The strike changed here is catchInBeam's own copy, so the knockback doesn't carry over to
    // the next target.
    target.overkillTime = 30;
    target.hitstunFrames = 0;
    strike.knockbackX = 15;
    strike.knockbackY = randomRange(-1, 1);
    spillNode(target.x, target.y, target.depth - 1, randomRange(-5, 5), randomRange(-5, 5));
}

void burn(Player& self, class_attackable& target, const Beam& beam, const Strike& strike) {
    // Renewed with each burn, so a stunned target can't recover before the beam ends.
    if (target.stunTime > 0) {
        target.stunTime = 2 * target.maxStunTime;
        target.breakPercent = 111;
    }
    BorrowedAttack attack(self, target);
    // Once the damage frames are over the beam still lands empty strikes, and those must not count
    // as breaks.
    ScopedValue isBreak(self.breakAttack, strike.damage > 0);
    ScopedValue exact(self.setDamage, true);
    ScopedValue noHitstop(self.forceHSFrames, 0);
    ProcessAttack(self, beam.pose, sHitMaskSmall, strike);
}

void catchInBeam(Player& self, class_attackable& target, const Beam& beam, Strike strike) {
    // Given no new value, these just remember the present one and restore it on return, whatever
    // the strike or stripDefences did meanwhile.
    ScopedValue weight(target.weight), breakResist(target.breakResist), damageTaken(target.damageTaken);
    ScopedValue intangible(target.intangible);
    const EnemyState state = target.state;

    if (!isFreeBeam(self)) stripDefences(target);
    if (target.HP <= strike.damage) holdInBeam(target, strike);
    if (self.elapsedATKFrames >= beam.impactFrame) burn(self, target, beam, strike);
    // The state needs a rule of its own, since being hit or killed has to outlast this call.
    // Anything else is undone: an invincible target freed by stripDefences is invincible again.
    if (target.state != ENEMY_STATE_HIT && target.state != ENEMY_STATE_DEAD) target.state = state;
}

void sweepBand(Player& self, const Beam& beam, const Strike& strike) {
    constexpr Real reachBehind = 160, reachAhead = 1312, halfHeight = 150;
    // Multiplying by the facing mirrors the band. At zoom 1 it runs from x - 160 to x + 1312
    // facing right, and from x + 160 to x - 1312 facing left.
    const Probe band = Probe::rect(self.x - reachBehind * self.facingDir, self.y - halfHeight,
                                   self.x + reachAhead * camera().currentZoom * self.facingDir, self.y + halfHeight);

    // Comes before the search, so that what it wakes in the band can be found.
    activateRegion(band.box);
    const std::vector<class_attackable*> targets = allTouching<class_attackable>(band, Order::Nearest);
    destroyAll<oEnemyParryzone>();
    for (class_attackable* target : targets) {
        // The list was gathered before any blow fell, so a target may have been destroyed by the
        // time its turn comes.
        if (target->exists() && target->visible && objectOnscreen(*target) && !target->ultimateIntangible) {
            catchInBeam(self, *target, beam, strike);
        }
    }
}

void endBeam(Player& self) {
    // She may have left the attack already, and then her new state isn't reset. The free beam's
    // burst has to start after this reset, or it would be cancelled at once.
    if (self.state == PLAYER_STATE_ATTACK) PlayerAttackReset(self);
    clearEffectSpeedLines();
    destroy(self.rzEfct);
    if (isFreeBeam(self)) {
        startMove(self, BATK_Maxout);
        BATK_Maxout(self);
    }
}

}  // namespace

// The result can be dropped: when charging is refused, chargeRez has already freed her.
void ResonancePerkCharge(Player& self) { chargeRez(self); }

// Returns true while REZ charging, beam charging or the beam itself has hold of her. The order of
// the tests matters, because the earlier ones return before a running move could be mistaken for a
// dropped charge.
bool ResonanceBreakerCheck(Player& self) {
    const bool canChargeRez = self.rezForceCharge || (self.rezChargeUnlock && !cutsceneIsActive());
    // While ResonancePerkCharge is her script it does the charging itself. Without that test a
    // frame could charge, and pay, twice.
    if (!self.fullRez() && self.state == PLAYER_STATE_FREE && self.gimmickScript != ResonancePerkCharge &&
        canChargeRez) {
        return chargeRez(self);
    }
    if (!self.canUltimate && !self.hyperForm()) return false;
    if (self.state == PLAYER_STATE_ATTACK && self.attackScript == UATK_ResonanceBreaker) return true;
    if (self.revived || !self.fullRez() || !self.hasControl || self.breakAttack) {
        dropCharge(self);
        return false;
    }

    PlayerInputCheck(self);
    if (self.key_super_hold) {
        self.state = PLAYER_STATE_GIMMICK;
        self.gimmickScript = ResonanceBreakerCharge;
        chargeBeam(self);
        return true;
    }
    // Reached once the key is up. A full charge fires; anything less, even 98, is thrown away
    // below.
    if (self.overChargePercent >= 100) {
        ResonanceBreakerStart(self);
        return true;
    }
    self.overChargePercent = 0;
    self.state = PLAYER_STATE_FREE;
    return false;
}

void ResonanceBreakerCharge(Player& self) {
    // The check can refuse without touching her state, which would leave her stuck in the gimmick.
    if (!ResonanceBreakerCheck(self)) self.state = PLAYER_STATE_FREE;
}

void ResonanceBreakerStart(Player& self) {
    startMove(self, UATK_ResonanceBreaker);
    self.attackDirection = ATTACK_DIR_ULTIMATE;
    // breakAttack and the loss of control also keep mayChargeRez from starting a charge during the
    // beam.
    self.breakAttack = self.aerial = self.cancelOverride = true;
    self.hasControl = false;
    self.noControlFrames = 20;
    self.overrideSprite = {};
    atLeast(self.recoveryFrames, 2);
    self.overChargePercent = 0;
}

void UATK_ResonanceBreaker(Player& self) {
    constexpr int longest = 115, lastHyperFrame = 55;
    const Beam beam = beamOf(self);
    const Real t = self.elapsedATKFrames;

    holdBeamStance(self);
    if (t == 0) startBeam(self, beam);
    // The beam's picture copies her frame and hitstop setting, so the two stay in step.
    if (fx_general* effect = self.rzEfct.get()) {
        effect->hitstopIgnore = self.hitstopIgnore;
        effect->animFrame = self.animFrame;
    }
    if (t == beam.impactFrame) fireBeam(self);

    const bool burning = t >= beam.impactFrame && t < beam.damageEndFrame;
    if (burning && self.frames % beam.period == 0) clearEnemiesHit(self);
    // Targets are swept up during the wind-up and the tail as well, with an empty strike, so they
    // are held in place before and after the burning frames.
    if (!cutsceneIsActive())
        sweepBand(self, beam, burning ? Strike{.damage = beam.damage, .breakDamage = 50} : Strike{});

    // The hyper beam ends by the clock, on frame 56. The ordinary one ends with its animation, or
    // at 115 if that runs longer.
    if (self.hyperForm() ? t > lastHyperFrame : animation_end(self) || t >= longest) endBeam(self);
}
NAME_SCRIPT(UATK_ResonanceBreaker);

}  // namespace qp
