// What Vavezirov decides, and how he takes what is done to him. His moves are in the files beside this one.
#include "bosses/vavezirov/vavezirov.h"

#include "art/bosses/vavezirov.h"
#include "bosses/kit.h"
#include "gimmicks/launchers/boost_ring.h"
#include "music/tunes.h"
#include "sound/bosses/vavezirov.h"
#include "stage/arena/arena.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// --- Reactions ---

void payBreakReward(oVavezirov& self) {
    constexpr Real dueAt = 50;
    // The flag is touched only once the damage is enough, since && skips the exchange before that.
    // Done the other way round, the first frame would use up the reward.
    if (self.breakPercent >= dueAt && !std::exchange(self.nodeRewardGiven, true))
        scatterNodes(self, 5, 32, 1, nodesInFrontOfBoss);
}

void dropStarAt(const oVavezirov& self, Real x) {
    createStarNode(self, withinArena(self, x), self.y, self.arenaGroundY);
}

// Ends the punch or the shot and pushes him away from her. The star falls on her side: at x 500,
// facing right, a parried punch leaves it at 692 and a shot at 596.
void slideBack(oVavezirov& self, Real starAhead) {
    constexpr Real slideSpeed = 8, heel = 10.56;
    dropStarAt(self, self.x + self.facingDir * starAhead);
    createEffect(self.x - self.facingDir * heel, self.box().bottom, self.depth - 10, sDashPuff,
                 {.scale = 2, .scaleX = self.facingDir});
    VavezirovActionReset(self);
    self.addlX = -self.facingDir * slideSpeed;
}

// The ball attacks bounce off a parry as they would off a wall or the floor, so they are run once more to see it.
void reactToParry(oVavezirov& self) {
    if (!self.parriedThisFrame || self.state != ENEMY_STATE_ATTACK) return;

    if (self.attackScript == LDMATK_Dash) {
        createStarNode(self, self.x, self.y, self.arenaGroundY);
        // Has to stay above the speed at which roll brakes. Even after its drag, 10.56 is still
        // about 9.5 against 6, so the call goes on to rebound.
        self.velX = -self.facingDir * 10.56;
        self.ball = oVavezirov::Ball::Roll;
        LDMATK_Dash(self);
    } else if (self.attackScript == LDMATK_Smash) {
        for (const int side : {-1, 1}) dropStarAt(self, self.x + side * 160);
        // Cancels any slam still to come, since slam bounces instead of rising once ammo is at 0
        // or below.
        self.ammo = 0;
        self.ball = oVavezirov::Ball::Slam;
        LDMATK_Smash(self);
    } else if (self.attackScript == LDMATK_Punch) {
        slideBack(self, 192);
    } else if (self.attackScript == LDMATK_Shoot) {
        slideBack(self, 96);
    }
}

void startDodge(oVavezirov& self, Real fromFrame) {
    startAction(self, LDMACT_Dodge);
    self.actionCD = 0;
    // Starting partway in skips the first part of the dodge.
    self.actionFrames = fromFrame;
}

void reactToStun(oVavezirov& self) {
    constexpr Real dazedFrame = 2, pastTheLeap = 59, recovered = -10;
    if (self.stunTime <= 0) return;

    // The sprite differs only on the first frame of a stun, so the animation is rewound once and
    // not on every frame.
    if (std::exchange(self.sprite, self.stunSprite) != self.stunSprite) self.animFrame = 0;
    holdFrame(self, dazedFrame);
    // He comes round at 1 and not at 0, because a stun of 0 or less has already returned above.
    if (self.stunTime > 1) return;

    // Below zero, so this recovery can't run again on the next frame.
    self.stunTime = recovered;
    self.superArmor = self.baseArmor;
    // In the first phase he picks the dodge up at frame 59; later he does the whole of it. It is
    // run at once, so no frame passes between stun and dodge.
    startDodge(self, self.phase == BOSS_PHASE_ONE ? pastTheLeap : 0);
    LDMACT_Dodge(self);
}

// --- Phases ---

// Before the second phase no blow can finish him: he reels back on his last point of health.
void holdOn(oVavezirov& self, Real intangibleFrames) {
    // Must come first: it empties actionScript, zeroes actionFrames and clears intangible, which
    // would undo the dodge and the protection given below.
    VavezirovActionReset(self);
    self.stunTime = 0;
    self.HP = 1;
    self.baseArmor = 50;
    self.phase = BOSS_PHASE_SWITCH;
    becomeIntangible(self, intangibleFrames);
    startDodge(self, 0);
    showActionSprite(self, sVavezirov_vuln, info(sVavezirov_vuln).frames - 1);

    oHPBar& bar = *self.hpBar;
    bar.initTime = bar.maxInitTime;
    bar.initDelay = 10 * bar.maxInitDelay;
}

