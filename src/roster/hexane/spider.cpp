#include "art/roster/hexane/spider.h"

#include "art/fx/common.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "roster/shots/fly_gun_shot.h"
#include "sound/roster/districts.h"
#include "sound/stage.h"

namespace qp {

// Falls upward, crawls along the ceiling or a web until it is over the player, and fires straight down.
struct oEnemySpider : class_enemy {
    oEnemySpider() { sprite = sSpider_idle; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemySpider, {.shownAs = "Spidrone MDL-KS", .district = Room::fireH, .trainingEnemy = 6});

// A strand for spiders to stop on, seen only while there are any. It runs along its own y, so turn it to lie level.
struct oEnemySpiderWeb : class_active {
    oEnemySpiderWeb() { sprite = sSpiderWeb; }

    void step() override {
        visible = any<oEnemySpider>();
        scaleX = 0.375 + randomRange(-0.05, 0.05);
    }
};
REGISTER_KIND(oEnemySpiderWeb);

namespace {

constexpr Real climbGravity = -1;

bool hangs(const class_enemy& self) {
    return touching<oEnemySpiderWeb>(self, self.x, self.y - 1) || CollisionCheck(self, self.x, self.y - 2);
}

void EMOV_Spider(class_enemy& self) {
    constexpr Real feeler = 32;
    const Real before = self.x;

    self.velX = 0;
    if (objectOnscreen(self) && hangs(self)) {
        hover(self);
        if (!CollisionCheck(self, self.x + feeler * sideOfPlayer(self), self.y)) {
            EnemyGotoPosition(self, self.playerX, self.y, {22, 2, 2});
        }
    }
    // It is never on the ground, so this is the role that shows.
    self.jumpingSprite = self.x == before ? sSpider_idle : sSpider_crawl;
}

void EATK_Spider(class_enemy& self) {
    constexpr int shotFrame = 27, recoverFrame = 57;
    const Real t = self.elapsedATKFrames;
    const Real muzzleY = self.box().bottom;

    if (t == 0) {
        playSound(snLandMineStart);
        showAttackSprite(self, sSpider_shoot);
        CreateDangerRect(self, self.x, muzzleY, 720, 40, 270, shotFrame);
    } else if (t == shotFrame) {
        fireFlyGunShot(self, self.x, muzzleY, 270).maxSpeed = 16;
        playSound(snAGNBallLaunch, {.gain = 0.5, .pitch = 1.5});
        createEffect(self.x, muzzleY, self.depth - 10, sSpeedRing, {.rotation = 90});
    }
    if (t >= shotFrame && t < recoverFrame) loopFrames(self, 4, 6);
    if (t >= recoverFrame && attackAnimationEnded(self)) endAttack(self);
}

// A stun is the end of it, as soon as it hits the floor.
void loseGrip(oEnemySpider& self) {
    setGravity(self, 1);
    if (CheckGrounded(self) && self.stunTime) EnemyState_Hit(self, self.maxHP, 0, 5);
}

void seekHold(oEnemySpider& self) {
    if (CollisionCheck(self, self.x, self.y - self.velY - 1)) return;

    if (touching<oEnemySpiderWeb>(self, self.x, self.y - self.velY - 4)) {
        self.velY = 0;
        setGravity(self, 0);
    } else if (self.state == ENEMY_STATE_FREE) {
        setGravity(self, climbGravity);
        self.attackCD = self.maxAttackCD;
    }
}

}  // namespace

void oEnemySpider::create() {
    class_enemy::create();
    setHealth(*this, 10);
    setWeight(*this, 0);
    setGravity(*this, climbGravity);
    setAttackCooldown(*this, 30);
    setHitLook(*this, sSpider_hit);
    breakResist = 2;
    attackScript = EATK_Spider;
    moveScript = EMOV_Spider;
}

void oEnemySpider::step() {
    if (enemyMustWait(*this)) return;

    notePlayer(*this);
    facingDir = 1;
    if (state == ENEMY_STATE_HIT || state == ENEMY_STATE_DEAD) {
        loseGrip(*this);
    } else {
        seekHold(*this);
    }
    class_enemy::step();
}

}  // namespace qp
