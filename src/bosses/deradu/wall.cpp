// The construct decides and reacts here, and rebuilds its arena; its attacks are in wall_attacks.cpp and what it
// builds with in wall_props.cpp.
#include "bosses/deradu/wall.h"

#include "art/bosses/deradu/wall.h"
#include "bosses/arena_portals.h"
#include "bosses/deradu/deradu.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "core/camera/triggers.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// The length of a change of configuration. retireRails destroys the rails on frame 70 of it, so
// this must stay above that.
constexpr int transformFrames = 75;

// --- The configurations ---

struct SlabPlan {
    Real x, y, angle, xDir, yDir;
};

struct Configuration {
    Real HP, breakResist;
    SlabPlan floor, ceiling;
    EnemyScript hazard;
    Real hazardPeriod;
};

// Every position goes by its box, and the home point by where it was placed.
Configuration configuration(const oDeraduPhase1& self, int config) {
    const Real left = self.arenaLeft, midX = self.arenaMidX, ground = self.arenaGroundY, top = self.arenaTopY;
    const Real midY = self.arenaMidY;
    // 320 along a diagonal is about 226.3 on either axis, so the floor slab of configuration 2
    // goes to midX + 1058.3 and ground + 221.7.
    const Real diagonal = 320 * cosDeg(45);
    switch (config) {
        case 0: return {80, 0.33, {left - 192, ground, 0, -1, 0}, {left - 192, top - 160, 0, -1, 0}, {}, 0};
        case 1: return {215, 0.1, {left - 128, midY + 224, 0, -1, 0}, {left - 128, top, 0, -1, 0}, {}, 0};
        case 2:
            return {110,
                    0.2,
                    {midX + 832 + diagonal, ground + 448 - diagonal, 135, 1, 1},
                    {midX + 320, ground + 128, 135, 1, 1},
                    FRA_HZD_DrillSpikes,
                    90};
        case 3:
            return {
                200, 0.1, {left - 128, ground + 256, 0, -1, 0}, {left - 128, top - 256, 0, -1, 0}, FRA_HZD_LavaSpout,
                150};
        case 4:
            return {
                130, 0.225, {left - 128, ground + 256, 0, -1, 0}, {left - 128, top - 320, 0, -1, 0}, FRA_HZD_LavaWave,
                300};
        default:  // never reached: the chain stops at maxConfig
            return {85, 0.33, {midX + 256, ground + 256, 90, 0, 1}, {midX - 256, ground + 256, 90, 0, 1}, {}, 0};
    }
}

// Sets the target and nothing else. glideHome moves the construct there over the following frames,
// and the end of the transformation puts it there outright.
void homePoint(oDeraduPhase1& self, int config) {
    switch (config) {
        case 0: self.xTo = self.xStart, self.yTo = self.yStart; break;
        case 1: self.xTo = self.arenaRight - 192, self.yTo = self.arenaMidY; break;
        case 2: self.xTo = self.arenaRight - 224, self.yTo = self.arenaGroundY - 128; break;
        case 3: self.xTo = self.xStart, self.yTo = self.arenaMidY - 64; break;
        case 4: self.xTo = self.xStart, self.yTo = self.arenaMidY - 192; break;
        default: self.xTo = self.arenaMidX, self.yTo = self.arenaTopY + 128; break;
    }
}

template <class Zone>
Zone* nearestTo(const ArenaBox& box) {
    return nearest<Zone>(box.arenaMidX, box.arenaMidY);
}

// Takes a null, since a search may find nothing. A zone off screen is left standing, so that zones
// elsewhere in the stage aren't lost.
template <class Zone>
void destroyIfOnScreen(Zone* zone) {
    if (zone && objectOnscreen(*zone)) destroy(*zone);
}

template <class Zone>
void destroyAllOnScreen() {
    for (Zone& zone : each<Zone>()) destroyIfOnScreen(&zone);
}

// An unseen zone over the whole arena.
template <class Zone>
Zone& coverArena(const oDeraduPhase1& self, int behind) {
    Zone& zone = spawn<Zone>(self.arenaMidX, self.arenaMidY, self.depth + behind);
    zone.scaleX = 50;
    zone.scaleY = 26;
    zone.visible = false;
    return zone;
}

