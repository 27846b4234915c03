// Rudez decides and reacts here; her moves only run. She waits for no arena and answers to no phase switch: her moves
// start from the enemy step's own attack check, and her KO is the ordinary death after a short sequence.
#include "rivals/rudez/rudez.h"

#include "art/enemies/warnings.h"
#include "art/rivals/rudez/rudez.h"
#include "bosses/kit.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "core/effects/shading.h"
#include "core/effects/trail.h"
#include "dialogue/cutscene.h"
#include "gimmicks/zones/wind.h"
#include "progress/achievements.h"
#include "progress/score.h"
#include "stage/arena/walls.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

constexpr ShaderColor magenta{1, 0, 1, 1};

// --- Reactions ---

// A parried counter stance answers with a laser from one of the arena's four edges, aimed at where Pyxa stood.
void punishParry(const oRudez& self, Real pX, Real pY) {
    constexpr Real outside = 160, below = 320;
    Real x = 0, y = 0;
    if (Chance(0.5)) {
        x = Chance(0.5) ? self.arenaLeft - outside : self.arenaRight + outside;
        y = randomInt(self.arenaTopY, self.arenaGroundY + below);
    } else {
        x = randomInt(self.arenaLeft, self.arenaRight);
        y = Chance(0.5) ? self.arenaTopY - outside : self.arenaGroundY + below;
    }
    auto& laser = spawn<oRudezLaser>(x, y, self.depth - 10);
    laser.rotation = directionBetween(x, y, pX, pY);
    laser.initFrames = oRudezLaser::maxInitFrames;
}

// Whatever she was doing, a parry that does not stun her sends her home, to attack again soon.
void answerParry(oRudez& self, Real pX, Real pY) {
    constexpr Real soonAfter = 22.5;
    if (!std::exchange(self.parriedThisFrame, false)) return;
    if (self.state == ENEMY_STATE_ATTACK && self.attackScript == NYA_ATK_Counter) punishParry(self, pX, pY);
    if (self.stunTime > 0) return;

    self.state = ENEMY_STATE_FREE;
    self.velX = self.velY = 0;
    self.grav = self.baseGrav;
    self.attacksDone = 0;
    clearEnemyHitboxes(self);
    NYA_PositionReset(self);
    self.attackCD = min(self.attackCD, soonAfter);
}

// In her boost she can be neither broken nor stunned, and she attacks again almost at once. Her afterimages rise off
// her like heat.
void keepBoostUp(oRudez& self) {
    constexpr Real trailRise = -10;
    if (self.catBoostFrames <= 0) return;
    --self.catBoostFrames;
    self.breakPercent = self.stunTime = 0;
    self.breakExposed = false;
    if (self.state != ENEMY_STATE_ATTACK) self.attackCD = min(self.attackCD, 2);
    if (toInt(self.catBoostFrames) % 2 == 0) createTrail(self, Shader::overlay(magenta, 1), 5, 0, trailRise);
}

// Knocked into the rails in a flinch, she is put back on the bridge.
void keepOnBridge(oRudez& self) {
    if (self.state != ENEMY_STATE_HIT || !CollisionCheck(self, self.x, self.y)) return;
    const Real left = self.arenaLeft + 64, right = self.arenaRight - 48;
    const Real low = self.arenaGroundY - 32, high = self.arenaTopY + 64;
    if (self.x <= left) {
        self.x = left;
    } else if (self.x >= right) {
        self.x = right;
    }
    if (self.y >= low) {
        self.y = low;
    } else if (self.y <= high) {
        self.y = high;
    }
}

bool ultimateAhead(const oRudez& self) { return !self.hasUlted && self.HP <= 0.33 * self.maxHP; }

// While her ultimate is still to come, a stun runs out six times as fast, so that it comes soon.
void cutStunShort(oRudez& self) {
    constexpr Real extraPerFrame = 5;
    if (self.phase < BOSS_PHASE_TWO || self.HP > 0.33 * self.maxHP || self.ultimateCD > 0) return;
    self.stunTime -= extraPerFrame;
    self.attackCD = min(self.attackCD, 1);
    atLeast(self.actionCD, 5);
    if (self.stunTime <= 0) self.state = ENEMY_STATE_FREE;
}

void faceAndTrack(oRudez& self, Real pX, Real pY) {
    if (self.state != ENEMY_STATE_HIT) {
        self.y = max(self.y, 10);
        self.playerX = pX;
        self.playerY = pY;
        if (const int side = sign(self.playerX - self.x)) self.facingDir = side;
    } else {
        self.y = max(self.y, 0);
        cutStunShort(self);
    }
}

bool isStrike(const EnemyScript& script) {
    return !script || script == NYA_ATK_Slash || script == NYA_ATK_Tornado || script == NYA_ATK_Spin ||
           script == NYA_ATK_Counter;
}

// A spent strike in the slot gives way to a preparation, or now and then to the counter.
void refillSlot(oRudez& self) {
    if (self.state == ENEMY_STATE_ATTACK) return;
    self.ignoreCollision = false;
    if (isStrike(self.attackScript)) {
        self.attackScript = choose({EnemyScript(NYA_ATK_SlashPrep), EnemyScript(NYA_ATK_TornadoPrep),
                                    EnemyScript(NYA_ATK_SpinPrep), EnemyScript(NYA_ATK_Counter)});
    }
}

