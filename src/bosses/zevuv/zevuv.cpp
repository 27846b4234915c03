// Zevuv decides and reacts here; his moves only run. The duel is one cycle: he idles, vanishes, flickers about the
// arena and strikes from wherever the flicker ends. At no health his KO turns into his exit and the lunar wave.
#include "bosses/zevuv/zevuv.h"

#include "art/bosses/zevuv/zevuv.h"
#include "art/pyxa/poses.h"
#include "bosses/kit.h"
#include "combat/moves.h"
#include "core/audio/music.h"
#include "core/backdrop/parallax.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "dialogue/cutins/ultimate.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "progress/achievements.h"
#include "progress/score.h"
#include "rivals/diva.h"
#include "sound/bosses/zevuv.h"
#include "sound/rides.h"
#include "stage/arena/arena.h"
#include "stage/arena/walls.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// --- Each step ---

// The bridge runs under the fight, and stops for a long hitstop. A short one, or a pause, leaves it running.
bool rideBridge(ZevuvBody& self) {
    constexpr Real holdsBridgeFrom = 2;
    // With floorScrollSpeed at 0 no layer is looked up, so a body that does not ride the bridge
    // leaves it alone.
    Layer* bridge = self.floorScrollSpeed != 0 ? findLayer("Bridge") : nullptr;
    if (enemyFreezeCheck(self) || !any<oPlayer>()) {
        // A hitstop of 3 frames or more stops the bridge. The line after the freeze check gives
        // the speed back on the first step that runs again in an active arena.
        if (bridge && globals().hitstopFrames > holdsBridgeFrom) bridge->speedX = 0;
        return false;
    }
    if (bridge && inActiveArena(self)) bridge->speedX = self.floorScrollSpeed;
    return true;
}

// The charge counts only with rezPermaMax, and may show up either as her attack script or as her
// gimmick script, depending on her state.
bool playerChargesBreaker() {
    const oPlayer& pyxa = player();
    if (!pyxa.rezPermaMax) return false;
    if (pyxa.state == PLAYER_STATE_ATTACK) return pyxa.attackScript == UATK_ResonanceBreaker;
    return pyxa.state == PLAYER_STATE_GIMMICK && pyxa.gimmickScript == ResonanceBreakerCharge;
}

// A charge seen outside a move counts; within one it can begin but not end. A stun runs out twice as fast under it.
void watchBreaker(ZevuvBody& self) {
    const bool charging = playerChargesBreaker();
    if (self.state != ENEMY_STATE_ATTACK || charging) self.breakerCharging = charging;
    // Takes one more off the stun than it loses by itself, but leaves the last two frames to the
    // ordinary count.
    if (self.breakerCharging && self.stunTime > 2) --self.stunTime;
}

// These moves set his height themselves, and the hover would pull against them.
bool inMoveThatMoves(const ZevuvBody& self) {
    const bool moving = self.state == ENEMY_STATE_ATTACK &&
                        (self.attackScript == VDH_ATK_Swing || self.attackScript == VDH_ATK_Boomerang);
    const bool flickering = self.state == ENEMY_STATE_ACTION && self.actionScript == VDH_ACT_VanishIllusion;
    return moving || flickering;
}

// Trail and hover share one condition and run on even frames only. A body with trails switched off
// therefore does not hover here either.
void trailAndHover(ZevuvBody& self) {
    constexpr Real drift = 7, aboveGround = 48;
    const bool evenFrame = game().frames % 2 == 0;
    const bool shown =
        self.trails && self.stunTime <= 0 && self.state != ENEMY_STATE_HIT && self.visible && self.opacity >= 1;
    if (evenFrame && shown) {
        createTrail(self, Shader::overlay(zevuvMagenta, 2), 10, -self.facingDir * drift);
        if (self.velY == 0 && !inMoveThatMoves(self)) {
            ObjectFloat(self, 30, 11.2);
            // Height is measured downwards, so min keeps him at least 48 px above the ground: with
            // the ground at 440 he floats no lower than 392. floatY gets the same limit, or the
            // hover would bring him back down.
            self.y = min(self.y, self.arenaGroundY - aboveGround);
            self.floatY = min(self.floatY, self.arenaGroundY - aboveGround);
        } else {
            // The hover's base follows him through moves and hits, so he goes on floating from
            // where they leave him and does not jump back.
            self.floatY = self.y;
        }
    } else if (self.state == ENEMY_STATE_HIT) {
        self.floatY = self.y;
    }
}