// The wind is set against her own walking speed, so that she runs without getting ahead. With a
// factor of 0.67 and a walkSpeed of 10, the floor wind gets absVelX 6.7 and strengthX -6.7, the
// rail wind 5.025 and -13.4.
void runInPlace(const oDeraduPhase1& self, Real factor, bool onRails) {
    const Real speed = factor * player().walkSpeed;
    oWind& wind = coverArena<oWind>(self, 400);
    wind.absVelX = onRails ? 0.75 * speed : speed;
    wind.strengthX = onRails ? -2 * speed : -speed;
    wind.forceDir = 1;
    if (onRails) {
        wind.grindAccX = -0.5;
        wind.windIgnoreOverride = wind.ignoreMomentum = true;
    } else {
        wind.ignoreAttack = true;
    }
}

// Makes the lava on first need, 320 under the floor line, and gives back the same one for as long
// as it stands, so that configurations 3 and 4 share it.
oLavaZoneF& lavaOf(oDeraduPhase1& self) {
    if (!self.lava.alive()) {
        self.lava = spawn<oLavaZoneF>(self.arenaMidX, self.arenaGroundY + 320, self.depth + 30);
        setEnemyArenaCoords(self.lava->arena, self.arenaLeft, self.arenaRight, self.arenaMidX, self.arenaGroundY,
                            self.arenaTopY, self.arenaMidY);
    }
    return *self.lava;
}

void raiseLava(oDeraduPhase1& self, Real height) {
    oLavaZoneF& lava = lavaOf(self);
    lava.xTo = lava.x;
    lava.yTo = height;
    lava.active = true;
}

void handPlayerTo(Script<Player> gimmick) {
    oPlayer& pyxa = player();
    if (inGimmick(pyxa, gimmick)) return;
    startGimmick(pyxa, gimmick);
}

// The rails start 96 outside the top and bottom of the arena and are sent to 96 above and below
// its middle, 192 apart. retireRails later sends them back to the same two starting heights.
void makeRails(oDeraduPhase1& self) {
    const auto rail = [&](Real y, Real anchor) -> oDeraduRail& {
        oDeraduRail& made = spawn<oDeraduRail>(self.arenaLeft - 64, y, self.depth + 30);
        setEnemyArenaCoords(made.arena, self.arenaLeft, self.arenaRight, self.arenaMidX, self.arenaGroundY,
                            self.arenaTopY, self.arenaMidY);
        made.dropRail = true;
        made.yTo = anchor;
        made.active = true;
        return made;
    };
    self.rail1 = rail(self.arenaTopY - 96, self.arenaMidY - 96);
    self.rail2 = rail(self.arenaGroundY + 96, self.arenaMidY + 96);
}

// Configuration 0: running on the floor, held on the spot by a wind, under the wide view.
void onTheFloor(oDeraduPhase1& self, oPlayer& pyxa) {
    if (trigCameraFocus* view = nearestTo<trigCameraFocus>(self)) view->cameraScale = 1;
    if (oCameraFocus* focus = nearestTo<oCameraFocus>(self)) focus->y = focus->yStart;
    // The old forced runs and wind have to go first: after runInPlace, the search for the nearest
    // wind could find the new one and destroy that instead.
    destroyAllOnScreen<oForceRun>();
    destroyIfOnScreen(nearestTo<oWind>(self));
    runInPlace(self, 0.67, false);
    pyxa.state = PLAYER_STATE_FREE;
    pyxa.gimmickScript = {};
}

// 1: two rails between the slabs, a wind to grind against and a stopper at the left.
void onTheRails(oDeraduPhase1& self) {
    if (oCameraFocus* focus = nearestTo<oCameraFocus>(self)) focus->y = self.arenaMidY;
    makeRails(self);
    destroyAllOnScreen<oWind>();
    runInPlace(self, 0.67, true);
    trigGrindRailStopper& stopper = spawn<trigGrindRailStopper>(self.arenaLeft + 160, self.arenaMidY, self.depth);
    stopper.scaleX = 3;
    stopper.scaleY = 25;
    stopper.visible = false;
}