void endStun(oRudez& self) {
    if (self.stunTime != 1) return;
    self.state = ENEMY_STATE_FREE;
    self.stunTime = 0;
    self.superArmor = self.baseArmor;
    NYA_PositionReset(self);
    self.attacksDone = 0;
    self.attackCD = 5;
}

// --- Choosing. The enemy step starts the move on this same frame. True if the ultimate takes the frame. ---

bool chooseAttack(oRudez& self) {
    constexpr Real stopChance = 0.1, strongEvery = 540;
    // Stunned she chooses nothing: with her ultimate still to come, the hastened stun runs out first.
    if (self.state == ENEMY_STATE_ATTACK || self.stunTime > 0 || !attackIsDue(self)) return false;

    if (ultimateAhead(self)) {
        startAttack(self, NYA_ATK_Ultimate);
        self.attackCD = 0;
        self.ultimateCD = self.maxUltimateCD;
        return true;
    }
    while (self.attackScript == self.lastAttack) {
        self.attackScript =
            choose({EnemyScript(NYA_ATK_SlashPrep), EnemyScript(NYA_ATK_TornadoPrep), EnemyScript(NYA_ATK_SpinPrep)});
        if (Chance(stopChance)) break;
    }
    if (self.strongAtkCD <= 0) {
        self.attackScript = NYA_ATK_Counter;
        self.strongAtkCD = strongEvery;
    }
    self.lastAttack = self.attackScript;
    self.superArmor = self.baseArmor;
    self.attackCD = 0;
    if (self.catBoostFrames > 0) self.attackScript = NYA_ATK_SlashPrep;
    return false;
}

// Three nodes drift in from the right of the screen, at one of four heights.
void sendNodes(oRudez& self) {
    constexpr Real drift = -7, spacing = 32, ahead = 80;
    if (self.state == ENEMY_STATE_DEAD || cutsceneIsActive() || self.nodeSpawnTimer <= 0) return;
    if (--self.nodeSpawnTimer > 0) return;
    const Real y = self.arenaMidY - 2 * spacing + spacing * randomInt(0, 3);
    for (const Real across : {0, 1, 2}) {
        auto& node = spawn<oNode>(self.arenaRight + ahead + across * spacing, y, self.depth - 10);
        node.addlX = drift;
        node.deactiveOverride = true;
    }
    self.nodeSpawnTimer = self.maxNodeSpawnTimer;
}

void goDown(oRudez& self) {
    if (self.HP > 0) return;
    if (self.boomTimer == self.maxBoomTimer && score().penDamage <= 0) unlockAchievement("NYARIHITS");
    self.showFlashing = false;
    self.shakeFramesX = self.shakeFramesY = self.shakeFrames = self.shakeCoeff = self.tumbleFrames = 0;
    self.sprite = self.hitSprite = self.koSprite;
    self.depth = player().depth - 10;
    self.state = ENEMY_STATE_DEAD;
    playKOSequence(self);
}

// Once she has changed, her idle turns with her.
void standTransformed(oRudez& self) {
    if (self.restingSprite == sNyaBossIdlePre) return;
    self.restingSprite = self.facingDir == 1 ? sNyaBossIdle : sNyaBossIdleL;
}

// A retry from her second phase meets her below half health, and the clock takes up where it was.
void honourPhase2Checkpoint(oRudez& self) {
    if (self.HP < 0.9 * self.maxHP || self.phase >= BOSS_PHASE_PINCH || !game().checkpointPhase2) return;
    self.HP = min(self.HP, 0.49 * self.maxHP);
    if (oLevelTimer* timer = first<oLevelTimer>()) {
        const Real time = game().checkpointPhase2Time;
        timer->initTime -= time - timer->elapsedTime;
        timer->elapsedTime = timer->elapsedFrameTime = time;
    }
}

void enterPinch(oRudez& self) {
    constexpr int nodes = 20;
    if (!self.pinch() || self.phase == BOSS_PHASE_PINCH) return;
    self.phase = BOSS_PHASE_PINCH;
    for (int i = 0; i < nodes; ++i) {
        oNode& node = spillNode(self.x, self.y, self.depth - 10, randomInt(-15, 15), randomInt(-15, 15));
        node.grav = 1;
        node.deactiveOverride = true;
    }
    showPinchScenery(self);
    for (oBGController& backdrop : each<oBGController>()) {
        for (oBGController::Row& row : backdrop.bgLayers) row.parallax.speedX *= 1.6;
    }
}

}  // namespace

oRudez::oRudez() { sprite = sNyaBossIdlePre; }

