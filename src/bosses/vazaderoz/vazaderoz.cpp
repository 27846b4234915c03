// What VAZADEROZ decides, and how it ends. Its attacks are in attacks.cpp, its walls and shots in walls.cpp.
#include "bosses/vazaderoz/vazaderoz.h"

#include "art/bosses/vazaderoz.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "combat/strike.h"
#include "core/camera/camera.h"
#include "sound/bosses/vazaderoz.h"
#include "sound/common.h"
#include "sound/stage.h"
#include "stage/arena/delayer.h"
#include "stage/props/break_gate.h"

namespace qp {
namespace {

// Runs the boss from its entrance to its defeat. Once the arena is open, step passes each frame to
// DrillStep, which checks for the pinch, picks an attack when the cooldown allows, keeps the boss
// on a wall and then runs the common enemy step or the knockout. The DRL_ACT scripts are the moves
// between attacks: it burrows back to a wall, roars the first time, and puts out its spikes. They
// share elapsedATKFrames as their clock with the attacks, so whoever starts one sets it to 0 first
// or the frame 0 steps are missed. With chase set, none of this runs and chaseStep moves a
// harmless drill instead.
constexpr Real slotsBelowTop = 272;  // where the walls first stand

void eachWall(const std::function<void(oDrillWall&)>& act) {
    for (oDrillWall& wall : each<oDrillWall>()) act(wall);
}

void faceIntoArena(oDrillBoss& self) {
    if (self.currentWall) self.facingDir = self.currentWall->side();
}

// Breaks off whatever it was doing and starts the second half of the fight. Setting the phase is
// what keeps DrillStep from coming here again.
void enterPinch(oDrillBoss& self) {
    constexpr int nodes = 20;

    playSound(snDRLAggroFull);
    self.stunTime = 0;
    becomeIntangible(self, 10);
    self.attackCD = self.elapsedATKFrames = self.breakPercent = 0;
    self.superArmor = self.baseArmor;
    startAttack(self, DRL_ACT_ActivateSpikes);
    self.lastAttack = {};
    // Two further leaps after the first, so three in a row before it gets stuck.
    self.maxJumps = self.jumps = 2;
    self.pinchScenery(self);

    for (int i = 0; i < nodes; ++i) {
        spillNode(self.x, self.y, self.depth - 10, self.facingDir * randomInt(10, 25), randomInt(-15, 15));
    }
    self.maxStunTime = 120;
    self.phase = BOSS_PHASE_PINCH;
    // Rocks and beams of the broken-off attack would otherwise go on while she is pulled to the
    // middle without control.
    destroyAll<oDrillROCK>();
    destroyAll<oDrillWallShot>();
    for (oNode& node : each<oNode>()) atLeast(node.grav, 1);
    // Runs frame 0 of the script now. If it was caught in mid-leap, the lock in there snaps it to
    // the nearer wall.
    DRL_ACT_ActivateSpikes(self);
}

// The free state counts the cooldown as well, so between attacks it runs out twice as fast.
void prepareNextAttack(oDrillBoss& self) {
    // While stunned the cooldown is held at its full value, so the wait begins only when the stun
    // is over.
    self.attackCD = self.stunTime > 0 ? self.maxAttackCD : self.attackCD - 1;
    self.jumps = self.maxJumps;
    self.elapsedATKFrames = 0;
    self.rotation = 0;
    if (!attackIsDue(self)) return;
    self.intangible = false;
    pickAttack(self, {DRL_ATK_WallShot, DRL_ATK_Jump, DRL_ATK_Giant, DRL_ATK_Rocks});
}

// Knocked off its walls: it drops, out of reach, into the rock below the shaft and burrows back.
void fallAndBurrow(oDrillBoss& self) {
    constexpr Real depthBelowFloor = 64;
    const Real deepY = self.arenaGroundY - depthBelowFloor;

    // Called again each frame while it falls, so velY keeps growing by 1 and the intangibility is
    // renewed.
    self.state = ENEMY_STATE_FREE;
    self.knockbackX = self.knockbackY = 0;
    self.ignoreCollision = true;
    self.grav = 1;
    self.velY += 1;
    self.velX = 0;
    becomeIntangible(self, 10);
    self.attackCD = self.maxAttackCD;
    // Looks one step ahead, so that it stops exactly at deepY instead of passing it.
    if (self.y + self.velY + self.grav < deepY) return;

    self.y = deepY;
    // Gravity must be off again, since the way back to the wall is steered by velocity alone.
    self.velY = self.grav = 0;
    if (self.breakExposeTime <= 0) self.breakExposed = self.breakForceExposed = false;
    startAttack(self, DRL_ACT_ReturnToWall);
    self.elapsedATKFrames = 0;
}

// A stunned boss that touches neither a wall nor its spikes is left as it is. It starts to fall
// when the stun has run out.
void holdToWall(oDrillBoss& self) {
    if (touching<oDrillWall>(self) || touching<oDrillWallHazard>(self)) return DrillLockToWall(self);
    if (self.stunTime <= 0) fallAndBurrow(self);
}

void showerNodes(oDrillBoss& self) {
    constexpr Real drift = 4, spacing = 64;
    countDown(self.nodeSpawnTimer);
    if (self.nodeSpawnTimer > 0) return;
    // The first shower comes after 270 frames, the later ones 135 apart. The timer runs through
    // attacks and stuns alike, but not after defeat.
    self.nodeSpawnTimer = self.maxNodeSpawnTimer;

    const Real column = self.nodePosArray[randomInt(0, 4)];
    // Three nodes in one column, at 0, 64 and 128 above the top, so they arrive one after another.
    for (const Real above : {0, 1, 2}) {
        auto& node = spawn<oNode>(column, self.arenaTopY - above * spacing, self.depth - 20);
        node.addlY = drift;
        node.deactiveOverride = true;
    }
}

// Called each frame while the state is dead. It goes no further than the spikes until the knockout
// sequence has finished.
void goDown(oDrillBoss& self) {
    constexpr Real thrown = 32;

    DRL_ACT_DeactivateSpikes();
    if (!playKOSequence(self)) return;
    setWeight(self, 1);
    eachWall([](oDrillWall& wall) { wall.active = false; });
    Real knockX = thrown;
    const Real knockY = randomInt(-15, 15);
    if (const oDrillWall* wall = touching<oDrillWall>(self)) {
        // Thrown away from the wall it hangs on: side is 1 on the left and -1 on the right.
        // Touching no wall, it is thrown to the right.
        knockX *= wall->side();
        self.x = self.arenaMidX;
    }
    // Has to come before the death state, because onDestroy reads it to choose whether the
    // aftermath runs.
    self.won = true;
    EnemyState_Dead(self, knockX, knockY);
}

// Whatever the drill reaches around her breaks, as if she bored through it herself.
void breakGatesAround(oPlayer& pyxa) {
    constexpr Strike blow{.damage = 100, .breakDamage = 100};
    // The strikes are made in her name through a borrowed attack, one for each of the two masks.
    BorrowedAttack attack(pyxa, pyxa);
    attack.strikeAfresh(sHitMaskDrill, blow);
    attack.strikeAfresh(sHitMaskBurst, blow);
    screenShake(40, 20, 90);
}

// The drill that bores after her through the first act. It cannot be hit and does not hurt.
void chaseStep(oDrillBoss& self) {
    constexpr Real dive = 32, aheadOfHer = -512;

    self.sprite = sDrillBossDrill_Active;
    self.state = ENEMY_STATE_INTANGIBLE;
    // Renewed each frame, so five frames never run out during the chase.
    becomeIntangible(self, 5);
    self.deactiveOverride = true;
    if (everyNthFrame(5)) {
        createEffect(self.x, self.y, self.depth + 10, sDrillBoss_launch, {.rotation = self.rotation});
    }
    // Until targPlayer is set, the drill does not follow her and the camera is left alone.
    if (oPlayer* pyxa = first<oPlayer>(); pyxa && self.targPlayer) {
        self.x = pyxa->x;
        self.velY = dive;
        oCamera& view = camera();
        view.ignoreLookahead = true;
        view.ignoreLookaheadFrames = 2;  // it counts them down before it aims
        view.tempScrollSpeedCoeff = 0.8;
        view.tempScrollSpeedCoeffFrames = 1;
        view.tempOffsetX = aheadOfHer * view.currentZoom;
        if (touching<oBreakGate>(self)) breakGatesAround(*pyxa);
    }
    EnemyCollisionMove(self);
}

}  // namespace

oDrillBoss::oDrillBoss() { sprite = sDrillBoss; }

void oDrillBoss::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    type = ENEMY_TYPE_BOSS;
    name = "VAZADEROZ";
    description = "Super Tunneler";
    phase = BOSS_PHASE_TWO;
    SetEnemySprites(*this, {.resting = sDrillBoss, .hit = sDrillBoss_hurt, .ko = {sDrillBoss_hurt}});