// 2: drilling up a corridor, the winds turned against her.
void drilling(oDeraduPhase1& self, oPlayer& pyxa) {
    if (trigCameraFocus* view = nearestTo<trigCameraFocus>(self)) view->cameraScale = 1;
    const Real speed = 0.5 * pyxa.walkSpeed;
    // No wind is made here. Those still standing, such as the rail wind of configuration 1, are
    // turned against her on both axes at half her walking speed.
    for (oWind& wind : each<oWind>()) {
        wind.absVelX = speed;
        wind.strengthX = wind.strengthY = -speed;
        wind.forceDir = 1;
        wind.grindAccX = -1;
        wind.ignoreMomentum = true;
    }
    oDrillZone& drill = spawn<oDrillZone>(self.arenaMidX, self.arenaMidY, self.depth + 50);
    drill.rotation = 135;
    // Kept because moveDrillZone scrolls and grows the zone during the configuration, and
    // shapeDrillZone shrinks it away on the change to the next.
    self.drillZone = drill;
    destroyAll<trigGrindRailStopper>();
    handPlayerTo(PlayerGimmick_Drill);
}

// 3: jet flight, over lava that rises into the arena.
void inJetFlight(oDeraduPhase1& self) {
    destroyIfOnScreen(nearest<oForceRun>(self.x, self.y));
    destroyIfOnScreen(nearest<oWind>(self.x, self.y));
    if (!self.lava.alive()) raiseLava(self, self.arenaGroundY);
    handPlayerTo(PlayerGimmick_Jet);
}

// 4: the board on the lava, which stands higher, steered by a forced run.
void boardOnTheLava(oDeraduPhase1& self, oPlayer& pyxa) {
    pyxa.comboTimer = pyxa.maxComboTime;
    pyxa.zeroHorzDir = 1;
    pyxa.boardBreak = false;
    pyxa.boardBoostFrames = 0;
    destroyAll<trigGrindRailStopper>();
    destroyIfOnScreen(nearestTo<oWind>(self));
    destroyIfOnScreen(nearestTo<oForceRun>(self));
    raiseLava(self, self.arenaGroundY - 64);
    oForceRun& run = coverArena<oForceRun>(self, 100);
    run.boardAccX = pyxa.boardDefSpeed - 1;
    run.boardControl = true;
    handPlayerTo(PlayerGimmick_Board);
}

// A sixth, which the chain never reaches: it stops at maxConfig. The lava stops, she is set free, and a wall
// run stands at each slab.
void onTheWalls(oDeraduPhase1& self, oPlayer& pyxa) {
    oLavaZoneF& lava = lavaOf(self);
    lava.yTo = self.arenaGroundY + 96;
    lava.baseSpeed = 0;
    lava.xDir = lava.yDir = 0;
    pyxa.state = PLAYER_STATE_FREE;
    pyxa.gimmickScript = {};
    destroyIfOnScreen(nearest<oWind>(self.x, self.y));
    destroyIfOnScreen(nearest<oForceRun>(self.x, self.y));
    // The run is placed by the slab's xTo, so the slabs must have been sent off before the arena
    // is rebuilt, as enterConfiguration does.
    for (const auto& [slab, push] : {std::pair{self.wallBR, 1}, std::pair{self.wallTL, -1}}) {
        if (!slab.alive()) continue;
        oForceRun& wall = spawn<oForceRun>(slab->xTo, self.arenaMidY, self.depth + 100);
        wall.scaleX = 4;
        wall.scaleY = 50;
        wall.visible = false;
        wall.strengthX = push;
        wall.forceWallRun = true;
    }
}

// What each configuration does to the arena and to Pyxa besides moving the slabs.
void rebuildArena(oDeraduPhase1& self, int config) {
    oPlayer& pyxa = player();
    switch (config) {
        case 0: return onTheFloor(self, pyxa);
        case 1: return onTheRails(self);
        case 2: return drilling(self, pyxa);
        case 3: return inJetFlight(self);
        case 4: return boardOnTheLava(self, pyxa);
        default: return onTheWalls(self, pyxa);
    }
}

void moveSlabs(oDeraduPhase1& self, const Configuration& plan) {
    for (const auto& [slab, part] : {std::pair{self.wallBR, plan.floor}, std::pair{self.wallTL, plan.ceiling}}) {
        if (!slab.alive()) continue;
        slab->distTravel = 0;
        sendSlab(*slab, part.x, part.y, part.angle, part.xDir, part.yDir);
    }
}

