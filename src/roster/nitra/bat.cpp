#include "art/roster/nitra/bat.h"

#include "enemies/enemy.h"
#include "roster/habits.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

// Wraps itself in its wings and chases the player as a tornado, which cannot be parried.
void EATK_Batnado(class_enemy& self) {
    constexpr int spinFrame = 30, dizzyFrame = 150, endFrame = 180;
    constexpr Real aboveHer = 56;
    const Real t = self.elapsedATKFrames;

    facePlayer(self);
    if (t == 0) {
        self.attackSprite = sBat_hover;
        EnemyFreeze(self);
        playSound(snBaseAggro);
    } else if (t == spinFrame) {
        playSound(snWooshBreak2);
        armBlow(self, {.hitMask = sBat_tornadoHB, .deflectDamage = 0, .hazardBox = true});
    }

    if (t >= dizzyFrame) {
        self.attackSprite = sBat_hover;
        EnemyFreeze(self);
        clearEnemyHitboxes(self);
    } else if (t >= spinFrame) {
        self.attackSprite = sBat_tornado;
        EnemyGotoPosition(self, player().x, player().y - aboveHer, {25, 6, 2, 8});
    }
    if (t == endFrame) endAttack(self);
}

// It flaps up while its sensor touches the ground, and otherwise lets itself sink.
void keepHeight(class_enemy& self) {
    constexpr Real climbSpeed = 5;

    ScopedValue feeler(self.mask, sBat_sensor);
    if (CollisionCheck(self, self.x, self.y - climbSpeed)) {
        setGravity(self, 0);
        if (self.velY > -climbSpeed) --self.velY;
    } else {
        setGravity(self, 1);
        self.velY *= 0.75;
    }
}

}  // namespace

// An umbrella of a bat, which flutters at a fixed height over whatever is below it.
struct oEnemyBat : class_enemy {
    oEnemyBat() { sprite = sBat_idle; }

    void create() override {
        class_enemy::create();
        keepOwnDepth(*this);
        makeAirborne(*this);
        setHealth(*this, 17);
        setAttackCooldown(*this, 40);
        setHitLook(*this, sBat_hit);
        maxStunTime = 90;
        attackScript = EATK_Batnado;
    }

    void step() override {
        if (enemyMustWait(*this)) return;

        if (state == ENEMY_STATE_HIT) {
            setGravity(*this, 1);
        } else {
            keepHeight(*this);
        }
        class_enemy::step();
    }
};
REGISTER_KIND(oEnemyBat, {.shownAs = "Batsumaki", .district = Room::windH, .trainingEnemy = 2});

}  // namespace qp