    setHealth(*this, 220);
    // Turning is put out of reach, because the scripts set facingDir from the wall.
    turnaroundTime = maxTurnTime = 999999999;
    maxStunTime = 150;
    setGravity(*this, 0);
    shakeCoeff = 0.33;
    // goDown gives it weight 1 for the final throw.
    setWeight(*this, 0);
    setArmor(*this, 50);
    breakResist = 0.45;
    // Holds until it is first knocked down: fallAndBurrow clears both once breakExposeTime has run
    // out.
    breakExposed = breakForceExposed = true;
    aggroRange = 1024;
    attackDamage = 0;
    walkSpeed = 0;
    moveScript = {};
    setAttackCooldown(*this, 75);
    attackCD = 0;
    lastAttack = {};
    armKOSequence(*this, 240, false);
    hazardImmune = ignoreCollision = deactiveOverride = deadOverride = true;
    maxJumps = jumps = 1;

    leftWall = spawn<oDrillWall>(x, y, depth - 10);
    rightWall = spawn<oDrillWall>(x, y, depth - 10);
    // The sign is what tells the walls apart: side reads it, and gives -1 here.
    rightWall->scaleX = -1;
    // Without a box there is nothing to place them by yet. step places them again when the arena
    // opens.
    if (hasBox(*this)) standWalls();