// Runs on frame 0 of the transformation and does all that happens at once: it clears away what the
// last configuration left, steps wallConfig on, and loads health, resistance, home point, slabs,
// arena and hazard for the new one. Pyxa's ignoreCollision and the construct's intangible stay on
// until FRA_ACT_WallTransform takes them off on frame 75.
void enterConfiguration(oDeraduPhase1& self) {
    for (Kind gone : {kind<oBullet>, kind<oLavaGeyser>, kind<oLavaSpout>, kind<oDeraduGordo>}) destroyAll(gone);
    // What an attack cut short leaves on it goes too: a dash's blow and the beams.
    clearEnemyHitboxes(self);
    destroyAll<oDeraduLaser>();
    player().ignoreCollision = true;
    self.hazardCD = self.maxHazardCD;
    const int next = toInt(self.wallConfig) + 1;
    // Configuration 0 is the start of the fight and not a refill, so the bar plays its filling
    // again from configuration 1 on.
    if (next > 0 && self.hpBar.alive()) {
        self.hpBar->initTime = oHPBar::maxInitTime;
        self.hpBar->initDelay = 60;
    }
    self.hazardScript = {};
    self.move = true;
    self.moveFrames = 0;
    self.intangible = true;
    self.wallConfig = next;
    debugLog("Switching to Configuration: " + toText(next));

    const Configuration plan = configuration(self, next);
    setHealth(self, plan.HP);
    self.breakResist = plan.breakResist;
    homePoint(self, next);
    moveSlabs(self, plan);
    rebuildArena(self, next);
    self.hazardScript = plan.hazard;
    if (plan.hazard) self.maxHazardCD = plan.hazardPeriod;
    self.HP = self.maxHP;
}

// Drawn to the middle of the arena and held there, unhurt.
void holdPlayerInMiddle(const oDeraduPhase1& self) {
    // Each axis closes a fifth of its gap per call and snaps at 32 or less: from 320 away the gap
    // goes to 256, 204.8 and so on, and the eleventh call snaps. The short counters are renewed on
    // each call and run out by themselves after the hold, but grav and ignoreCollision have to be
    // given back by the caller.
    constexpr Real snap = 32;
    oPlayer& pyxa = player();
    atLeast(pyxa.noControlFrames, 5);
    pyxa.ignoreCollision = true;
    pyxa.x += (self.arenaMidX - pyxa.x) / 5;
    pyxa.y += (self.arenaMidY - pyxa.y) / 5;
    if (abs(self.arenaMidX - pyxa.x) <= snap) {
        pyxa.x = self.arenaMidX;
        pyxa.velX = pyxa.addlX = 0;
    }
    if (abs(self.arenaMidY - pyxa.y) <= snap) {
        pyxa.y = self.arenaMidY;
        pyxa.velY = pyxa.addlY = 0;
    }
    PlayerFreeze();
    pyxa.grav = 0;
    pyxa.gravTimer = 10;
    atLeast(pyxa.recoveryFrames, 5);
    pyxa.iFrames = 1;
    pyxa.windIgnoreFrames = 5;
    pyxa.facingDir = pyxa.forceDir = pyxa.zeroHorzDir = 1;
    pyxa.addlX = pyxa.addlY = 0;
    pyxa.forceIgnore = true;
    pyxa.forceIgnoreFrames = 3;
    pyxa.grindSpeed = pyxa.jetSpeedHorz = pyxa.jetSpeedVert = 0;
    pyxa.drillZeroSpeed = true;
}

void shapeDrillZone(oDeraduPhase1& self) {
    // Grows the zone while configuration 2 is being entered and shrinks it on the way into
    // another. From 30 it is down to 0.4 in 41 frames, well inside the 74 on which the
    // transformation calls this, so it is destroyed before play goes on.
    constexpr Real grow = 1.05, shrink = 0.9, fullSize = 30, gone = 0.4;
    oDrillZone* drill = self.drillZone.get();
    if (!drill) return;
    if (self.wallConfig == 2) {
        if (drill->scaleX < fullSize) drill->scaleX *= grow, drill->scaleY *= grow;
    } else {
        drill->scaleX *= shrink;
        drill->scaleY *= shrink;
        if (drill->scaleX <= gone) destroy(*drill);
    }
}