// Untouchable while his iFrames run, and weightless unless a stun drops him.
void intangibilityAndGravity(ZevuvBody& self) {
    if (self.state == ENEMY_STATE_DEAD) return;
    if (self.state != ENEMY_STATE_HIT) {
        // Tested before the count goes down, so an iFrames of 1 still protects him for this step.
        self.intangible = self.iFrames > 0;
        if (self.iFrames > 0) --self.iFrames;
    } else {
        // A hit ends his protection and gives him weight, so that knockback can move him.
        self.iFrames = 0;
        self.intangible = false;
        self.weight = self.baseKnockback;
        self.grav = self.baseGrav;
        self.opacity = 1;
    }
    // A stun breaks off his attack and gives him gravity, so he drops. Without one he has none,
    // and the min below removes any fall that is left while letting him rise.
    if (self.stunTime > 0) {
        self.attackScript = {};
        self.opacity = 1;
        self.grav = self.baseGrav = 1;
    } else {
        self.grav = self.baseGrav = 0;
        self.velY = min(self.velY, 0);
    }
}

void destroyStaves() {
    for (const Kind kind : {kind<oZevuvStaffExtend>, kind<oZevuvStaffSpin>}) destroyAll(kind);
    destroyGiantStaves();
}

// His KO in his first phase is the scene that the boss KO sequence hands over to. Any other burns out quickly, and
// then he goes, as a beaten boss has to.
void goDown(ZevuvBody& self) {
    destroyStaves();
    // Testing majorBossBoom makes this happen once; boomTimer is cut down to the new, short
    // maximum. In the first phase the flag stays off and boomScript, set to VDH_KO_1 in create,
    // takes over.
    if (self.phase >= BOSS_PHASE_TWO && !self.majorBossBoom) {
        self.majorBossBoom = true;
        self.maxBoomTimer = isBossRush() ? 2 : 1;
        self.boomTimer = min(self.boomTimer, self.maxBoomTimer);
    } else if (self.phase < BOSS_PHASE_TWO) {
        self.majorBossBoom = false;
    }
    if (playKOSequence(self)) destroy(self);
}

// --- The entrance and the KO ---

void holdPlayerFacingRight() {
    oPlayer& pyxa = player();
    atLeast(pyxa.noControlFrames, 2);
    pyxa.facingDir = 1;
}

// With lower off, the delay is kept at no less than the given frames; with lower on, it is cut to
// no more than them. His entrance holds it at 4 on each frame and then cuts it to 2, which lets
// the arenas begin.
void holdArenaIntros(Real atLeastFrames, bool lower) {
    for (oArena& arena : each<oArena>()) {
        if (lower) {
            arena.introDelay = min(arena.introDelay, atLeastFrames);
        } else {
            atLeast(arena.introDelay, atLeastFrames);
        }
    }
}

void teleportBeam(const ZevuvBody& self, Real x, Real y, Real angle = 0) {
    createTeleportLaser(self, x, y, sZevuvBeam).rotation = angle;
}

// Without a marker he stays where he is. floatY is set too, so the hover does not pull him back to
// his old height.
void moveOntoMarker(ZevuvBody& self) {
    if (const oDivaPhase2Teleporter* marker = first<oDivaPhase2Teleporter>()) {
        self.x = marker->x;
        self.y = self.floatY = marker->y;
    }
}

// The run that his wave forces on Pyxa: she cannot be hurt and cannot act, and covers about 64 px a frame.
constexpr Real forcedRunSpeed = 32;