void endFirstPhase(oVavezirov& self) {
    holdOn(self, 135);
    stopMusic();
    stopSound(mBossIntro1);
    scatterNodes(self, 30, 32, 10, nodesInFrontOfBoss);
}

void resumeAtSecondPhase(oVavezirov& self) {
    self.phase = BOSS_PHASE_SWITCH;
    self.state = ENEMY_STATE_FREE;
    // With no dodge running, the check that follows in VavezirovPhaseTransition starts the second
    // phase in the same call.
    self.actionScript = {};
    if (oLevelTimer* timer = first<oLevelTimer>()) {
        const Real time = game().checkpointPhase2Time;
        // Moves the start back by as much as the elapsed time goes up, so the two agree. With 1000
        // saved and 10 elapsed, the start moves back by 990.
        timer->initTime -= time - timer->elapsedTime;
        timer->elapsedTime = timer->elapsedFrameTime = time;
    }
}

void announceSecondPhase(oVavezirov& self) {
    self.hpBar->initDelay = 0;
    self.hpBar->initTime = self.hpBar->maxInitTime;
    self.actionCD = self.attackCD = self.actionFrames = self.stunTime = 0;
    startAction(self, LDMACT_INTRO);

    game().checkpointPhase2 = true;
    // The time is saved on the first arrival only; a fight resumed from the checkpoint takes it
    // from here.
    if (const oLevelTimer* timer = first<oLevelTimer>()) game().checkpointPhase2Time = timer->elapsedTime;
}

void startSecondPhase(oVavezirov& self) {
    // The checkpoint is set inside this call, so the roar plays the first time, and a resumed
    // fight goes straight to the new health and timings.
    if (!game().checkpointPhase2) announceSecondPhase(self);
    self.opacity = 1;
    self.phase = BOSS_PHASE_TWO;
    setHealth(self, self.phase2HP);
    self.baseArmor = 45;
    self.maxStunTime = 90;
    self.maxAttackCD = 60;
}

// True if the first phase has just ended.
bool VavezirovPhaseTransition(oVavezirov& self) {
    // Triggers at 1 health and not just at 0, and also if something else has already put him in
    // the dead state.
    if (self.phase == BOSS_PHASE_ONE && (self.HP <= 1 || self.state == ENEMY_STATE_DEAD)) {
        endFirstPhase(self);
        return true;
    }
    if (self.phase == BOSS_PHASE_ONE && game().checkpointPhase2) resumeAtSecondPhase(self);
    // The switch lasts as long as the dodge that holdOn started; when that script is gone, the
    // second phase begins.
    if (self.phase == BOSS_PHASE_SWITCH && self.actionScript != LDMACT_Dodge) startSecondPhase(self);
    return false;
}

// --- Choosing ---

// The enemy step starts it.
void chooseAction(oVavezirov& self) {
    // He doesn't jump twice in a row, and not at all before he is enraged.
    const bool mayJump = self.enraged() && self.lastAction != LDMACT_Jump;
    self.lastAction = self.actionScript = mayJump ? choose({LDMACT_Jump, LDMACT_Walk}) : LDMACT_Walk;
}

void chooseAttack(oVavezirov& self) {
    // Both distances count as inside their band, so 224 is still close. An attack listed twice
    // below has two places in the draw.
    constexpr Real close = 224, middling = 448, repeatChance = 0.1;

    if (ultimateIsDue(self)) {
        self.attackScript = LDMATK_Ultimate;
        self.ultimateCD = self.maxUltimateCD;
        becomeIntangible(self, 30);
    } else if (self.playerDist <= close) {
        pickAttack(self, {LDMATK_Dash, LDMATK_Smash, LDMATK_Punch, LDMATK_Punch}, repeatChance);
    } else if (self.playerDist <= middling) {
        pickAttack(self, {LDMATK_Dash, LDMATK_Dash, LDMATK_Smash, LDMATK_Shoot}, repeatChance);
    } else {
        pickAttack(self, {LDMATK_Shoot, LDMATK_Shoot, LDMATK_Smash}, repeatChance);
    }
    self.state = ENEMY_STATE_ATTACK;
}

void VavezirovActionCheck(oVavezirov& self) {
    // While he rests, neither an action nor an attack is considered.
    if (self.restFrames > 0) return countDown(self.restFrames);
    if (actionIsDue(self)) chooseAction(self);
    if (attackIsDue(self)) chooseAttack(self);
}

void fitMask(oVavezirov& self) {
    const bool curled =
        self.state == ENEMY_STATE_ATTACK && (self.attackScript == LDMATK_Dash || self.attackScript == LDMATK_Smash);
    // The mask is chosen anew each frame, so it goes back to the resting one as soon as a ball
    // attack ends, however it ended.
    self.mask = self.maskSprite = curled ? sVavezirov_ballMask : self.restingSprite;
}

// --- The KO ---