// Configuration 1 has just made the rails, so its own transformation leaves them alone. On the way
// into the next, frame 2 lets go of Pyxa and sends rail1 up and rail2 down, and frame 70 destroys
// them. The frames are tested for equality, so this has to be called on each frame of the change.
void retireRails(oDeraduPhase1& self, Real t) {
    constexpr int letGoFrame = 2, goneFrame = 70;
    if (self.wallConfig == 1) return;
    for (const Ref<oDeraduRail>& rail : {self.rail1, self.rail2}) {
        if (!rail.alive()) continue;
        if (t == letGoFrame) {
            rail->forceIgnore = true;
            rail->solid = false;
            rail->yTo = rail.get() == self.rail1.get() ? self.arenaTopY - 96 : self.arenaGroundY + 96;
        }
        if (t == goneFrame) destroy(*rail);
    }
}

// --- The step ---

// A grinding Pyxa bounces off it up and back; a drilling one is stopped and thrown back.
void answerHit(oDeraduPhase1& self) {
    // The hit is read and cleared together, so one blow is answered once, even when neither branch
    // below applies.
    if (!std::exchange(self.hitThisFrame, false)) return;
    oPlayer& pyxa = player();
    // A dodge or counter dash gets no bounce. For the others, wind and forced run are ignored for
    // a few frames so that they don't interfere with the throw, and the dash cooldown is filled so
    // that she can't dash straight back in.
    if ((PlayerIsGrinding() || pyxa.grindBoostFrames > 0) && !pyxa.dashDodge && !pyxa.dashCounter) {
        PlayerAttackReset(pyxa);
        PlayerDashReset(pyxa);
        PlayerFreeze();
        pyxa.gravTimer = 5;
        pyxa.velY = -8;
        pyxa.velX = -16;
        pyxa.onRail = pyxa.onGround = false;
        pyxa.addlX = -32;
        pyxa.windIgnoreFrames = 20;
        pyxa.forceIgnoreFrames = 10;
        pyxa.forceIgnore = true;
        pyxa.grindBoostFrames = pyxa.grindBoostSpeed = 0;
        pyxa.dashCD = pyxa.maxDashCD;
        atLeast(pyxa.recoveryFrames, 4);
    } else if (PlayerIsDrilling()) {
        playSound(snPunchHard);
        pyxa.drillDirX = pyxa.drillDirY = 1;
        pyxa.drillZeroSpeed = true;
        pyxa.drillBoostFrames = 0;
        pyxa.noControlFrames = 20;
        pyxa.hasControl = false;
        pyxa.drillAddlX = pyxa.drillAddlY = -(pyxa.drillMaxSpeed + 12.8);
    }
}

void moveDrillZone(oDeraduPhase1& self) {
    constexpr Real angle = 135, speed = 5, loop = 96, grow = 1.05, fullSize = 30;
    oDrillZone* drill = self.drillZone.get();
    if (self.wallConfig != 2 || !drill) return;
    drill->rotation = angle;
    drill->x += alongX(speed, angle);
    drill->y += alongY(speed, angle);
    if (drill->scaleX < fullSize) drill->scaleX *= grow, drill->scaleY *= grow;
    drill->distTravel += speed;
    // The zone moves 5 a frame and is brought back after each 96, so it seems to scroll without
    // end yet stays over the arena. On the twentieth frame distTravel is 100, which wraps to 4,
    // and the zone is put 4 along from its start; keeping the remainder holds the pace even across
    // the jump.
    if (drill->distTravel >= loop) {
        drill->distTravel = drill->distTravel % loop;
        drill->x = drill->xStart + alongX(drill->distTravel, angle);
        drill->y = drill->yStart + alongY(drill->distTravel, angle);
    }
}

void runHazard(oDeraduPhase1& self) {
    if (self.hazardCD <= 0 && self.hazardScript) {
        self.hazardScript(self);
        self.hazardCD = self.maxHazardCD;
    }
    countDown(self.hazardCD);
}