// Called once a frame during the run. Her speed and recovery frames are renewed here, and the
// collision move is one on top of her own, which is how a speed of 32 covers about 64 px.
// elapsedATKFrames serves as the counter for the dust on every third frame.
void forceRun(oPlayer& pyxa) {
    pyxa.recoveryFrames = max(pyxa.recoveryFrames, 2);
    pyxa.velX = forcedRunSpeed;
    if (toInt(pyxa.elapsedATKFrames) % 3 == 0) {
        createEffect(pyxa.x, pyxa.box().bottom, pyxa.depth - 1, sDust, {.scale = Real(randomInt(9, 11)), .scaleX = -1});
    }
    ++pyxa.elapsedATKFrames;
    PlayerCollisionMove(pyxa);
}

Sprite fastestRun(const oPlayer& pyxa) {
    if (pyxa.hyperForm()) return player_anim_run_fastestEX;
    return pyxa.fullRez() ? player_anim_run_fastestMAX : player_anim_run_fastest;
}

void startForcedRun(oPlayer& pyxa) {
    pyxa.facingDir = 1;
    startGimmick(pyxa, PlayerGimmick_GenericNoControl);
    pyxa.sprite = pyxa.gimmickSprite = fastestRun(pyxa);
    PlayerFreeze();
    pyxa.grav = pyxa.baseGrav;
    PlayerGimmick_GenericNoControl(pyxa);
    // Set after PlayerFreeze and the gimmick script, so that neither has the last word on her
    // speed.
    pyxa.velX = forcedRunSpeed;
    pyxa.elapsedATKFrames = 0;
    createEffect(pyxa.x, pyxa.box().bottom, pyxa.depth - 1, sDust, {.scale = 4});
    PlayerCollisionMove(pyxa);
}

void announceWave(const ZevuvBody& self) {
    createBossUltimateCutin(self, ptZevuvUlt, ptZevuvUltFX);
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bossPtEarlySprite = ptZevuvIntro;
    setBossCutinText({"GREAT WAVE", "LUNAR EDGE", "The powers that be...", "Are against you.", 999});
    setBossCutinOffset(357);
    setBossCutinColors({120, 0, 155}, {64, 0, 64}, {0, 0, 0});
    setBossCutinLogo(sZevuvLogo);
}

// Takes the wave nearest to where she started the room, not to where she stands now. Without one,
// nothing wakes.
void wakeWave() {
    const oPlayer& pyxa = player();
    if (oLunarWave* wave = nearest<oLunarWave>(pyxa.xStart, pyxa.yStart)) wave->active = wave->visible = true;
}

// Every frame of the way out: Pyxa waits, her combo holds and her hyper form does not drain.
void holdPlayerForScene() {
    oPlayer& pyxa = player();
    atLeast(pyxa.noControlFrames, 2);
    pyxa.comboTimer = oPlayer::maxComboTime;
    pyxa.hyperNodeTick = false;
}

// Both clocks go back to 0, because the scripts do their set-up on frame 0.
void startScript(ZevuvBody& self, EnemyScript script) {
    self.state = ENEMY_STATE_ATTACK;
    self.attackScript = script;
    self.elapsedATKFrames = self.actionFrames = 0;
}

}  // namespace

// --- The controller ---

void ZevuvBody::create() {
    class_enemy::create();
    layerAbovePlayer = false;
    BossInit(*this);  // resets both records, so all else comes after it
    SetEnemySprites(*this, {.resting = sZevuvHover,
                            .mask = sZevuvMask,
                            .running = sZevuvHover,
                            .jumping = sZevuvHover,
                            .hit = sZevuvHurt,
                            .ko = {sZevuvHurt}});
    koSprite = sZevuvHurt;
    attackScript = moveScript = {};
    lastAttack = {};
    facingDir = -1;
    setGravity(*this, 0);
    aggroRange = 3200;
    setArmor(*this, 10);
    weight = 0;
    baseKnockback = 1;
    breakResist = 0.33;
    breakForceExposed = breakExposed = true;
    maxStunTime = 75;
    phase = BOSS_PHASE_ONE;
    giveBossBar(*this);
    bossBarHold = false;
    deadOverride = true;
    deactiveOverride = true;
    armKOSequence(*this, 60, false);
    // The script that his KO sequence hands over to in the first phase, where the scene of his
    // exit begins.
    boomScript = VDH_KO_1;
}

oZevuv::oZevuv() { sprite = sZevuvHover; }

