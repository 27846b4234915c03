// What DEDEZUZAR decides, how it comes in, changes lanes and ends. Its attacks are in attacks.cpp, the water that they
// bring in water.cpp.
#include "bosses/dedezuzar/dedezuzar.h"

#include "art/bosses/dedezuzar/dedezuzar.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "gimmicks/zones/dash_zone.h"
#include "player/player.h"
#include "player/states.h"
#include "sound/bosses/dedezuzar.h"

namespace qp {
namespace {

constexpr ShaderColor cyan{0, 1, 1, 1};
// Lies below zero because WaterStep takes a stunTime of exactly 0 as the end of a stun; resting at
// 0 would change lanes again and again.
constexpr Real notStunned = -5;

void trail(const oWaterBoss& self) { leaveAfterimage(self, cyan, 5); }

// Runs in each live step before EnemyStep, so no knockback, gravity or leftover speed moves it.
// The scripts below move it by writing x and y themselves.
void pin(oWaterBoss& self) {
    self.knockbackX = self.knockbackY = self.weight = self.attackDamage = 0;
    self.velX = self.velY = self.addlX = self.addlY = self.grav = 0;
}

void changeLanes(oWaterBoss& self) {
    startAttack(self, WTR_ACT_Move);
    // WTR_ACT_Move picks its goal lane only at frame 0, so the clock has to start there.
    self.elapsedATKFrames = 0;
}

void enterPinch(oWaterBoss& self) {
    // The stunTime of 0 is picked up by the next WaterStep as the end of a stun, so the pinch
    // opens with a change of lanes. Until then the state is ATTACK with an empty script, which
    // keeps chooseAttack out.
    self.stunTime = self.attackCD = self.elapsedATKFrames = 0;
    setArmor(self, 0.67 * self.baseArmor);
    self.state = ENEMY_STATE_ATTACK;
    // With no last attack to match, the next first draw stands whatever it is.
    self.attackScript = self.lastAttack = {};
    self.pinchScenery(self);
    self.maxStunTime = 90;
    self.maxAttackCD = 180;
    self.maxHazards = 3;
    self.phase = BOSS_PHASE_PINCH;
    for (oDashzone& zone : each<oDashzone>()) zone.textureVel = -7;
    playSound(snWTRAggro);
}

// Mostly walls, sometimes waterfalls; on a repeat, the slash if she is in its lane.
void chooseAttack(oWaterBoss& self) {
    const EnemyScript blocks = WTR_ATK_Blocks, geyser = WTR_ATK_Geyser, slash = WTR_ATK_Slash;
    EnemyScript pick = choose({blocks, blocks, geyser});
    // The slash is only in the redraw, so it can follow only a repeat. After walls, on her side
    // and with even draws: 2/3 of first draws repeat, then slash and geyser stand 2 to 1, which
    // gives the slash 4/9 and the geyser 5/9. Each list holds something other than the last
    // attack, so the loop can end.
    while (pick == self.lastAttack) {
        pick = self.sharesHerSide() ? choose({slash, slash, blocks, geyser}) : choose({blocks, blocks, geyser});
    }
    self.lastAttack = pick;
    ++self.numberHazards;
    startAttack(self, pick);
}

void streamNodes(const oWaterBoss& self) {
    constexpr Real spacing = 32, drift = -4, pinchDrift = -6, pastTheWall = 32;
    const Real y = self.arenaTopY + oWaterBoss::nodeRows[randomInt(0, oWaterBoss::nodeRows.size() - 1)];
    // One row of three, at 32, 64 and 96 beyond the right wall, so they enter one behind the
    // other.
    for (const Real across : {0, 1, 2}) {
        auto& node = spawn<oNode>(self.arenaRight + pastTheWall + across * spacing, y, self.depth - 10);
        node.addlX = self.inPinch() ? pinchDrift : drift;
        node.deactiveOverride = true;
    }
}

// Its walls wash away with it, the arrows of their dash zones too.
void goDown(oWaterBoss& self) {
    if (playKOSequence(self)) return destroy(self);
    destroyAll<oWaterBossBlock>();
    for (oDashzone& zone : each<oDashzone>()) {
        // A drift in addlX marks the zones that came with the walls; zones that stand still stay.
        if (zone.addlX != 0) destroy(zone);
    }
    for (oDashzoneRedirect& arrow : each<oDashzoneRedirect>()) {
        if (arrow.addlX != 0) destroy(arrow);
    }
}

}  // namespace

oWaterBoss::oWaterBoss() { sprite = sWaterBoss; }

void oWaterBoss::create() {
    VehicleBoss::create();
    name = "DEDEZUZAR";
    description = "False Water Spirit";
    SetEnemySprites(*this, {.resting = sWaterBoss, .hit = sWaterBoss_hit});

    setHealth(*this, 250);
    maxStunTime = 105;
    stunTime = notStunned;
    breakResist = 0.675;
    breakExposed = breakForceExposed = true;
    baseKnockback = attackDamage = 0;
    size = 1;
    setAttackCooldown(*this, 180);
    attackCD = 0;
    // Holds back the opening attack, which WaterStep starts once this has run out.
    restFrames = 60;
    lastAttack = {};
    maxNodeSpawnTimer = 120;
    nodeSpawnTimer = 120 * 2.15;
    visible = false;
    startAttack(*this, WTR_ACT_Intro);
    // Without a box yet, the lanes wait for the first open step. The lower offset is -2, so a boss
    // placed at y 500 gets its lower lane at 502.
    if (hasBox(*this)) {
        topY = arenaTopY + upperLaneBelowTop;
        botY = y - lowerLaneBelowPlaced;
    }
}

bool oWaterBoss::sharesHerSide() const {
    const oPlayer* pyxa = first<oPlayer>();
    // Exactly on the middle counts as above, for both of them. Without a player the answer is
    // false, which also rules out the slash.
    return pyxa && (pyxa->y > arenaMidY) == (y > arenaMidY);
}

void oWaterBoss::step() {
    if (vehicleMustWait(*this)) {
        if (!bossArenaActive && hpBar) hpBar->visible = false;
        return;
    }
    // Runs once, in the first step that needn't wait. The lanes are taken again here, from yStart,
    // since create may have had no box to take them from.
    if (!std::exchange(opened, true)) {
        for (const std::string_view layer : showsLayers) showLayer(layer);
        topY = arenaTopY + upperLaneBelowTop;
        botY = yStart - lowerLaneBelowPlaced;
    }
    WaterStep(*this);
}

// Behind a long hitstop the stream stands still, and runs again for its last frames.
void oWaterBoss::draw() {
    constexpr Real lastFrames = 4;
    // The speed is written again in every draw, so a stop needs no undoing: in a hitstop of 10 the
    // layer stands until 4 are left, then gets streamSpeed back. With no HP left it keeps running
    // through the hitstop.
    if (Layer* layer = streamLayer.empty() ? nullptr : findLayer(streamLayer)) {
        const Real still = globals().hitstopFrames;
        if (still > lastFrames && HP > 0) layer->speedX = 0;
        if (still <= lastFrames || HP <= 0) layer->speedX = streamSpeed;
    }
    class_enemy::draw();
}

void oWaterBoss::onDestroy() {
    destroyAll<oWaterBossLaser>();
    aftermathScript(*this);
    if (oPlayer* pyxa = first<oPlayer>()) {
        pyxa->committedDash = false;
        // A dash under way is cut off here; changing the state alone would leave her with the
        // gravity of the dash, so that is put back too.
        if (pyxa->state == PLAYER_STATE_DASH) {
            pyxa->state = PLAYER_STATE_FREE;
            pyxa->gravTimer = 0;
            pyxa->grav = pyxa->baseGrav;
        }
    }
}

REGISTER_KIND(oWaterBoss, {.shownAs = "DEDEZUZAR"});

// The order matters: death first, then pinning, the opening attack, the pinch, the end of a stun,
// the next choice, and only then EnemyStep.
void WaterStep(oWaterBoss& self) {
    if (self.state == ENEMY_STATE_DEAD) return goDown(self);

    self.facingDir = -1;
    self.scaleX = -self.size;
    restAfterParry(self);
    pin(self);
    if (self.stunTime > 0) self.stunTime = min(self.stunTime, self.maxStunTime);

    const bool attacking = self.state == ENEMY_STATE_ATTACK;
    // The opening attack is always walls and ignores the cooldown that the intro set. It doesn't
    // pass through chooseAttack, so it is not counted in numberHazards.
    if (!attacking && self.restFrames <= 0 && !self.firstAttack) {
        self.visible = true;
        self.attackCD = 0;
        startAttack(self, WTR_ATK_Blocks);
        self.firstAttack = true;
    }
    // A stun in progress runs out first. Exactly half health is not enough, and enterPinch skips
    // the rest of this step.
    if (self.HP < self.maxHP / 2 && self.stunTime <= 0) {
        if (!self.inPinch()) return enterPinch(self);
        self.phase = BOSS_PHASE_PINCH;
    }
    if (self.stunTime == 0) {
        // Moves off 0 at once, so that each stun ends only once.
        self.stunTime = notStunned;
        self.numberHazards = 0;
        self.superArmor = self.baseArmor;
        changeLanes(self);
    }
    if (self.state != ENEMY_STATE_ATTACK) clearEnemyHitboxes(self);
    if (self.HP > 0 && any<oPlayer>() && self.state != ENEMY_STATE_ATTACK && attackIsDue(self)) chooseAttack(self);
    if (self.state != ENEMY_STATE_ATTACK) {
        self.animSpeed = 1;
        clearEnemyHitboxes(self);
        // chooseAttack counts up to here: with a maximum of 3, the fourth attack makes it 4, and
        // the lanes change once that attack is over.
        if (self.numberHazards > self.maxHazards) {
            self.numberHazards = 0;
            changeLanes(self);
        }
    }

    EnemyStep(self);
    // EnemyStep may have ended it, and then no more nodes should come.
    if (!self.exists() || self.state == ENEMY_STATE_DEAD) return;
    if (nodesAreDue(self)) streamNodes(self);
}

void WTR_ACT_Intro(oWaterBoss& self) {
    constexpr Real fromBeyondTheWall = 160, arrivalFrame = 83, readyFrame = 93, snapWithin = 10;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        self.visible = self.intangible = true;
        self.showFlashing = false;
        self.x = self.arenaLeft - fromBeyondTheWall;
        self.sprite = sWaterBoss_dash;
        return;
    }
    if (self.x != self.xStart) {
        trail(self);
        // The clock is held below the arrival frame, so the distance decides how long the rush
        // takes. Each step covers a twentieth of what is left, 20 of 400, and would never quite
        // arrive without the snap.
        self.elapsedATKFrames = min(t, arrivalFrame - 1);
        self.x += (self.xStart - self.x) / 20;
        if (abs(self.xStart - self.x) < snapWithin) {
            self.x = self.xStart;
            playSound(snWTRAggro);
            self.elapsedATKFrames = arrivalFrame;
            self.sprite = sWaterBoss_move;
            self.animFrame = 3;
        }
        return;
    }
    if (t < readyFrame) {
        rewind(self);
        return;
    }
    self.animSpeed = 1;
    self.sprite = self.restingSprite;
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
    self.intangible = false;
    self.showFlashing = true;
    self.attackScript = WTR_ATK_Blocks;
    if (self.pinchFromTheStart) self.phase = BOSS_PHASE_PINCH;
}