// Shots half the time, the beam and the dash a quarter each; the second repeat since the choice was last forced
// makes it change.
void chooseAttack(oDeraduPhase1& self) {
    const auto draw = [] { return choose<EnemyScript>({FRA_ATK_Laser, FRA_ATK_Shot, FRA_ATK_Dash, FRA_ATK_Shot}); };
    chooseAttackNotThriceRunning(self, draw);
}

// While the construct is off its target, the attack cooldown is held at 5 or more, so that no
// attack starts on the way. After 60 frames it is put on the target whether it got there or not,
// and move stays false until the next configuration sets it.
void glideHome(oDeraduPhase1& self) {
    constexpr int longest = 60;
    if (!self.move || (self.x == self.xTo && self.y == self.yTo)) return;
    atLeast(self.attackCD, 5);
    self.forceMovement = true;
    debugLog("moving " + toText(self.wallConfig));
    EnemyGotoPosition(self, self.xTo, self.yTo, {10, 1, 12.8});
    if (++self.moveFrames < longest && (self.x != self.xTo || self.y != self.yTo)) return;
    self.move = false;
    self.moveFrames = 0;
    self.floatY = self.yTo;
    self.x = self.xTo;
    self.y = self.yTo;
}

// Running out of health means a change of configuration below maxConfig, and death from there on.
// The change is started as an attack, with elapsedATKFrames at 0 so that enterConfiguration runs
// on its first frame. HP is set to 1 so that the next frame doesn't take the construct for beaten
// again; its new health comes with enterConfiguration.
void endConfiguration(oDeraduPhase1& self) {
    if (self.HP > 0 && self.state != ENEMY_STATE_DEAD) return;
    if (self.wallConfig < oDeraduPhase1::maxConfig) {
        self.ultimateIntangible = true;
        self.breakPercent = self.stunTime = 0;
        self.state = ENEMY_STATE_ATTACK;
        self.elapsedATKFrames = 0;
        self.move = false;
        self.attackCD = 0;
        becomeIntangible(self, 10);
        self.attackScript = FRA_ACT_WallTransform;
        self.HP = 1;
        return;
    }
    // In the last configuration it stays dead while boomTimer runs. FRA_KO_P1 sets the timer to 0,
    // and a later pass through here then destroys the construct.
    self.state = ENEMY_STATE_DEAD;
    if (self.boomTimer > 0) return bossBoomTimer(self);
    destroy(self);
}

void makeSlabs(oDeraduPhase1& self) {
    // step calls this on each unpaused frame, so the pair is made when neither slab stands and
    // left alone otherwise. The ceiling is the same slab turned over by a scaleY of -1.
    if (self.wallBR.alive() || self.wallTL.alive()) return;
    const auto slab = [&](Real y) -> oDeraduBattleFloor& {
        oDeraduBattleFloor& made = spawn<oDeraduBattleFloor>(self.arenaLeft - 192, y, self.depth + 10);
        setEnemyArenaCoords(made.arena, self.arenaLeft, self.arenaRight, self.arenaMidX, self.arenaGroundY,
                            self.arenaTopY, self.arenaMidY);
        made.distTravel = 0;
        return made;
    };
    self.wallTL = slab(self.arenaTopY - 96);
    self.wallTL->scaleY = -1;
    self.wallBR = slab(self.arenaGroundY);
}

void showSlabs(oDeraduPhase1& self, bool shown) {
    for (const Ref<oDeraduBattleFloor>& slab : {self.wallTL, self.wallBR}) {
        if (slab.alive()) slab->visible = shown;
    }
}

}  // namespace

oDeraduPhase1::oDeraduPhase1() { sprite = sDeraduWall_idle; }

