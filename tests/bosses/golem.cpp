// The controller decides and reacts; the moves below it only run. A real boss keeps its moves in files of their own.
#include "bosses/golem.h"

#include "art/bosses/vavezirov.h"
#include "bosses/kit.h"
#include "bosses/shots/shockwave.h"
#include "dialogue/cutins/cutin.h"
#include "sound/bosses/vavezirov.h"
#include "sound/combat.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// --- Reactions ---

// A parried attack ends at once, and leaves a star on the floor in front of it.
void reactToParry(oGolem& self) {
    constexpr Real starAhead = 96, recoil = 8;
    if (!std::exchange(self.parriedThisFrame, false) || self.state != ENEMY_STATE_ATTACK) return;
    createStarNode(self, withinArena(self, self.x + self.facingDir * starAhead), self.y, self.arenaGroundY);
    GolemReset(self);
    self.addlX = -self.facingDir * recoil;
}

// The enemy step shows the stun; its end is the boss's to handle.
void reactToStun(oGolem& self) {
    if (self.stunTime <= 0 || self.stunTime > 1) return;
    self.superArmor = self.baseArmor;
    GolemReset(self);
}

// At half health it roars, and from then on quakes too, and attacks twice as often.
void switchPhase(oGolem& self) {
    if (self.enraged() || self.HP > self.maxHP / 2) return;
    GolemReset(self);
    self.phase = BOSS_PHASE_TWO;
    setArmor(self, 40);
    setAttackCooldown(self, self.maxAttackCD / 2);
    startAction(self, Golem_ACT_Enter);
}

// --- Choosing ---

void chooseAttack(oGolem& self) {
    constexpr Real close = 256, repeatChance = 0.1;
    if (self.enraged()) {
        pickAttack(self, {Golem_ATK_Stamp, Golem_ATK_Throw, Golem_ATK_Quake, Golem_ATK_Quake}, repeatChance);
    } else if (self.playerDist <= close) {
        pickAttack(self, {Golem_ATK_Stamp, Golem_ATK_Stamp, Golem_ATK_Throw}, repeatChance);
    } else {
        pickAttack(self, {Golem_ATK_Throw, Golem_ATK_Throw, Golem_ATK_Stamp}, repeatChance);
    }
    self.state = ENEMY_STATE_ATTACK;
}

// --- The KO ---

void goDown(oGolem& self) {
    self.state = ENEMY_STATE_DEAD;
    self.sprite = self.hitSprite;
    if (playKOSequence(self)) return destroy(self);
    EnemyStep(self);
}

}  // namespace

oGolem::oGolem() { sprite = sVavezirov_idle; }

void oGolem::create() {
    class_enemy::create();
    BossInit(*this);  // resets both records, so all else comes after it
    name = "GOLEM";
    description = "Load-Bearing";
    introPortraitSprite = ptVavezirovIntro;
    SetEnemySprites(*this, {.resting = sVavezirov_idle, .hit = sVavezirov_hurt, .ko = {sVavezirov_KO}});
    setHealth(*this, 120);
    setArmor(*this, 30);
    armKOSequence(*this, 240, true);
    setAttackCooldown(*this, 90);
    moveScript = {};
    startAction(*this, Golem_ACT_Enter);
}

// The title card holds it as it holds her.
void oGolem::step() {
    if (enemyMustWait(*this) || !arenaHasOpened(*this) || any<class_cutin>()) return;
    notePlayer(*this);
    reactToParry(*this);
    reactToStun(*this);
    runIFrames(*this);
    switchPhase(*this);

    if (state == ENEMY_STATE_FREE && attackIsDue(*this)) chooseAttack(*this);
    if (HP <= 0) return goDown(*this);
    EnemyStep(*this);
}

REGISTER_KIND(oGolem);

void GolemReset(oGolem& self) {
    endAttack(self);
    endAction(self);
    self.actionScript = {};  // else the enemy step starts it again as its cooldown runs out
    clearEnemyHitboxes(self);
    self.intangible = false;
    showAttackSprite(self, self.restingSprite);
    showActionSprite(self, self.restingSprite);
}

// --- Moves: timelines against their own clock, with their marks named ---

void Golem_ACT_Enter(oGolem& self) {
    constexpr int roarFrame = 20, endFrame = 80;
    const Real t = self.actionFrames;

    self.intangible = true;
    if (t == 0) showActionSprite(self, sVavezirov_idle);
    if (t == roarFrame) {
        showActionSprite(self, sVavezirov_roar);
        playSound(snLDMShotPrep);
        screenShake(12, 15, 0);
    }
    if (t >= roarFrame) loopLastTwoFrames(self);
    if (t >= endFrame) GolemReset(self);
}

void Golem_ATK_Stamp(oGolem& self) {
    constexpr int blowFrame = 50;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        facePlayer(self);
        showAttackSprite(self, sVavezirov_punch);
        armBlow(self, {.hitMask = sVavezirov_punchHB,
                       .knockback = 20,
                       .deflectDamage = 20,
                       .parryMask = sVavezirov_punchParry,
                       .parryArmor = 50,
                       .parrySparkX = 220});
    }
    if (t == blowFrame) playSound(snAEGPunch);
    if (attackAnimationEnded(self)) GolemReset(self);
}

void Golem_ATK_Throw(oGolem& self) {
    constexpr int fireFrame = 30;
    constexpr Real speed = 6, size = 1.5;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        facePlayer(self);
        CreateEnemyParryZone(self, sVavezirov_shotParry, false, 40);
        showAttackSprite(self, sVavezirov_roar);
        playSound(snLDMShotPrep);
    }
    if (t == fireFrame) {
        playSound(snAEGShot);
        ShootBullet_NoCollide(self, self.x, self.y, sVavezirovShot,
                              directionBetween(self.x, self.y, self.playerX, self.playerY), speed, size);
    }
    if (attackAnimationEnded(self)) GolemReset(self);
}

void Golem_ATK_Quake(oGolem& self) {
    constexpr int hopFrame = 20, endFrame = 90;
    constexpr Real hop = -14;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sVavezirov_jump);
        self.ammo = 1;  // landings to come
    }
    if (t == hopFrame) self.velY = hop;
    if (t > hopFrame && self.onGround && self.ammo > 0) {
        --self.ammo;
        playSound(snLDMImpact);
        screenShake(15, 30, 90);
        for (const int side : {-1, 1}) sendShockwave(self, self.x + 8 * side, self.box().bottom, side);
    }
    if (t >= endFrame) GolemReset(self);
}

}  // namespace qp