void oZevuv::create() {
    // Comes first, since BossInit in it resets the records and would wipe what is set below.
    ZevuvBody::create();
    name = "ZEVUV";
    description = "SYN-001";
    introPortraitSprite = ptZevuvIntro;
    setHealth(*this, 365);
    setActionCooldown(*this, 24);
    setAttackCooldown(*this, 72);
    // Starts full, so his giant staves cannot come before this count has run out once.
    maxStrongAtkCD = strongAtkCD = 1380;
    setEnemyArenaCoords(*this, 0, 640, 320, 440, 208, 304);
    // A first attempt meets him in his entrance. A retry finds him waiting.
    if (game().checkpointX < 0) {
        opacity = 0;
        state = ENEMY_STATE_ACTION;
        actionScript = VDH_ACT_Intro;
        actionFrames = 0;
    }
}

void oZevuv::step() {
    if (!arenaHasOpened(*this)) return;
    VoidStep(*this);
    deactiveOverride = true;
}

oZevuvFinalP3::oZevuvFinalP3() { sprite = sZevuvStaffPose; }

void oZevuvFinalP3::create() {
    ZevuvBody::create();
    name = "?????";
    description = "";
    introPortraitSprite = sZevuvLogo;
    restingSprite = sZevuvStaffPose;
    setHealth(*this, 1750);
    setActionCooldown(*this, 30);
    setAttackCooldown(*this, 90);
    setArmor(*this, 999'999);
    breakResist = 0.1;
    // No stun time and armor of 999,999: unlike the duel's body, this one is not meant to be
    // knocked out of its moves.
    maxStunTime = 0;
    // Keeps rideBridge from touching a bridge layer. Switching off the trails below also switches
    // off the hover in trailAndHover.
    floorScrollSpeed = 0;
    trails = false;
    setEnemyArenaCoords(*this, 19248, 20400, 19824, 1376, 752, 1072);
}

void oZevuvFinalP3::step() {
    if (!arenaHasOpened(*this)) return;
    VoidStep(*this);
    deactiveOverride = true;
}

void skipEntrance(ZevuvBody& self) {
    self.opacity = 1;
    self.state = ENEMY_STATE_FREE;
    self.actionScript = {};
}

// Passes over bodies marked as clone attacks, and returns null if no other is there.
ZevuvBody* duelingZevuv() {
    for (ZevuvBody& zevuv : each<ZevuvBody>()) {
        if (!zevuv.cloneAttack) return &zevuv;
    }
    return nullptr;
}

// One step of his mind. A freeze ends it early, a summon step may take it over, then the upkeep
// runs, and only a free Zevuv chooses something new. His death is checked after the choice and
// before EnemyStep.
void VoidStep(ZevuvBody& self) {
    if (!rideBridge(self)) return;
    if (self.summonsDivas && VoidSummonStep(self)) return;
    watchBreaker(self);
    if (self.state != ENEMY_STATE_ATTACK) {
        self.damageTaken = 1;
    } else {
        // Refilled throughout an attack, so a full cooldown lies between its end and the next
        // vanishing.
        self.actionCD = self.maxActionCD;
    }
    trailAndHover(self);
    self.ignoreCollision = false;
    notePlayer(self);
    intangibilityAndGravity(self);

    if (self.state == ENEMY_STATE_FREE) {
        self.ammo = 0;
        // Vanishing comes first; an attack is considered only if he has not just begun to vanish.
        VoidActionCheck(self);
        if (self.state != ENEMY_STATE_ACTION) VoidAttackCheck(self);
    }
    // Overrides whatever was chosen above. VDH_KO_1 sets his health to 1, which keeps his exit
    // scene from landing here again.
    if (self.HP <= 0) self.state = ENEMY_STATE_DEAD;
    if (self.state == ENEMY_STATE_DEAD) return goDown(self);

    // Dialogue and scenes do not bring his giant staves any nearer.
    if (self.strongAtkCD > 0 && !cutsceneIsActive()) --self.strongAtkCD;
    EnemyStep(self);
}

void VoidActionCheck(ZevuvBody& self) {
    if (self.state == ENEMY_STATE_ACTION || self.actionCD > 1) return;
    self.actionFrames = 0;
    self.actionCD = self.maxActionCD;
    self.actionScript = VDH_ACT_VanishStart;
    self.state = ENEMY_STATE_ACTION;
}

void VoidAttackCheck(ZevuvBody& self) {
    constexpr Real swingWhileCharging = 0.8, parryChance = 0.35;
    if (self.restFrames > 0) return;
    if ((self.state == ENEMY_STATE_ATTACK && self.attackScript) || self.attackCD > 1) return;

    self.attackCD = self.maxAttackCD;
    clearEnemyHitboxes(self);
    destroyAll(kind<oZevuvStaffExtend>);
    destroyGiantStaves();

    // Drawn again until it differs from the last attack, so this draw does not repeat a move.
    // After a jab, and without a charge, that makes 35 percent parry and 32.5 each for swing and
    // boomerang; after a parry, a third for each normal move.
    const std::array<EnemyScript, 3> normal{VDH_ATK_Jab, VDH_ATK_Swing, VDH_ATK_Boomerang};
    EnemyScript pick = normal[randomInt(0, 2)];
    while (pick == self.lastAttack) pick = normal[randomInt(0, 2)];
    const bool lastGuarded = self.lastAttack == VDH_ATK_Parry || self.lastAttack == VDH_ATK_Counter;
    // While she charges her breaker he does not parry. He swings four times in five, even if his
    // last attack was a swing too.
    if (self.breakerCharging) {
        if (Chance(swingWhileCharging)) pick = VDH_ATK_Swing;
    } else if (Chance(parryChance) && !lastGuarded) {
        pick = VDH_ATK_Parry;
    }
    self.lastAttack = pick;

    EnemyScript move = pick;
    // The giant staves replace the pick, but lastAttack has already noted it. The next draw avoids
    // that pick although it was not carried out.
    if (self.strongAtkCD <= 0) {
        move = self.lastStrongAtk = VDH_ATK_Huge;
        self.strongAtkCD = self.maxStrongAtkCD;
        self.ammo = 3;  // the falls of his giant staves still to come after the first
    }
    if (move == VDH_ATK_Swing) self.ammo = self.maxAmmo = self.timings.swings;  // the swings after the first
    self.state = ENEMY_STATE_ATTACK;
    self.attackScript = move;
}

// His entrance, timed on actionFrames: darkness and music, growing quakes, a column coming down,
// the burst, and at last his body. Pyxa is held facing right throughout, and the arenas wait until
// frame 345.
void VDH_ACT_Intro(ZevuvBody& self) {
    constexpr int darkFrame = 60, rumbleFrom = 91, quakeFrom = 225, columnFrom = 255, columnTo = 284, beamFrame = 280,
                  burstFrame = 285, showFrame = 295, readyFrame = 345, endFrame = 405;
    constexpr Real columnAbove = 32, beamAbove = 160;
    Real& t = self.actionFrames;

    holdPlayerFacingRight();
    if (t == 0) {
        showActionSprite(self, sZevuvGuard);
        self.opacity = 0;
        self.yTarg = self.arenaTopY - columnAbove;
        self.facingDir = -1;
    }
    if (t == darkFrame) {
        darkenBackground(225, 0.95);
        playMusic(mZevuvDuel);
        // The arenas get the same tune for both their slots, so their start does not change the
        // music.
        for (oArena& arena : each<oArena>()) arena.mainMusic = arena.pinchMusic = mZevuvDuel;
    }
    if (t >= rumbleFrom && t < quakeFrom) screenShake(10, 20, 90);
    if (t >= quakeFrom && t < columnFrom) screenShake(20, 30, 90);
    // Even frames from 256 to 284 give fifteen pieces of the column. With the arena's top at 208
    // the first is at 176, and each next one 17.6 px lower until they reach his height.
    if (t >= columnFrom && t <= columnTo && toInt(t) % 2 == 0) {
        createEffect(self.x, self.yTarg, self.depth - 10, sZevuvColumn).animSpeed = 3;
        if (self.yTarg < self.y) self.yTarg += (self.arenaTopY - columnAbove) / 10;
    }
    if (t == beamFrame) teleportBeam(self, self.x, self.arenaTopY - beamAbove);
    if (t == burstFrame) {
        screenShake(30, 30, 90);
        playSound(snZevuvCounter);
        createEffect(self.x, self.y, self.depth - 10, sBoostBurst, {.scale = 2, .rotation = 90});
    }
    if (t == showFrame) self.opacity = 1;
    if (t < readyFrame) holdArenaIntros(4, false);
    if (t == readyFrame) {
        // From here on there is a checkpoint, so a retry finds checkpointX set and oZevuv::create
        // leaves out this entrance.
        if (game().checkpointX < 0) {
            const oPlayer& pyxa = player();
            game().checkpointX = pyxa.xStart;
            game().checkpointY = pyxa.yStart;
        }
        showActionSprite(self, sZevuvHover);
        holdArenaIntros(2, true);
    }
    if (t >= endFrame) {
        self.state = ENEMY_STATE_FREE;
        self.actionCD = self.maxActionCD;
    }
}

void VDH_KO_1(ZevuvBody& self) {
    constexpr int poseFrame = 40, tearDownFrame = 60, goneFrame = 70, sceneFrame = 75;
    constexpr Real inFromRight = 64;
    // The first call sets the scene up: untouchable, no stun, and health at 1 so that VoidStep
    // does not count him as dead. The staff pose becomes his resting sprite, which the two scripts
    // that follow show.
    if (self.state != ENEMY_STATE_ATTACK || self.attackScript != VDH_KO_1) {
        self.trails = false;
        self.ultimateIntangible = true;
        startScript(self, VDH_KO_1);
        self.showFlashing = false;
        self.iFrames = untouchable;
        self.stunTime = 0;
        self.intangible = true;
        self.damageTaken = 1;
        self.HP = 1;
        self.restingSprite = self.runningSprite = self.jumpingSprite = sZevuvStaffPose;
        self.teleportDone = false;
        if (score().penDamage <= 0) unlockAchievement("HELIOHITS");
    }
    holdPlayerForScene();
    holdPlayerFacingRight();
    self.facingDir = -1;
    Real& t = self.elapsedATKFrames;
    if (t == 0) {
        showAttackSprite(self, sZevuvHover);
        destroy(self.hpBar);
    }
    // Nothing below runs until he has reached his place at the right. The clock is then set to 1,
    // so frames 40 to 75 count from his arrival, and the block for frame 0 does not run a second
    // time.
    if (!self.teleportDone) {
        if (VDH_ACT_TeleportTarg(self, self.arenaRight - inFromRight, self.arenaMidY)) {
            self.teleportDone = true;
            t = 1;
            darkenBackground(93, 0.5);
        }
        self.facingDir = -1;
        return;
    }
    if (t == poseFrame) showAttackSprite(self, sZevuvGuard);
    if (t == tearDownFrame) {
        teleportBeam(self, self.x, self.arenaGroundY + 2, 180);
        playSound(snZevuvCounter);
        screenShake(20, 20);
        if (oWind* wind = touching<oWind>(Probe::point(self.x, self.y))) destroy(*wind);
        // rideBridge gives the bridge its speed back on any step in an active arena, so the arenas
        // go in the same step in which everything is brought to a stop.
        destroyAll(kind<oArena>);
        destroyAll(kind<oArenaWall>);
        for (oBGController& backdrop : each<oBGController>()) {
            for (oBGController::Row& row : backdrop.bgLayers) row.parallax.speedX = 0;
        }
        bgForceStopScroll(true);
        if (Layer* bridge = findLayer("Bridge")) bridge->speedX = 0;
    }
    if (t == goneFrame) {
        // Made invisible before he is moved, so the jump to the marker is not seen.
        self.opacity = 0;
        moveOntoMarker(self);
    }
    if (t >= sceneFrame) {
        // Pausing stays off through the next two scripts. The end of VDH_ATK_Ultimate allows it
        // again.
        game().canPause = false;
        game().pauseOverride = true;
        VDH_PreUlt(self);
    }
}

void VDH_PreUlt(ZevuvBody& self) {
    constexpr int beamFrame = 40, showFrame = 45, talkFrame = 70, waitUntil = 84, heldAt = 80, quakeFrame = 85,
                  releaseFrame = 106, waveFrame = 127;
    constexpr Real panFrom = 320, beamBelow = 640;
    if (self.attackScript != VDH_PreUlt) startScript(self, VDH_PreUlt);
    holdPlayerForScene();
    holdPlayerFacingRight();
    Real& t = self.elapsedATKFrames;
    // Passing his current animFrame lets the pose run on, although it is set anew on each frame.
    showAttackSprite(self, self.restingSprite, self.animFrame);

    if (t == 0) {
        self.showFlashing = false;
        if (const oCameraFocusCut* marker = first<oCameraFocusCut>()) {
            // The hold is far longer than the scene; it ends at frame 106, where the cutscene time
            // is set to 0. Starting the view 320 px left of the marker makes it pan across to him.
            camCutsceneFocus(marker->x, marker->y, 599'940, 3);
            oCamera& view = camera();
            view.follow = *marker;
            view.x = view.xCur = marker->x - panFrom;
        }
    }
    if (t == beamFrame) {
        teleportBeam(self, self.x, self.y + beamBelow, 180);
        screenShake(20, 20);
        playSound(snZevuvCounter);
    }
    if (t == showFrame) self.opacity = 1;
    if (t == talkFrame) start_dialogue(self, "DIA_VDH1-B1");
    // Holds the clock at 80 while he speaks: 81 goes back to 80 until the textbox closes, and the
    // quake at 85 waits for that. Since 80 lies after the talk frame, the dialogue does not start
    // again.
    if (t > talkFrame && t <= waitUntil && textboxIsOpen()) t = min(t, heldAt);
    if (t >= quakeFrame) screenShake(20, 20, 90);
    if (t == quakeFrame) darkenBackground(142, 0.8);
    if (t == releaseFrame) {
        camCutsceneTime(0);
        oCamera& view = camera();
        view.cutsceneActive = false;
        view.follow = kind<oPlayer>;
        const oPlayer& pyxa = player();
        if (const oCameraFocus* focus = nearest<oCameraFocus>(pyxa.x, pyxa.y)) camGotoInstant(focus->x, focus->y);
    }
    if (t >= waveFrame) {
        // The clock is cleared before the call, so the ultimate sees its frame 0 in this same
        // step.
        t = 0;
        self.attackScript = VDH_ATK_Ultimate;
        VDH_ATK_Ultimate(self);
    }
}

// The cut-in comes first, then at frame 17 the wave wakes and her forced run starts together. At
// frame 107 the scene lets go of her and he is gone, while the wave keeps moving on its own.
void VDH_ATK_Ultimate(ZevuvBody& self) {
    constexpr int cutinFrame = 5, runFrame = 17, roarFrame = 27, endFrame = 107;
    const Real t = self.elapsedATKFrames;
    holdPlayerForScene();
    showAttackSprite(self, self.restingSprite, self.animFrame);
    oPlayer& pyxa = player();

    if (t == 0) moveOntoMarker(self);
    if (t == cutinFrame) announceWave(self);
    if (t == runFrame) {
        playSound(snRailBoost);
        wakeWave();
        startForcedRun(pyxa);
    }
    // The run's first frame was moved by startForcedRun already, so this takes over from the next
    // one.
    if (t > runFrame) forceRun(pyxa);
    if (t == roarFrame) playSound(snVDHWave);
    if (t >= endFrame) {
        // Gives back what the scene took: pausing, the level timer, the drain of her hyper form
        // and her control. Freeing her state is what ends the gimmick she was put in.
        game().canPause = true;
        game().pauseOverride = false;
        freezeLevelTimer(false);
        destroyAll(kind<oZevuvWall>);
        pyxa.hyperNodeTick = true;
        pyxa.state = PLAYER_STATE_FREE;
        destroy(self);
    }
}

REGISTER_KIND(oZevuv, {.shownAs = "Zevuv", .district = Room::globalH});
REGISTER_KIND(oZevuvFinalP3);

}  // namespace qp