    startAttack(*this, DRL_ACT_ReturnToWall);
    giveBossBar(*this);
}

// Slots lie 112, 272, 432 and 592 below the top, and the walls begin at 272, the second. Setting
// y, yTo and yOld alike leaves them no move to make. The five columns stand 64, 160, 256, 352 and
// 448 in from the left.
void oDrillBoss::standWalls() {
    constexpr Real columnsIn = 64, columnSpacing = 96;
    for (oDrillWall* wall : {leftWall.get(), rightWall.get()}) {
        if (!wall) continue;
        wall->x = wall == leftWall.get() ? arenaLeft : arenaRight;
        wall->y = wall->yTo = wall->yOld = arenaTopY + slotsBelowTop;
        for (std::size_t i = 0; i < wall->yPosList.size(); ++i) wall->yPosList[i] = arenaTopY + 112 + 160 * i;
    }
    for (std::size_t i = 0; i < nodePosArray.size(); ++i) {
        nodePosArray[i] = arenaLeft + columnsIn + columnSpacing * i;
    }
}

// Any currentWall but the left one, an empty one included, gives the left wall. Both walls must
// exist.
oDrillWall& oDrillBoss::otherWall() const { return currentWall.get() == leftWall.get() ? *rightWall : *leftWall; }

void oDrillBoss::step() {
    // The chase has no fight, and so neither a bar nor walls.
    if (chase) {
        state = ENEMY_STATE_INTANGIBLE;
        destroy(hpBar);
        destroy(leftWall);
        destroy(rightWall);
        if (enemyFreezeCheck(*this) || !any<oPlayer>()) return;
        return chaseStep(*this);
    }
    // Read before arenaIsOpen, so that the frame on which the fight begins can be told from later
    // ones.
    const bool wasFighting = bossArenaActive;
    if (!arenaIsOpen(*this)) {
        // Until the arena opens it is held at its starting place and does nothing else.
        x = xStart;
        y = yStart;
        if (hpBar) hpBar->visible = false;
        return;
    }
    if (!wasFighting) {
        standWalls();
        deactiveOverride = true;
    }
    if (hpBar) hpBar->visible = true;
    DrillStep(*this);
}