void oDeraduPhase1::create() {
    class_enemy::create();
    type = ENEMY_TYPE_BOSS;
    layerAbovePlayer = false;
    depth = ogDepth;
    name = "VAVEZIROV EXCEED";
    description = "Perfected Construct";
    introPortraitSprite = sDeraduWall_idle;
    size = 1;
    // This health and the breakResist below hold until frame 0 of the first transformation, which
    // loads the 80 and 0.33 of configuration 0.
    setHealth(*this, 70);
    setArmor(*this, 50);
    maxStunTime = 120;
    hazardImmune = seesThruHazards = true;
    setGravity(*this, 0);
    shakeCoeff = 0.33;
    setWeight(*this, 0);
    aggroRange = 1024;
    attackDamage = walkSpeed = 0;
    SetEnemySprites(*this, {.resting = sDeraduWall_idle, .hit = sDeraduWall_hurt});
    attackSprite = restingSprite;
    moveScript = {};
    // It starts in the transformation, as though a configuration had just ended, so configuration
    // 0 is set up by the same code as the later ones.
    state = ENEMY_STATE_ATTACK;
    attackScript = FRA_ACT_WallTransform;
    setAttackCooldown(*this, 75);
    deadInst = {};
    lastAttack = {};
    phase = BOSS_PHASE_TWO;
    armKOSequence(*this, 240, false);
    boomScript = FRA_KO_P1;
    breakResist = 0.15;
    breakMaxExposeTime = 240;
    damageTaken = 1;
    deadOverride = true;
    bossArenaActive = false;
    xTo = x;
    yTo = y;
    forceMovement = ignoreCollision = true;
    ignoreAction = true;
    giveBossBar(*this);
    // Its own factory floor; the Seed gives it the box of its arena in its settings.
    setEnemyArenaCoords(*this, 7712, 8928, 8320, 4320, 3616, 3968);
}

// It waits, its slabs hidden, until its arena opens, and then widens it once.
void oDeraduPhase1::step() {
    if (gameIsPaused()) return;
    makeSlabs(*this);
    if (!bossArenaActive) showSlabs(*this, false);
    if (!deraduArenaGate(*this, arenaWidened)) return;
    showSlabs(*this, true);
    DeraduStep1(*this);
}

REGISTER_KIND(oDeraduPhase1);

// One frame of the fight. The drill zone and the hazard run whatever state the construct is in,
// and an attack is chosen only when it is free and one is due. endConfiguration comes last, so
// that health lost during the step is answered on the same frame; it is called for a dead
// construct too, because it runs the death timer.
void DeraduStep1(oDeraduPhase1& self) {
    if (gameIsPaused() || !any<oPlayer>() || enemyFreezeCheck(self)) return;
    keepNearBox(self);
    notePlayer(self);
    self.ignoreCollision = self.hazardImmune = true;
    answerHit(self);
    runIFrames(self);
    moveDrillZone(self);
    runHazard(self);
    if (self.state == ENEMY_STATE_ACTION) self.state = ENEMY_STATE_FREE;
    if (self.state != ENEMY_STATE_DEAD) {
        if (self.state == ENEMY_STATE_FREE && attackIsDue(self)) chooseAttack(self);
        EnemyStep(self);
        glideHome(self);
    }
    endConfiguration(self);
}

// The transformation as an attack script: frame 0 sets up the new configuration, frames 1 to 74
// hold Pyxa in the middle while the arena changes around her, and frame 75 hands it over to play.
void FRA_ACT_WallTransform(oDeraduPhase1& self) {
    const Real t = self.elapsedATKFrames;
    if (t == 0) enterConfiguration(self);
    if (t >= 1 && t < transformFrames) {
        holdPlayerInMiddle(self);
        shapeDrillZone(self);
    }
    retireRails(self, t);
    if (t < transformFrames) return;

    self.x = self.xTo;
    self.y = self.yTo;
    self.move = false;
    self.moveFrames = 0;
    oPlayer& pyxa = player();
    // Gives back what enterConfiguration and the hold took from Pyxa; without this she would stay
    // weightless and go on ignoring collisions.
    pyxa.forceIgnore = pyxa.ignoreCollision = false;
    pyxa.grav = pyxa.baseGrav;
    for (const Ref<oDeraduBattleFloor>& slab : {self.wallTL, self.wallBR}) {
        if (slab.alive()) settleSlab(*slab, *slab);
    }
    self.intangible = self.ultimateIntangible = false;
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
}

void FRA_KO_P1(oDeraduPhase1& self) {
    if (oPlayer* pyxa = first<oPlayer>()) {
        PlayerAttackReset(*pyxa);
        PlayerDashReset(*pyxa);
        pyxa->state = PLAYER_STATE_FREE;
    }
    OGN_ArenaTransition(self);
    self.boomTimer = 0;
}

}  // namespace qp