void WTR_ACT_Move(oWaterBoss& self) {
    constexpr Real dashFrame = 10, travelFrom = 11, arrivalFrame = 60, doneFrame = 70, snapWithin = 17;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        playSound(snWTRMoveStart);
        self.sprite = sWaterBoss_move;
        self.animFrame = 0;
        // The goal is the lane farther from it; at equal distance, the upper one.
        self.laneTo = abs(self.y - self.topY) < abs(self.y - self.botY) ? self.botY : self.topY;
        self.damageTaken = 0;
        self.showFlashing = false;
        self.intangible = true;
    }
    if (t == dashFrame) self.sprite = sWaterBoss_dash;
    if (t >= travelFrom && t < arrivalFrame) {
        trail(self);
        self.velX = self.velY = 0;
        if (self.y != self.laneTo) {
            self.elapsedATKFrames = min(t, arrivalFrame - 2);
            // Covers a fifth of the rest per step while the clock is held at 58 at most. Over 360
            // pixels, the fourteenth step leaves about 15.8, which is under 17, and it snaps into
            // the lane.
            self.y += (self.laneTo - self.y) / 5;
            if (abs(self.laneTo - self.y) >= snapWithin) return;
            self.y = self.laneTo;
        }
        playSound(snWTRMoveEnd);
        self.elapsedATKFrames = arrivalFrame;
    }
    // The field is read from here on, since t still holds the frame from before the arrival.
    if (self.elapsedATKFrames == arrivalFrame) {
        self.sprite = sWaterBoss_move;
        self.animFrame = 3;
    }
    if (self.elapsedATKFrames > arrivalFrame && self.elapsedATKFrames < doneFrame) rewind(self);
    if (self.elapsedATKFrames < doneFrame) return;
    self.animFrame = 0;
    self.animSpeed = 1;
    self.sprite = self.restingSprite;
    self.state = ENEMY_STATE_FREE;
    // Half the usual wait, 90 frames of 180, since the move itself was a pause.
    self.attackCD = self.maxAttackCD / 2;
    self.damageTaken = 1;
    self.intangible = false;
    self.showFlashing = true;
}

}  // namespace qp