// It stays out of sight until its fight is on. The shaft scrolls past, and stands still while the game does.
void oDrillBoss::draw() {
    constexpr Real scrollSpeed = -25;
    if (chase) return drawSelf(*this);
    if (!bossArenaActive) return;
    const Real still = globals().hitstopFrames;
    for (std::string_view name : tunnel) {
        Layer* layer = findLayer(name);
        if (!layer) continue;
        // In a hitstop of 5 the layers stand at 5, 4 and 3, and get their speed back at 2, before
        // it has run out. A hit that leaves no health does not stop them.
        if (still > 2 && HP > 0) layer->speedY = 0;
        if (still == 1 || still == 2) layer->speedY = scrollSpeed;
    }
    class_enemy::draw();
}

void oDrillBoss::cleanUp() {
    class_enemy::cleanUp();
    if (Instance* delayer = nearest<oBossArenaDelayer>(x, y)) destroy(*delayer);
}

// What the room leaves behind the fight is its own; an ending room keeps none of it.
void oDrillBoss::onDestroy() {
    if (won) aftermathScript(*this);
    playSound(snBoost);
    // DRL_ACT_ActivateSpikes takes her control away, so she gets it back here whatever moment the
    // boss goes.
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->hasControl = true;
}

REGISTER_KIND(oDrillBoss);

void DrillStep(oDrillBoss& self) {
    if (enemyFreezeCheck(self) || !any<oPlayer>()) return stopSound(snDRLDrillLoop);
    runIFrames(self);
    // Covers an attack that was cut short, which could not stop its own loops or undo a backward
    // animation.
    if (self.state != ENEMY_STATE_ATTACK) {
        self.animSpeed = 1;
        stopSound(snJetBeam3);
        stopSound(snDRLDrillLoop);
    }
    if (player().timeStopped) stopSound(snDRLDrillLoop);
    self.restFrames = 0;
    restAfterParry(self);
    // At 220 health the pinch starts below 110, not at 110 itself. The rest of the step is skipped
    // on that frame.
    if (self.HP < self.maxHP / 2 && !self.inPinch()) return enterPinch(self);

    // Both are read before an attack is picked, so on the frame one starts, holdToWall still runs
    // and it starts from the wall.
    const bool attacking = self.state == ENEMY_STATE_ATTACK, beaten = self.state == ENEMY_STATE_DEAD;
    if (!attacking && !beaten && self.attackCD > 0) prepareNextAttack(self);
    if (!attacking && !beaten) holdToWall(self);

    if (self.state != ENEMY_STATE_DEAD) {
        EnemyStep(self);
        showerNodes(self);
    } else {
        goDown(self);
    }
    // The steps above may have destroyed it, and then it must not be touched further.
    if (!self.exists()) return;
    const Real angle = wrapAngle(self.rotation);
    self.scaleY = angle > 90 && angle < 270 ? -self.size : self.size;
}

// The wall is chosen by distance, so after a leap the one it reached becomes currentWall. On equal
// distance the right one wins. Calling this in mid-flight would end the flight, as it zeroes the
// velocity and moves the boss to the wall.
void DrillLockToWall(oDrillBoss& self) {
    self.velX = self.velY = 0;
    if (!self.leftWall || !self.rightWall) return;
    const bool left = abs(self.leftWall->x - self.x) < abs(self.rightWall->x - self.x);
    self.currentWall = left ? self.leftWall : self.rightWall;
    self.x = self.currentWall->x;
    self.y = self.currentWall->y;
    self.currentWall->active = true;
}

