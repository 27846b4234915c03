// Soma's close work: the drill punch.
#include "art/fx/common.h"
#include "art/rivals/soma/soma.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "gimmicks/pickups/star_node.h"
#include "rivals/soma/soma.h"
#include "sound/gimmicks/machines.h"

namespace qp {
namespace {

constexpr ShaderColor trailTint{0, 0.85, 0.45, 1};

void dustBehind(const oSoma& self, Real distance = 0) {
    createEffect(self.x - distance * self.facingDir, self.box().bottom, self.depth + 1, sDust,
                 {.scaleX = -self.facingDir});
}

void leaveTrail(const oSoma& self) { leaveAfterimage(self, trailTint, 5); }

// --- The drill punch ---

constexpr Real aimFrame = 31, lungeFrame = 36, punchEnd = 111, secondWindUp = 15;

void armDrill(oSoma& self, bool marked) {
    oEnemyHitbox& hitbox = CreateEnemyHitbox(self, sSoma_drillPunchHB, 10, false, 0);
    if (marked) hitbox.hyperDamage = inRoom(Room::finalBattle);
    CreateEnemyParryZone(self, sSoma_drillPunchHB, false, 50);
}

bool punchesTwice(const oSoma& self) { return self.hardForm(); }

void windUp(oSoma& self, Real frame) {
    constexpr Real closeAhead = 128, easing = 0.75;
    if (facesPlayer(self) && abs(self.playerX - self.x) < closeAhead) self.velX *= easing;
    facePlayer(self);
    if (frame < aimFrame && self.animFrame >= 4) self.animFrame = 2;
    if (frame == aimFrame) self.animFrame = 4;
}

void lunge(oSoma& self) {
    constexpr Real speed = 32, harder = 1.25, nodeDelay = 15;
    self.velX = speed * self.facingDir * (punchesTwice(self) ? harder : 1);
    playSound(snSOMDrill);
    dustBehind(self);
    if (self.ammo <= 0) createStarNode(self, self.x, self.arenaGroundY, self.arenaGroundY, nodeDelay);
}

void drillOn(oSoma& self) {
    constexpr Real drag = 0.9, awayDrag = 0.85;
    self.velX *= drag;
    if (sign(self.velX) != sign(self.playerX - self.x)) self.velX *= awayDrag;
    leaveTrail(self);
    if (abs(self.velX) <= 1) self.velX = 0;
}

void bouncedOff(oSoma& self) {
    constexpr Real pushBack = 10, hop = 5;
    facePlayer(self);
    self.parriedThisFrame = false;
    clearEnemyHitboxes(self);
    self.attackCD = self.maxAttackCD;
    EnemyFreeze(self);
    self.addlX = -pushBack * self.facingDir;
    self.velY = -hop;
    self.onGround = false;
    self.grav = self.baseGrav;
    self.state = ENEMY_STATE_FREE;
}

void endPunch(oSoma& self) {
    clearEnemyHitboxes(self);
    self.velX = 0;
    self.attackCD = self.maxAttackCD;
    self.state = ENEMY_STATE_FREE;
    self.grav = self.baseGrav;
    if (!punchesTwice(self) || self.ammo <= 0) return;

    self.state = ENEMY_STATE_ATTACK;
    --self.ammo;
    self.elapsedATKFrames = secondWindUp;
    showAttackSprite(self, sSoma_drillPunch);
    armDrill(self, false);
}

}  // namespace

void SOM_ATK_DrillPunch(oSoma& self) {
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) {
        facePlayer(self);
        showAttackSprite(self, sSoma_drillPunch);
        armDrill(self, true);
        self.ammo = 1;
    }
    if (frame < lungeFrame) windUp(self, frame);
    if (frame == lungeFrame) lunge(self);
    if (frame > lungeFrame) drillOn(self);

    if (self.parriedThisFrame) {
        bouncedOff(self);
        return endPunch(self);
    }
    if (animation_end(self) || frame >= punchEnd) endPunch(self);
}

}  // namespace qp
