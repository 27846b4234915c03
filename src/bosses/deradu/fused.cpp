// Deradu's fused fighter: what she is made of, her step, her choices, her change of form, her entrance and her KO.
// Her moves are in fused_moves.cpp and her attacks in fused_attacks.cpp; as the brute she runs the brute's own code.
#include "bosses/deradu/fused.h"

#include "art/bosses/deradu/brute.h"
#include "art/bosses/deradu/fused.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "core/game_system.h"
#include "core/transition.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "gimmicks/gimmick.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/stage.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "stage/pits.h"

namespace qp {
namespace {

// Runs the fused boss as one object with two forms. Each step passes the arena gate, counts down
// to the next change of form and hands over to DeraduStep2 or DeraduStep1_2, as `config` says. The
// fighter's step picks actions and attacks only while she is free, lets a parry or an ending
// flinch override them, then moves her and checks her health. Entrance, change of form and KO are
// action scripts timed by actionFrames; they hold the state at ENEMY_STATE_ACTION so that nothing
// else is chosen meanwhile.
constexpr Real forever = 59'999'940;

// What each form changes when she takes it on.
void takeForm(oDeraduP2& self, oDeraduP2::Form form) {
    if (form == oDeraduP2::fighter) {
        SetEnemySprites(self, {.resting = sDeraduP2_idle,
                               .mask = sDeraduP2_idle,
                               .running = sDeraduP2_run,
                               .jumping = sDeraduP2_jump,
                               .hit = sDeraduP2_hit,
                               .ko = {sDeraduP2_hit}});
        self.breakResist = 0.67;
        self.breakMaxExposeTime = 240;
        self.walkSpeed = 15;
        self.moveScript = FRA2_ACT_Move;
        self.maxAttackCD = 30;
        self.maxActionCD = 40;
        self.maxDashCD = 100;
        self.maxStunTime = 90;
        setGravity(self, 0.7);
        setWeight(self, 1);
        self.shakeCoeff = 0.33;
    } else {
        SetEnemySprites(self, {.resting = sDeraduP1_idle,
                               .mask = sDeraduP1_idle,
                               .running = sDeraduP1_fly,
                               .jumping = sDeraduP1_idle,
                               .hit = sDeraduP1_hit,
                               .ko = {sDeraduP1_hit}});
        // baseResist is written in this branch alone, so it stays at 0.4 after she turns back,
        // while breakResist goes to 0.67.
        self.breakResist = self.baseResist = 0.4;
        self.walkSpeed = 0;
        self.moveScript = {};
        self.maxAttackCD = 12;
        self.maxActionCD = 3;
        self.maxStunTime = 60;
        setGravity(self, 0);
        setWeight(self, 0);
        // Her armour stays when she turns back into the fighter.
        setArmor(self, 200);
    }
    // Both forms end here with full cooldowns and no attack or action script. A caller that is
    // itself an action script must put its state and script back, as FRA_ACT_Transform does.
    self.breakForceExposed = self.breakExposed = true;
    self.config = form;
    self.attackCD = self.maxAttackCD;
    self.actionCD = self.maxActionCD;
    self.dashCD = self.maxDashCD;
    self.lastAttack = self.attackScript = {};
}

// Her form-switch timer: slower as the brute, faster when she is half beaten, and much faster out of view, where she
// would otherwise keep Pyxa waiting. A brute's dash leaves the view on purpose.
void countDownToSwitch(oDeraduP2& self) {
    // The timer stands still while she flinches or is dead.
    if (self.state == ENEMY_STATE_HIT || self.state == ENEMY_STATE_DEAD) return;
    // The factors multiply. A healthy fighter in view loses 1 a step, a brute 1.25, and a
    // half-beaten brute out of view 1.25 * 2 * 4 = 10.
    Real rate = 1;
    if (self.config == oDeraduP2::brute) rate *= 1.25;
    if (self.halfBeaten()) rate *= 2;
    const bool leavesViewOnPurpose =
        self.actionScript == EnemyScript(FRA2_ACT_Intro) || self.attackScript == EnemyScript(FRA1_ATK_Dash);
    if (!objectOnscreen(self) && !leavesViewOnPurpose) rate *= 4;

    // The timer may run out in the middle of an attack or action. It then waits at or below zero
    // until she is free, so a move is not cut short.
    if (self.transformCD > 0) {
        self.transformCD -= rate;
    } else if (self.state == ENEMY_STATE_FREE) {
        self.transformCD = self.maxTransformCD;
        self.freezeStun = self.freezeStunOverride = false;
        self.stunTime = self.freezeStunTime = 0;
        // The transformation does its setup at frame 0 and would miss it with a count left over
        // from an earlier action.
        self.actionFrames = 0;
        self.attackCD = self.maxAttackCD;
        self.actionCD = 0;
        self.state = ENEMY_STATE_ACTION;
        self.actionScript = FRA_ACT_Transform;
    }
}

// After a parry, or once a flinch is all but over, she hops back out of reach.
void recoverFromHit(oDeraduP2& self) {
    // A parry flag raised while she is stunned is dropped, so that the hop waits for the end of
    // the stun.
    if (self.stunTime > 0) self.parriedThisFrame = false;
    // Acts with up to two steps of stun left, before the ordinary end of the flinch can set her
    // free.
    const bool flinchEnds = self.state == ENEMY_STATE_HIT && self.stunTime <= 2;
    if (!self.parriedThisFrame && !flinchEnds) return;
    // Must read the flag before it is cleared below: a parry leaves a star, an ending flinch does
    // not.
    if (self.parriedThisFrame) leaveStarNode(self, self.x, self.y);
    facePlayer(self);
    self.parriedThisFrame = false;
    self.attackCD = self.maxAttackCD;
    self.actionCD = self.maxActionCD;
    self.attackScript = {};
    self.stunTime = 0;
    EnemyFreeze(self);
    becomeIntangible(self, 5);
    self.elapsedATKFrames = self.actionFrames = 0;
    self.state = ENEMY_STATE_ACTION;
    self.actionScript = FRA2_ACT_Recover;
    // Run at once, so that the hop's frame 0 falls in this step and the choices made earlier in it
    // are replaced.
    FRA2_ACT_Recover(self);
}

// Outside her box she loses the speed that carries her further out, and then drifts back in.
void returnToBox(oDeraduP2& self) {
    const bool outside = self.x < self.arenaLeft || self.x > self.arenaRight;
    // During a hit or stun she is left alone, so that a blow can carry her out of the box.
    if (!outside || self.state == ENEMY_STATE_HIT || self.stunTime > 0) return;
    const Real inward = sign(self.arenaMidX - self.x);
    // Left of the box, inward is 1: a velX of -3 is braked to 0 and then set to 1. Speed that
    // already points inward is kept.
    if (sign(self.velX) == -inward) brake(self.velX, 0.1);
    if (self.velX == 0) self.velX = inward;
}

bool showsFighterIdle(const oDeraduP2& self) { return self.sprite == sDeraduP2_idle; }

void fighterSprites(oDeraduP2& self) {
    // Reset at each step, so the skid lasts only as long as its conditions do: on the ground,
    // sliding away from Pyxa at 5 or less, and facing the way she moves.
    self.runningSprite = sDeraduP2_run;
    if (self.onGround) {
        self.jumps = self.maxJumps;
        const bool awayFromPlayer = self.velX != 0 && sign(self.velX) == -sideOfPlayer(self);
        if (awayFromPlayer && abs(self.velX) <= 5 && self.facingDir == sign(self.velX)) {
            self.runningSprite = sDeraduP2_skid;
        }
    } else if (self.state == ENEMY_STATE_FREE) {
        self.jumpingSprite = self.velY >= 4 ? sDeraduP2_fall : sDeraduP2_jump;
    }
    self.maskSprite = sDeraduP2_idle;
}

void koAt2HP(oDeraduP2& self) {
    // Either no health or the dead state is enough. DeraduStep2 calls this last, and it skips
    // EnemyStep for a dead boss, so her boom timer is driven from here.
    if (self.HP > 0 && self.state != ENEMY_STATE_DEAD) return;
    constexpr Real forGood = 99'999;
    self.intangible = true;
    self.iFrames = forGood;
    self.state = ENEMY_STATE_DEAD;
    if (self.boomTimer > 0) bossBoomTimer(self);
}

}  // namespace

oDeraduP2::oDeraduP2() {
    sprite = sDeraduP2_idle;
    visible = false;  // her entrance shows her
}

void oDeraduP2::create() {
    class_enemy::create();
    type = ENEMY_TYPE_BOSS;
    layerAbovePlayer = false;
    name = "SYN-DERADU";
    description = "Soul Fusion";
    introPortraitSprite = sDeraduP2_idle;
    SetEnemySprites(*this, {.resting = sprite,
                            .mask = sprite,
                            .running = sDeraduP2_run,
                            .jumping = sDeraduP2_jump,
                            .hit = sDeraduP2_hit,
                            .ko = {sDeraduP2_hit}});
    bossRushContinue = false;
    setHealth(*this, fullHP);
    setArmor(*this, 50);
    maxStunTime = 90;
    hazardImmune = seesThruHazards = true;
    trails = false;
    playerX = x;
    playerY = y;
    setGravity(*this, 0.7);
    shakeCoeff = 0.33;
    setWeight(*this, 1);
    aggroRange = 1024;
    attackDamage = 0;
    attackSprite = restingSprite;
    walkSpeed = 14;
    moveScript = FRA2_ACT_Move;
    state = ENEMY_STATE_FREE;
    setAttackCooldown(*this, 30);
    setActionCooldown(*this, 40);
    lastAttack = {};
    phase = BOSS_PHASE_PINCH;
    armKOSequence(*this, 240, false);
    boomScript = FRA2_ACT_KO;
    breakResist = 0.4;
    breakForceExposed = breakExposed = true;
    breakMaxExposeTime = 240;
    damageTaken = 1;
    deadOverride = true;
    attackRange = 288;
    maxJumps = 2;
    jumps = 1;
    onGround = true;
    setEnemyArenaCoords(*this, 1312, 2528, 1920, 576, 48, 352);
    giveBossBar(*this);
    // Once Pyxa has seen her come in, a retry meets her standing where she was placed.
    if (game().cutsceneSkip) {
        // The constructor hid her and this path has no entrance to show her. She keeps the free
        // state set above and can act at once.
        visible = true;
    } else {
        state = ENEMY_STATE_ACTION;
        actionScript = FRA2_ACT_Intro;
    }
}

void oDeraduP2::step() {
    constexpr Real widening = 1.25;
    // While the gate is shut nothing runs, not even the form-switch timer.
    if (gameIsPaused() || !deraduArenaGate(*this, arenaWidened, widening)) return;
    if (enemyFreezeCheck(*this)) return;
    countDownToSwitch(*this);
    // A change started just above already runs in this step. takeForm() flips `config` halfway
    // through it, so the first part runs under one form's step and the rest under the other's.
    // FRA_ACT_Transform has to work under both.
    if (config == fighter) {
        DeraduStep2(*this);
    } else {
        DeraduStep1_2(*this);
    }
}

REGISTER_KIND(oDeraduP2);
REGISTER_KIND(trig_deraduPortal);
NAME_SCRIPT(FRA2_ACT_Intro);
NAME_SCRIPT(FRA_ACT_Transform);
NAME_SCRIPT(FRA2_ACT_KO);
NAME_SCRIPT(FRA_KO_P2);

void leaveStarNode(oDeraduP2& self, Real x, Real y) {
    // While the timer runs the request is dropped, not queued, so stars cannot pile up.
    if (self.nodeSpawnTimer > 0) return;
    createStarNode(self, x, y, self.arenaGroundY);
    self.nodeSpawnTimer = self.maxNodeSpawnTimer;
}

void DeraduStep2(oDeraduP2& self) {
    if (gameIsPaused() || !any<oPlayer>() || enemyFreezeCheck(self)) return;
    notePlayer(self);
    runIFrames(self);
    fighterSprites(self);

    // Actions are drawn first. One that is picked ends the free state, so the attack check below
    // returns and the two cannot start in the same step.
    FRA2_ActionCheck(self);
    FRA2_AttackCheck(self);
    countDown(self.nodeSpawnTimer);
    // Comes after the two choices, so that a recovery replaces whatever they have just picked.
    recoverFromHit(self);

    if (self.state != ENEMY_STATE_DEAD) {
        returnToBox(self);
        constexpr Real highest = 128;
        // Up is towards smaller y, so this keeps her from rising more than 128 above the top of
        // her box.
        self.y = max(self.y, self.arenaTopY - highest);
        const bool acts = self.state == ENEMY_STATE_ATTACK ||
                          (self.state == ENEMY_STATE_ACTION && self.actionScript != EnemyScript(FRA2_ACT_Intro));
        // Once set it stays set. The entrance does not count, so until her first real move she
        // stands idle facing left.
        self.firstAttack |= acts;
        if (self.onGround) {
            self.jumps = self.maxJumps;
            if (!self.firstAttack && self.state == ENEMY_STATE_FREE && showsFighterIdle(self)) self.facingDir = -1;
        } else {
            // In the air she has one jump at most: if she leaves the ground with two, one is lost.
            self.jumps = min(self.jumps, 1);
        }
        countDown(self.dashCD);
        EnemyStep(self);
    }
    koAt2HP(self);
}

void FRA2_AttackCheck(oDeraduP2& self) {
    if (self.state != ENEMY_STATE_FREE || !attackIsDue(self)) return;
    constexpr Real farBelow = 160;
    constexpr int mostDraws = 33;
    self.state = ENEMY_STATE_ATTACK;
    self.elapsedATKFrames = self.attackCD = 0;

    const auto draw = [&]() -> EnemyScript {
        if (self.onGround) {
            // Within reach on the ground she punches two times in three and homes otherwise; out
            // of reach she always homes.
            if (self.playerDist <= self.attackRange) return Chance(2.0 / 3) ? FRA2_ATK_Punch : FRA2_ATK_Homing;
            return FRA2_ATK_Homing;
        }
        // With Pyxa at least 160 below her it is always the dropkick. Otherwise the punch has 15
        // %, and the dropkick and the homing attack share the rest at 42.5 % each.
        if (self.playerY - self.y >= farBelow) return FRA2_ATK_Dropkick;
        const EnemyScript pick = Chance(0.5) ? EnemyScript(FRA2_ATK_Dropkick) : EnemyScript(FRA2_ATK_Homing);
        return Chance(0.15) ? EnemyScript(FRA2_ATK_Punch) : pick;
    };
    EnemyScript pick;
    for (int draws = 0; draws < mostDraws; ++draws) {
        pick = draw();
        // The first use of an attack counts 0, the second 1 and the third 2, so a fourth in a row
        // is drawn again. Where just one attack is possible, as on the ground out of reach,
        // redrawing cannot help; the cap of 33 ends the loop and the repeat stands.
        const bool oneTooMany = self.repeatAttacks >= 2 && (pick == self.lastAttack || !pick);
        if (!oneTooMany) break;
    }
    self.repeatAttacks = pick && pick == self.lastAttack ? self.repeatAttacks + 1 : 0;
    self.lastAttack = self.attackScript = pick;
}

void FRA2_ActionCheck(oDeraduP2& self) {
    if (self.state != ENEMY_STATE_FREE || !actionIsDue(self)) return;
    const bool dashReady = self.dashCD <= 0;
    EnemyScript pick;
    if (self.onGround) {
        // With a dash ready she is sure to act, half jump and half dash. Without one she jumps two
        // times in three and otherwise does nothing.
        if (dashReady) {
            pick = Chance(0.5) ? EnemyScript(FRA2_ACT_Jump) : EnemyScript(FRA2_ACT_Dash);
        } else if (Chance(2.0 / 3)) {
            pick = FRA2_ACT_Jump;
        }
    } else if (dashReady && Chance(0.67)) {
        pick = FRA2_ACT_Dash;
    } else if (self.jumps > 0 && Chance(0.33)) {
        pick = FRA2_ACT_Jump;
    }
    if (!pick) {
        // Doing nothing costs a full cooldown too; otherwise she would draw again at the next step
        // and the chance of a pause would mean little.
        self.actionCD = self.maxActionCD;
        return;
    }
    self.actionFrames = 0;
    self.actionScript = pick;
    self.state = ENEMY_STATE_ACTION;
}

void FRA_ACT_Transform(oDeraduP2& self) {
    const bool hurried = self.halfBeaten();
    // Half beaten, she changes at frame 30 and is free at 39, instead of 45 and 60.
    const Real preFrame = 12, switchFrame = hurried ? 30 : 45, endFrame = hurried ? 39 : 60;
    // Read once per call, so in the switch frame it still names the old form after takeForm() has
    // changed `config`.
    const bool fighter = self.config == oDeraduP2::fighter;
    const Real t = self.actionFrames;
    self.visible = true;
    // Renewed at each frame until the end, where it has to be cleared, or she would stay out of
    // reach long after the change.
    self.iFrames = 999;
    self.intangible = self.ultimateIntangible = true;
    self.showFlashing = false;
    EnemyFreeze(self);
    EnemyGotoPosition(self, self.arenaMidX, self.arenaMidY, {20, 3, 10});

    if (t == 0) {
        clearEnemyHitboxes(self);
        showActionSprite(self, fighter ? sDeraduP2_fall : sDeraduP1_flyBack);
        FRA1_ArenaClamp(self);
        self.ignoreCollision = true;
        self.facingDir = self.x < self.arenaMidX ? 1 : -1;
    }
    if (t < switchFrame) {
        if (t >= preFrame) {
            self.forceOverlay = self.forceHardOverlay = false;
            if (self.sprite != sDeraduP2_transform) showActionSprite(self, sDeraduP2_transform, self.animFrame);
        }
        if (t == preFrame) self.size = fighter ? 0.5 : 1;
        if (t > preFrame) {
            // A fighter grows from 0.5 and passes 1 after 29 frames; a brute shrinks from 1 and
            // passes 0.5 after 28. A hurried change has just 17 frames, which brings the fighter
            // to about 0.76, and the switch frame then sets 1 outright.
            if (fighter && self.size < 1) self.size *= 1.025;
            if (!fighter && self.size > 0.5) self.size *= 0.975;
        }
        screenShake(10, 10, 90);
    }
    if (t == switchFrame) {
        playSound(snAEGThunder);
        screenFlash();
        createEffectImpactBeams(self, self.x, self.y, 15, 0, 360, 3);
        self.size = 1;
        takeForm(self, fighter ? oDeraduP2::brute : oDeraduP2::fighter);
        // She goes on as the form she has become.
        self.state = ENEMY_STATE_ACTION;
        // takeForm() has just cleared the script. Without this line the frames from here to the
        // end would not run, and she would stay out of reach.
        self.actionScript = FRA_ACT_Transform;
        showActionSprite(self, fighter ? sDeraduP1_flyBack : sDeraduP2_fall);
    }
    if (t >= endFrame) {
        self.ignoreCollision = false;
        self.size = 1;
        self.showFlashing = true;
        self.iFrames = 0;
        self.intangible = self.ultimateIntangible = false;
        self.actionCD = self.maxActionCD;
        self.actionScript = {};
        self.state = ENEMY_STATE_FREE;
    }
}

// Takes back what frame 0 of the entrance set: out of reach, no flashing, no collision. The attack
// cooldown keeps the value from create().
void finishEntrance(oDeraduP2& self) {
    self.intangible = self.ultimateIntangible = false;
    self.iFrames = 0;
    self.ignoreCollision = false;
    self.visible = self.showFlashing = true;
    self.grav = self.baseGrav;
    self.state = ENEMY_STATE_FREE;
    self.actionCD = self.maxActionCD;
}

namespace {

// Her entrance, first as a streak across the top of her box, from beyond its right...
void streakAcrossTheTop(oDeraduP2& self, bool whoosh) {
    constexpr Real streak = 32;
    // Height is set again at each frame, so gravity cannot bend the streak.
    self.y = self.arenaTopY;
    self.facingDir = -1;
    self.velX = -streak;
    moveTimes(self, 2);
    leaveAfterimage(self, tints::cyan, 20);
    if (everyNthFrame(3)) createEffect(self.x, self.y, self.depth - 10, sBoostBurst, {.scale = 3, .rotation = 0});
    if (whoosh) {
        screenShake(20, 20);
        playSound(snKBWoosh);
    }
}

// ...then down to the floor beyond its left...
void dropInAtTheLeft(oDeraduP2& self) {
    constexpr Real drop = 32;
    showActionSprite(self, sDeraduP2_skid);
    self.x = self.arenaLeft - 160;
    self.y = self.arenaGroundY - 96;
    // Collision is on for the drop alone. Five moves of 32 could cover 160, more than the 96 to
    // the ground, so it is the floor that stops her. It goes off again for the skid, which starts
    // 160 outside her box.
    self.ignoreCollision = false;
    self.facingDir = 1;
    self.velX = 0;
    self.velY = drop;
    moveTimes(self, 5);
    EnemyFreeze(self);
    self.ignoreCollision = true;
}

// ...and a skid to where she was placed. True while she is still on her way.
bool skidToHerStart(oDeraduP2& self) {
    constexpr Real slide = 24;
    // Held to the start point before and after the move, since moves of 24 would seldom land on it
    // exactly. The frame in which she arrives still returns true; the next one returns false.
    self.x = min(self.x, self.xStart);
    EnemyFreeze(self);
    self.facingDir = 1;
    if (self.sprite != sDeraduP2_skid) showActionSprite(self, sDeraduP2_skid);
    if (self.x >= self.xStart) return false;
    self.velX = slide;
    moveTimes(self, 1);
    self.x = min(self.x, self.xStart);
    leaveAfterimage(self, tints::orange, 20);
    createEffect(self.x - 32, self.box().bottom, self.depth - 1, sSkidDust,
                 {.scale = 7 + randomRange(-0.7, 0.7), .scaleX = -1});
    if (everyNthFrame(3)) createEffect(self.x, self.y, self.depth - 10, sBoostBurst, {.rotation = 180});
    return true;
}

}  // namespace

void FRA2_ACT_Intro(oDeraduP2& self) {
    constexpr Real flyFrame = 21, whooshFrame = 33, landFrame = 66, slideHeldAt = 93, slideEnd = 95, settleFrame = 96,
                   talkFrame = 126, talkHeldAt = 151, endFrame = 156;
    constexpr Real beyond = 640;
    // A reference, so that the script can hold its own clock or push it forward.
    Real& t = self.actionFrames;
    game_system& run = game();
    run.antiPauseFrames = max(run.antiPauseFrames, 41);
    // Renewed at each frame, so Pyxa gets her controls back a few frames after the entrance ends.
    player().noControlFrames = 5;
    if (oArena* arena = arenaOf(self)) arena->introDelay = 30;
    // step() counts this timer down during the entrance too. Refilling it gives the first change
    // of form its full wait from the moment the fight starts.
    self.transformCD = self.maxTransformCD;

    if (t == 0) {
        self.visible = true;
        self.showFlashing = false;
        self.ultimateIntangible = true;
        becomeIntangible(self, 999);
        showActionSprite(self, sDeraduP2_dash);
        self.facingDir = -1;
        self.ignoreCollision = true;
        EnemyFreeze(self);
        self.x = self.arenaRight + beyond;
        self.y = self.arenaTopY;
    }
    if (t < flyFrame) EnemyFreeze(self);
    if (t >= flyFrame && t < landFrame) streakAcrossTheTop(self, t == whooshFrame);
    if (t == landFrame) dropInAtTheLeft(self);
    // The skid lasts as long as the distance needs: the clock is held at 93 at most while she
    // slides and jumps to 95 when she is there, so that the settling frame, 96, comes next.
    if (t >= landFrame && t <= slideEnd) t = skidToHerStart(self) ? min(t, slideHeldAt) : slideEnd;
    if (t == settleFrame) {
        self.x = self.xStart;
        self.ignoreCollision = false;
        EnemyFreeze(self);
        self.grav = self.baseGrav;
    }
    if (t == talkFrame) {
        start_dialogue(self, "CUT_OGN-B1");
        // Steps past the talk frame by hand, so that the dialogue cannot be started a second time.
        ++t;
    }
    // The clock waits at 151 while the text box is open and runs the last five frames once it has
    // closed.
    if (t > talkFrame && textboxIsOpen()) t = min(t, talkHeldAt);
    if (t >= endFrame) {
        run.antiPauseFrames = max(run.antiPauseFrames, 41);
        // She goes on resting in the pose she ended with. takeForm() brings the usual idle back
        // when she next becomes the fighter.
        self.restingSprite = self.sprite;
        finishEntrance(self);
    }
}

namespace {

// The KO's frames: she flickers between her forms from the first mark to the second, bursts white at the third, and
// at the last Pyxa is set down elsewhere.
constexpr Real koFlickerFrom = 60, koSwitchFrame = 360, koFadeFrame = 390, koEndFrame = 570;

// Its first frame, however she came to it: she is held in the air, out of reach, as the fighter.
void beginKO(oDeraduP2& self) {
    EnemyFreeze(self);
    self.stunTime = 0;
    self.freezeStun = self.freezeStunOverride = false;
    self.state = ENEMY_STATE_ACTION;
    // This is the mark by which FRA2_ACT_KO knows that it has begun, so the setup here runs once.
    self.actionScript = FRA2_ACT_KO;
    self.ultimateIntangible = true;
    // With no health left, koAt2HP would set her dead again at each step and EnemyStep would be
    // skipped. One point keeps the action running.
    self.HP = 1;
    becomeIntangible(self, forever);
    self.showFlashing = false;
    // She may have been beaten as the brute. This makes step() choose the fighter's step for the
    // rest of the KO.
    self.config = oDeraduP2::fighter;
    self.actionCD = self.attackCD = forever;
    self.actionFrames = 0;
    game().canPause = false;
}

// Its arena goes, the music stops, and Pyxa is let go of whatever she was doing, held until the end.
void stopTheFight(oDeraduP2& self, oPlayer& pyxa) {
    if (oArena* arena = arenaOf(self)) destroy(*arena);
    stopMusic();
    PlayerFreeze();
    pyxa.grav = pyxa.baseGrav;
    // Long enough for the whole KO; setPyxaDownAtTheLastArena cuts what is left to 15.
    pyxa.noControlFrames = koEndFrame;
    PlayerDashReset(pyxa);
    PlayerAttackReset(pyxa);
    showActionSprite(self, sDeraduP2_hit);
    clearEnemyHitboxes(self);
    self.attackDamage = 0;
}

// At the middle of her box, glowing, she turns from fighter to brute and back, ever faster, swelling and shrinking.
void flickerBetweenForms(oDeraduP2& self, Real t) {
    constexpr Real shrinkTo = 0.1, growTo = 2;
    // Flips come every 20 frames from 60, every 10 from 180 and every 5 from 270, which makes 6 +
    // 9 + 18 = 33. Both changes of pace fall on a flip, so the rhythm does not stumble.
    const int period = t >= 270 ? 5 : t >= 180 ? 10 : 20;
    if (toInt(t - koFlickerFrom) % period == 0) {
        self.x = self.arenaMidX;
        self.y = self.arenaMidY;
        playSound(snHitWarning);
        self.forceOverlay = self.forceHardOverlay = true;
        self.forceOverlayCol = ShaderColor{1, 0.5, 0, 1};
        self.size = 1;
        const bool shrinking = self.sizeTo != shrinkTo;
        self.sizeTo = shrinking ? shrinkTo : growTo;
        showActionSprite(self, shrinking ? sDeraduP1_hit : sDeraduP2_hit);
    }
    // Closes 5 % of the gap at each frame. From 1 towards 0.1 she gets down to about 0.42 in a
    // flip of 20 frames, but only to about 0.80 in one of 5, so the swings get smaller as they get
    // faster.
    self.size = lerp(self.size, self.sizeTo, 0.05);
}

// Pyxa comes out at the arena of the last form, and the game she held since her last blow is handed back.
void setPyxaDownAtTheLastArena(oDeraduP2& self, oPlayer& pyxa) {
    playSound(snAEGThunder, {.pitch = 0.67});
    stopMusic();
    for (oArena& arena : each<oArena>()) arena.startDelay = 120;
    raiseHitstop(60);
    globals().hardStop = true;
    pyxa.hyperNodeTick = true;
    pyxa.noControlFrames = 15;
    // Without a marker Pyxa stays where she is, and the rest of the handover still happens.
    if (const trig_deraduPortal* marker = first<trig_deraduPortal>()) {
        pyxa.x = marker->x;
        pyxa.y = marker->y;
        pyxa.velX = pyxa.velY = 0;
        camGotoInstant(pyxa.x, pyxa.y);
    }
    // This is the flag that made create() leave out the entrance.
    game().cutsceneSkip = false;
    // Her KO still held the game as it had at her last blow: the timer, the pause and the HUD come back.
    endKOSequence(self);
    destroy(self);
}

}  // namespace

void FRA2_ACT_KO(oDeraduP2& self) {
    constexpr Real sinking = 20, growth = 0.1;
    oPlayer& pyxa = player();
    // The first call comes from outside, while another script or none is set. beginKO() zeroes the
    // clock before it is read below, so stopTheFight() runs in this same step.
    if (self.actionScript != EnemyScript(FRA2_ACT_KO)) beginKO(self);
    const Real t = self.actionFrames;
    self.deactiveOverride = self.visible = true;
    EnemyFreeze(self);
    pyxa.velX = 0;
    keepComboAlive();
    // Held down through the KO and raised again when Pyxa is set down.
    pyxa.hyperNodeTick = false;
    screenShake(20, 20, 90);

    if (t == 0) stopTheFight(self, pyxa);
    if (t < koFlickerFrom) {
        self.ignoreCollision = true;
        leaveAfterimage(self, tints::orange, 20);
        EnemyGotoPosition(self, self.arenaMidX, self.arenaMidY, {15, 5, 10});
    }
    if (t >= koFlickerFrom && t < koSwitchFrame) flickerBetweenForms(self, t);
    if (t == koSwitchFrame) {
        playSound(snAEGThunder);
        screenFlash();
        showActionSprite(self, sDeraduP2_transform);
        self.forceOverlay = self.forceHardOverlay = false;
        self.size = 1;
    }
    // From 1 at frame 360 she has grown to 4 by frame 390, when the white fade starts.
    if (t > koSwitchFrame) self.size += growth;
    if (t == koFadeFrame) screenFade(self, 0.05, colors::white, koEndFrame - koFadeFrame - 15);
    // She sinks out of sight under the fade, but never out of the room, which would end her before her time.
    if (t > koFadeFrame) self.y = min(self.y + sinking, roomHeight() - 1);
    if (t >= koEndFrame) setPyxaDownAtTheLastArena(self, pyxa);
}

void FRA_KO_P2(oDeraduP2& self) {
    constexpr Real goalFrame = 90;
    if (self.state != ENEMY_STATE_ACTION) self.actionFrames = 0;
    self.state = ENEMY_STATE_ACTION;
    self.actionScript = FRA_KO_P2;
    // With health above zero and the state off dead, koAt2HP returns early and this script goes on
    // running.
    self.HP = 2;
    self.boomTimer = 0;
    self.intangible = self.ultimateIntangible = true;
    self.iFrames = 9999;
    oPlayer& pyxa = player();
    // Renewed at each frame, because Pyxa is being drawn to the middle and her own input would
    // fight the pull.
    atLeast(pyxa.noControlFrames, 2);
    PlayerGotoPosition(self.arenaMidX, self.arenaMidY, {10, 1, 4});

    const Real t = self.actionFrames;
    if (t == 0) {
        // Cleared at the start, so that Pyxa cannot be killed on the way to the middle.
        for (oKillZone& zone : each<oKillZone>()) destroy(zone);
    }
    if (t == goalFrame) {
        if (oArena* arena = arenaOf(self)) destroy(*arena);
        if (oGoalTrig* goal = first<oGoalTrig>()) {
            // The goal is moved to the spot Pyxa has been drawn to, so she reaches it without
            // having to steer. Without a goal in the room nothing more happens here.
            goal->x = self.arenaMidX;
            goal->y = self.arenaMidY;
            goal->trigger_active = true;
        }
    }
}

}  // namespace qp
