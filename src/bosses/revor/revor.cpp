// What REVOR decides, and how it ends. Its moves are in the files beside this one.
#include "bosses/revor/revor.h"

#include "art/bosses/revor.h"
#include "bosses/kit.h"
#include "bosses/revor/ball.h"
#include "bosses/revor/bolt.h"
#include "bosses/revor/drone.h"

namespace qp {
namespace {

// Where REVOR hovers.
struct oRevorGoTo : Zone {
    oRevorGoTo() { deactiveOverride = true; }
};

// What is left of it.
struct oRevorPieces : enemy_dead {
    oRevorPieces() {
        sprite = sRevor_pieces;
        // Without collision, the pieces fall through the ground.
        trails = collides = false;
    }
};

void reactToParry(oRevor& self) {
    if (!std::exchange(self.parriedThisFrame, false)) return;
    clearEnemyHitboxes(self);
    self.state = ENEMY_STATE_FREE;
    self.sprite = sRevor_idle;
}

void holdCourse(oRevor& self) {
    constexpr ShaderColor blue{0, 0.25, 0.75, 1}, purple{0.8, 0.33, 1, 1};

    // Heading, size and speed are set again on each step, so no push from a hit builds up and
    // followMarker decides its place.
    self.facingDir = self.horzDir = -1;
    self.scaleX = -self.size;
    setWeight(self, 0);
    self.velX = self.velY = self.grav = self.addlX = self.addlY = 0;
    // The attack state is left out, because the wind needs REVOR intangible until it ends.
    if (self.state == ENEMY_STATE_FREE || self.state == ENEMY_STATE_HIT) self.intangible = false;

    self.marker = nearest<oRevorGoTo>(self.x, self.y);
    followMarker(self, 10, 30, self.inPinch() ? purple : blue);
}

void openFight(oRevor& self) {
    constexpr Real done = -99;
    if (self.introTime > 0) return countDown(self.introTime);
    // Starts the wind on the first step that finds introTime at 0. The exchange leaves -99, so
    // later steps do not start it again.
    if (std::exchange(self.introTime, done) == 0) startAttack(self, Revor_ATK_Wind);
}

void enterPinch(oRevor& self) {
    constexpr int nodes = 30;

    setArmor(self, 0.67 * self.baseArmor);
    self.stunTime = self.attackCD = self.elapsedATKFrames = 0;
    self.lastAttack = {};
    startAttack(self, Revor_ATK_Wind);
    // RevorStep returns right after this function, without EnemyStep. Calling the wind here gives
    // it its first frame at once, with the clock at 0 so that the field is cleared.
    Revor_ATK_Wind(self);

    for (int i = 0; i < nodes; ++i) {
        const Real velX = randomInt(-25, -5), velY = randomInt(-15, 15);
        spillNode(self.x, self.y, self.depth - 10, velX, velY).deactiveOverride = true;
    }
    showPinchScenery();
    // Without this, RevorStep would enter the phase again on the next step.
    self.phase = BOSS_PHASE_PINCH;
}

// Only a stun makes it flinch.
void shrugOffHits(oRevor& self) {
    constexpr Real notStunned = -5;
    if (self.stunTime > 0) return;
    // The value -5 marks a stun that has been dealt with. One that ran out at 0 makes the exchange
    // return 0, and the armor is restored. When it returns -5, the armor is left alone.
    if (std::exchange(self.stunTime, notStunned) != notStunned) self.superArmor = self.baseArmor;
    if (self.state == ENEMY_STATE_HIT) self.state = ENEMY_STATE_FREE;
}

// An attack that ran into another has left that one in the slot, and it comes next without a draw.
void chooseAttack(oRevor& self) {
    constexpr Real outOfReach = 160;
    const EnemyScript tase = Revor_ATK_Tase, smash = Revor_ATK_Smash, shot = Revor_ATK_Shot, bolt = Revor_ATK_Lightning;
    const bool far = gapToPlayer(self) > outOfReach, healthy = self.HP >= self.maxHP / 2;

    if (self.attackScript != self.lastAttack) {
        // Say Lightning handed over to Shot: the slot holds Shot while lastAttack is still
        // Lightning, so Shot comes once more. Recording it makes the two equal, and the next
        // choice can draw.
        self.lastAttack = self.attackScript;
    } else if (far) {
        // Tase is left out at this distance. Below half health, Lightning fills three of the five
        // places instead of two.
        pickAttack(self, {smash, shot, healthy ? shot : bolt, bolt, bolt});
    } else if (healthy) {
        pickAttack(self, {tase, tase, smash, bolt});
    } else {
        pickAttack(self, {tase, tase, smash, smash, bolt});
    }
}

// The free state counts the cooldown too, so between attacks it runs twice as fast.
void prepareNextAttack(oRevor& self) {
    // REVOR is not attacking here, so a drone that is still out is recalled and flies back by
    // itself. Bolts and hitboxes go at once.
    for (oRevorTaser& drone : each<oRevorTaser>()) drone.sendHome();
    destroyAll<oRevorLightning>();
    // This takes the hitboxes of other enemies as well.
    destroyAll<oEnemyHitbox>();
    clearEnemyHitboxes(self);

    --self.attackCD;
    if (self.HP > 0 && attackIsDue(self)) chooseAttack(self);
}

void streamNodes(const oRevor& self) {
    constexpr Real spacing = 32, drift = -6;
    // They start 192 px beyond the right edge, and the drift brings them in.
    const Real x = self.arenaRight + 192, y = self.arenaMidY + spacing * randomInt(0, 4);
    const auto release = [&](Real across, Real down) {
        auto& node = spawn<oNode>(x + across * spacing, y + down * spacing, self.depth - 10);
        node.addlX = drift;
        node.deactiveOverride = true;
    };

    // Places are in units of 32 px: 0, 32 and 64 in this row, and 16 and 48 in the second, which
    // fills the gaps.
    for (const Real across : {0, 1, 2}) release(across, 0);
    if (!self.nodesInTwoRows) return;
    for (const Real across : {0.5, 1.5}) release(across, 1);
}

void goDown(oRevor& self) {
    destroyAll<oRevorBall>();
    destroyAll<oRevorTaser>();
    // Repeated on each step of the dead state until the sequence reports its end.
    if (playKOSequence(self)) destroy(self);
}

void fallApart(const oRevor& self) {
    constexpr int pieces = 6;

    playSound(snBoost);
    createEffect(self.x, self.y, self.depth - 20, sBossBoom, {.scale = 5});
    for (int i = 0; i < pieces; ++i) {
        auto& piece = spawn<oRevorPieces>(self.x, self.y, self.depth);
        // Each piece shows its own frame, 0 to 5, so more pieces would need more frames in the
        // sprite.
        piece.animFrame = i;
        piece.velX = randomInt(-16, 16);
        piece.velY = randomInt(-16, -6);
    }
}

}  // namespace

oRevor::oRevor() { sprite = sRevor_idle; }

void oRevor::create() {
    VehicleBoss::create();
    name = "REVOR";
    description = "Highway Ordinance";
    hitSprite = sRevor_hit;

    setHealth(*this, 300);
    breakResist = 0.35;
    maxStunTime = 150;
    setAttackCooldown(*this, 150);
    introTime = 12;
    startAttack(*this, Revor_ATK_Wind);
}

void oRevor::step() {
    // wasFighting must be read first, because vehicleMustWait may switch bossArenaActive on. The
    // comparison then runs openingScript on the step of that change.
    const bool wasFighting = bossArenaActive, waits = vehicleMustWait(*this);
    if (bossArenaActive && !wasFighting) openingScript(*this);
    if (!waits) RevorStep(*this);
}

void oRevor::draw() {
    if (!bossArenaActive) return;
    scrollRoad(*this);
    class_enemy::draw();
}

void oRevor::onDestroy() {
    aftermathScript(*this);
    destroy(marker);
    fallApart(*this);
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->hasControl = true;
}

REGISTER_KIND(oRevor);
REGISTER_KIND(oRevorGoTo);

void RevorStep(oRevor& self) {
    if (!any<oPlayer>()) return;

    reactToParry(self);
    holdCourse(self);
    openFight(self);
    // A stun is allowed to run out first. The rest of the step is skipped, since enterPinch has
    // already run the wind's first frame.
    if (self.halfBeaten() && self.stunTime <= 0 && !self.inPinch()) return enterPinch(self);
    shrugOffHits(self);
    // Comes after shrugOffHits, which has by now turned a hit without a stun back into the free
    // state.
    if (self.state != ENEMY_STATE_ATTACK) prepareNextAttack(self);
    updateSolidity(self);

    if (self.state != ENEMY_STATE_DEAD) {
        EnemyStep(self);
        if (nodesAreDue(self)) streamNodes(self);
    }
    // Asked again because EnemyStep may have changed the state, so a death is acted on within the
    // same step.
    if (self.state == ENEMY_STATE_DEAD) goDown(self);
}

}  // namespace qp