// Stays invisible for 30 frames, then appears 224 outside a random wall, rises to its height and
// moves in sideways. Dust and debris are the only sign of it until it arrives.
void DRL_ACT_ReturnToWall(oDrillBoss& self) {
    constexpr int surfaceFrame = 30;
    constexpr Real belowFloor = 32, outside = 224;
    const Real t = self.elapsedATKFrames;

    self.opacity = 0;
    self.intangible = true;
    self.attackSprite = self.sprite = self.restingSprite;
    if (t == 0) eachWall([](oDrillWall& wall) { wall.active = false; });
    if (t >= surfaceFrame) {
        screenShake(5, 5);
        if (static_cast<int>(t.value()) % 3 == 0) {
            createEffect(self.x, self.y, player().depth - 10, sDust, {.scale = 2});
            // Its velocity is subtracted, so the debris flies back along its path: rising at -20,
            // the vertical spread is 15 to 25.
            const DebrisSpread spread{-5 - self.velX, 5 - self.velX, 1, -5 - self.velY, 5 - self.velY};
            createEffectDebris(self.x, self.y, player().depth - 10, sDebris, randomInt(2, 5), spread);
        }
    }
    if (t == surfaceFrame) {
        self.currentWall = Chance(0.5) ? self.leftWall : self.rightWall;
        if (!self.currentWall) return;
        self.y = self.arenaGroundY - belowFloor;
        self.x = self.currentWall->x - outside * self.currentWall->side();
    }
    if (t <= surfaceFrame || !self.currentWall) return;

    const oDrillWall& wall = *self.currentWall;
    if (self.y > wall.y) {
        // Covers a tenth of the remaining height each frame. Below 2, which is less than 20 away,
        // it snaps to the wall's height, as the easing alone would never quite arrive.
        self.velY = (wall.y - self.y) / 10;
        if (abs(self.velY) < 2) {
            self.y = wall.y;
            self.velY = 0;
        }
        return;
    }
    if (self.x == wall.x) return;
    // From 224 away the first step is 44.8. It ends when a step falls below 1, less than 5 from
    // the wall.
    self.velX = (wall.x - self.x) / 5;
    if (abs(self.velX) >= 1) return;

    faceIntoArena(self);
    self.x = wall.x;
    self.velX = self.velY = 0;
    self.state = ENEMY_STATE_FREE;
    self.intangible = false;
    self.opacity = 1;
    // The roar plays on the first arrival only; after later falls the boss is simply free again.
    if (std::exchange(self.playIntro, false)) {
        startAttack(self, DRL_ACT_Intro);
        self.elapsedATKFrames = 0;
        DRL_ACT_Intro(self);
    } else {
        playSound(snDRLAggro);
    }
}

void DRL_ACT_Intro(oDrillBoss& self) {
    const Real t = self.elapsedATKFrames;
    self.attackSprite = self.sprite = sDrillBoss_roar;
    if (t == 0) {
        playSound(snDRLAggroFull);
        screenShake(30, 30);
    }
    if (t < self.introFrames) return;
    self.state = ENEMY_STATE_FREE;
    self.sprite = self.restingSprite;
    if (self.inPinch() || !self.pinchFromTheStart) return;
    // Sets the phase alone. enterPinch is then never reached, so maxJumps stays at 1, the stun
    // limit is unchanged and pinchScenery does not run.
    self.phase = BOSS_PHASE_PINCH;
    startAttack(self, DRL_ACT_ActivateSpikes);
    self.elapsedATKFrames = 0;
    DRL_ACT_ActivateSpikes(self);
}

// Draws her to the middle during frames 0 to 11 and puts the spikes out on frame 24, when she is
// clear of the walls. The walls go to the top slot over 15 frames meanwhile.
void DRL_ACT_ActivateSpikes(oDrillBoss& self) {
    constexpr int pullFrames = 11, spikesFrame = 24;
    const Real t = self.elapsedATKFrames;

    if (t == 0) eachWall([](oDrillWall& wall) { wall.moveTo(0, wall.baseAimSpeed); });
    if (t <= pullFrames) {
        oPlayer& pyxa = player();
        PlayerDashReset(pyxa);
        PlayerAttackReset(pyxa);
        pyxa.hasControl = false;
        pyxa.iFrames = true;
        pyxa.recoveryFrames = 5;
        pyxa.noControlFrames = 2;
        // A tenth of the distance each frame: 200 away she moves at 20, and slows as she nears the
        // middle.
        pyxa.velX = (self.arenaMidX - pyxa.x) / 10;
    }
    DrillLockToWall(self);
    faceIntoArena(self);
    self.attackSprite = self.sprite = self.restingSprite;
    if (t == spikesFrame) playSound(snLandMineStart);
    if (t < spikesFrame) return;
    eachWall([](oDrillWall& wall) { wall.spikesActive = true; });
    self.state = ENEMY_STATE_FREE;
    self.intangible = false;
}

void DRL_ACT_DeactivateSpikes() {
    eachWall([](oDrillWall& wall) { wall.spikesActive = false; });
}

}  // namespace qp