void flyOff(oVavezirov& self) {
    // Called once for each axis, so the signs are independent and neither knockback is less than
    // 32.
    const auto hardEitherWay = [] { return randomInt(32, 96) * choose({-1, 1}); };
    const Real knockbackX = hardEitherWay(), knockbackY = hardEitherWay();
    self.weight = 1;
    EnemyState_Dead(self, knockbackX, knockbackY);
}

void goDown(oVavezirov& self) {
    self.state = ENEMY_STATE_DEAD;
    becomeIntangible(self, 2);
    self.grav = self.baseGrav;
    // The KO sprite shows only while boomTimer is still full; once it has moved, he is held in the
    // hurt pose.
    self.sprite = self.hitSprite = self.boomTimer == self.maxBoomTimer ? sVavezirov_KO : sVavezirov_hurt;
    holdLastFrame(self);
    // VavezirovStep returns after this, so the enemy step has to run from here until the sequence
    // is done.
    playKOSequence(self) ? flyOff(self) : EnemyStep(self);
}

}  // namespace

oVavezirov::oVavezirov() { sprite = sVavezirov_idle; }

void oVavezirov::create() {
    class_enemy::create();
    BossInit(*this);
    name = "VAVEZIROV";
    description = "ULTIMATE VESSEL PROTOTYPE";
    introPortraitSprite = ptVavezirovIntro;
    SetEnemySprites(*this, {.resting = sVavezirov_idle,
                            .running = sVavezirov_dashF,
                            .jumping = sVavezirov_jump,
                            .hit = sVavezirov_hurt,
                            .ko = {sVavezirov_KO}});
    stunSprite = sVavezirov_hurt;
    showFlashing = false;

    setHealth(*this, 60);
    setArmor(*this, 50);
    setWeight(*this, 0);
    breakResist = 0.4;
    maxStunTime = 120;
    armKOSequence(*this, 300, true);
    koSound = snLDMKO;

    setAttackCooldown(*this, 90);
    aggroRange = 9600;
    ultimateCD = 0;
    maxUltimateCD = 5400;
    moveScript = {};

    opacity = 0;
    startAction(*this, LDMACT_Enter);
}

void actsInScenes(oVavezirov& self) {
    self.cutscene = true;
    self.visible = false;
}

void oVavezirov::step() {
    if (enemyFreezeCheck(*this)) return;

    const bool fighting = arenaIsOpen(*this);
    if (fighting) arenaOf(*this)->deactiveOverride = true;
    // In a scene he stays hidden and still until it sets cutsceneActive, and even then he only
    // gets to act while his entrance is the current action.
    if (fighting || (cutscene && cutsceneActive && actionScript == LDMACT_Enter)) {
        showFlashing = false;
        visible = true;
        if (!cutscene) EnemyHPBar(*this);
        VavezirovStep(*this);
    }
    flashTime = 0;
}

void oVavezirov::cleanUp() {
    class_enemy::cleanUp();
    // Takes away all boost rings, whoever made them.
    destroyAll<oBoostRing>();
}

REGISTER_KIND(oVavezirov);
REGISTER_KIND(zoneVavezirovSmash);

void VavezirovStep(oVavezirov& self) {
    if (enemyMustWait(self)) return;
    self.animSpeed = 1;
    notePlayer(self);
    countDown(self.ultimateCD);

    payBreakReward(self);
    // Must run before the flag is cleared on the next line, because the ball attacks read it to
    // tell a parry from a landing or a wall.
    reactToParry(self);
    self.parriedThisFrame = false;
    reactToStun(self);
    runIFrames(self);
    // When the first phase has just ended he takes no decision this frame, so nothing replaces the
    // dodge he has begun.
    if (VavezirovPhaseTransition(self)) return EnemyStep(self);

    if (self.state == ENEMY_STATE_FREE) {
        self.opacity = 1;
        VavezirovActionCheck(self);
    }
    // Comes after the choosing, so an attack picked this frame has its mask before the enemy step
    // moves him.
    fitMask(self);

    if (self.HP > 0) return EnemyStep(self);
    // The first phase at 1 health or less was dealt with above. A blow that empties his health
    // during the switch sets him back to 1 and starts the dodge again.
    self.enraged() ? goDown(self) : holdOn(self, 15);
}

// Can be called in the middle of anything: a parry, a stun or the end of a phase. It leaves ball
// as it was, which is why startCurl sets it for each new ball attack.
void VavezirovActionReset(oVavezirov& self) {
    endAttack(self);
    endAction(self);
    clearEnemyHitboxes(self);
    self.actionScript = {};
    self.elapsedATKFrames = self.actionFrames = 0;
    self.attackPrep = self.attackCD / 2;
    self.attackDamage = 0;
    self.grav = self.baseGrav;
    self.intangible = false;

    showAttackSprite(self, self.restingSprite);
    showActionSprite(self, self.restingSprite);
    self.animSpeed = 1;
    self.shakeFrames = self.shakeFramesX = self.shakeFramesY = 0;
}

}  // namespace qp