void oRudez::create() {
    class_enemy::create();
    BossInit(*this);  // resets both records, so all else comes after it

    name = "RUDEZ";
    description = "SYN-006 RADON";
    introPortraitSprite = ptRudezIntro;
    SetEnemySprites(*this, {.resting = sNyaBossIdlePre,
                            .mask = sNyaBossMask,
                            .running = sNyaBossIdlePre,
                            .jumping = sNyaBossAir,
                            .hit = sNyaBossHurt,
                            .ko = {sNyaBossKO}});
    koSprite = sNyaBossKO;
    // With the talk before the fight skipped, nothing changes her: she comes changed.
    if (game().cutsceneSkip || isAlternateGameMode()) restingSprite = runningSprite = sNyaBossIdle;

    setHealth(*this, 165);
    maxStunTime = breakMaxExposeTime = 90;
    stunTime = 0;
    setArmor(*this, 7);
    shakeCoeff = 0.5;
    maxAttackCD = 45;
    attackCD = 0;
    setWeight(*this, 1);
    aggroRange = 1024;
    attackDamage = 0;
    setGravity(*this, 1);
    deadInst = kind<enemy_dead>;
    eSolid = false;
    phase = BOSS_PHASE_TWO;
    armKOSequence(*this, 2, true);
    deadOverride = false;
    breakForceExposed = true;
    walkSpeed = 0;
    moveScript = {};
    iFrames = 10;
    maxStrongAtkCD = strongAtkCD = 540;
    maxUltimateCD = 60000;
    ultimateCD = 0;
    setEnemyArenaCoords(*this, 0, 640, 320, 640, 400, 576);

    // She runs in from the edge; a retry from a checkpoint skips the start of it.
    startAttack(*this, NYA_Intro);
    elapsedATKFrames = game().checkpointX > 0 ? 20 : 0;
}

void oRudez::step() { RudezStep(*this); }

void RudezStep(oRudez& self) {
    constexpr Real holdsBridgeFrom = 2, floorShare = 0.1;
    Layer* bridge = findLayer("Bridge");
    if (gameIsPaused() || !any<oPlayer>() || enemyFreezeCheck(self)) {
        if (bridge && globals().hitstopFrames > holdsBridgeFrom) bridge->speedX = 0;
        return;
    }
    if (bridge) bridge->speedX = self.floorScrollSpeed;

    if (!self.hasUlted) self.HP = max(self.HP, floorShare * self.maxHP);
    if (self.pinch()) self.maxStunTime = 72;
    if (self.state != ENEMY_STATE_ATTACK) self.showFlashing = true;

    const Real pX = player().x, pY = player().y;
    self.playerDist = gapToPlayer(self);
    answerParry(self, pX, pY);
    keepBoostUp(self);
    if (self.state == ENEMY_STATE_FREE && !objectOnscreen(self)) NYA_PositionReset(self);

    if (self.state != ENEMY_STATE_ATTACK) {
        self.rotation = 0;
        self.breakResist = 0.9;
        keepOnBridge(self);
    } else if (self.attackScript != NYA_ATK_Slash) {
        self.breakResist = 0.5;
    }
    faceAndTrack(self, pX, pY);
    refillSlot(self);
    endStun(self);
    if (self.strongAtkCD > 0 && !cutsceneIsActive()) --self.strongAtkCD;
    if (chooseAttack(self)) return;

    self.intangible = false;  // her moves make her untouchable again on the frames they need it
    sendNodes(self);
    goDown(self);
    standTransformed(self);

    EnemyStep(self);
    if (self.isDestroyed()) return;
    honourPhase2Checkpoint(self);
    enterPinch(self);
}

void oRudez::draw() {
    class_enemy::draw();
    if (catBoostFrames > 0 && !guiDraw && objectOnscreen(*this)) shadeOverlay(*this, magenta, 2);
}

void oRudez::drawScreen() {
    class_enemy::drawScreen();
    if (!guiDraw || catBoostFrames <= 0) return;
    const oPlayer* pyxa = first<oPlayer>();
    ScopedValue atPlayer(depth, pyxa ? pyxa->depth : depth);
    ScreenPose pose(*this);
    shadeOverlay(*this, magenta, 2);
}

// Once she is beaten the bridge stands still, the wind drops and the camera follows Pyxa on along it. Only when she
// goes: the end of the room leaves the room alone.
void oRudez::onDestroy() {
    constexpr Real wholeRoom = 100, calmWater = -6, fastestKept = -10;
    class_enemy::onDestroy();

    showBaseScenery(*this);
    setLayerSpeed("Water", calmWater);
    setLayerSpeed("Bridge", 0);
    for (oBGController& backdrop : each<oBGController>()) {
        for (oBGController::Row& row : backdrop.bgLayers) {
            Real& speed = row.parallax.speedX;
            speed = speed > fastestKept ? Real(0) : speed / 2;
        }
    }
    for (oNode& node : each<oNode>()) node.addlX = 0;
    for (const Kind kind : {kind<oWind>, kind<trigCameraFocus>, kind<oArenaWall>}) destroyAll(kind);

    auto& band = spawn<trigCameraFocusH>(x, y, layerDepth("Triggers"));
    band.scaleX = band.scaleY = wholeRoom;
}

REGISTER_KIND(oRudez, {.shownAs = "Rudez", .district = Room::globalH});

}  // namespace qp
