// The laser machines run on the plain enemy step, with lines of their own in front of it: they wait for no arena (their
// bars wait for one), have no KO sequence and go down as any enemy does.
#include "bosses/lasers/lasers.h"

#include "art/bosses/lasers.h"
#include "art/enemies/explosions.h"
#include "bosses/kit.h"
#include "bosses/shots/boss_laser.h"
#include "gimmicks/gimmick.h"
#include "sound/enemies.h"

namespace qp {
namespace {

// An upward drill jump that meets it from below is thrown back down. True if it was.
bool bounceDrillJump(const class_attackable& self) {
    constexpr Real reach = 32, slowdown = 0.67, stop = 10;
    oPlayer* pyxa = touching<oPlayer>(self, self.x, self.y + reach);
    if (!pyxa || !PlayerIsDrilling() || pyxa->drillDirY >= 0 || !pyxa->drillJump) return false;
    pyxa->drillDirY = -pyxa->drillDirY;
    pyxa->drillDirX *= 0.5;
    pyxa->drillJumpSpeed *= slowdown;
    playSound(snPunchHard2);
    atLeast(globals().hitstopFrames, stop);
    return true;
}

// The machine itself, of which the pods are parts.
oLaserBoss* machineOf() {
    for (oLaserBoss& boss : each<oLaserBoss>()) {
        if (boss.config == 0) return &boss;
    }
    return nullptr;
}

// Its bar fills a second after the arena opens.
void giveSlowBar(class_attackable& self) {
    constexpr Real fillDelay = 60;
    showMinibossBar(self);
    self.hpBar->initDelay = self.hpBar->maxInitDelay = fillDelay;
}

// --- The first machine ---

// From half health on, it fires every half second, and its pods every second.
void riseToLowHP(oLaserBoss& self) {
    constexpr Real cooldown = 30, podCooldown = 60;
    if (!self.lowHP()) return;
    self.maxAttackCD = cooldown;
    self.attackCD = min(self.attackCD, cooldown);
    for (oLaserBossPod& pod : each<oLaserBossPod>()) {
        pod.maxAttackCD = podCooldown;
        pod.attackCD = min(pod.attackCD, podCooldown);
    }
}

// While a pod remains, it never falls below 20: a blow down there chips at every pod instead.
void shieldedByPods(oLaserBoss& self) {
    constexpr Real floor = 20, chip = 6;
    if (!any<oLaserBossPod>()) return;
    if (self.hitThisFrame && self.HP <= floor) {
        for (oLaserBossPod& pod : each<oLaserBossPod>()) {
            pod.hitThisFrame = true;
            pod.HP -= chip;
        }
    }
    atLeast(self.HP, floor);
    if (self.state == ENEMY_STATE_DEAD) {
        self.state = ENEMY_STATE_FREE;
        self.intangible = false;
    }
}

// It goes up in blasts that strike every enemy about it, one on each frame that the killing blow holds the game.
void burst(oLaserBoss& self) {
    createExplosion(self, self.x, self.y, sExplosion,
                    {.size = 3, .damageEnemy = true, .eDamage = 50, .boomSound = Sound{}, .breakDamage = 1000});
}

void LaserBossStep(oLaserBoss& self) {
    bounceDrillJump(self);
    if (self.config == 0) riseToLowHP(self);
    self.damageTaken = 1;
    self.breakResist = 0.1;
    self.velX = self.velY = self.addlX = self.addlY = self.knockbackX = self.knockbackY = 0;
    self.x = self.startX;
    if (self.config == 0) {
        if (self.stunTime > 0) destroyAll<oBossLaser>();
        shieldedByPods(self);
        if (self.HP <= 0 || self.state == ENEMY_STATE_DEAD) burst(self);
    }
    EnemyStep(self);
}

// What the pod took since its last step, with its own health made whole again. None of it beyond its 55 in all.
void passOnDamage(oLaserBossPod& self) {
    constexpr Real share = 55;
    Real damage = self.maxHP - self.HP;
    self.HP = self.maxHP;
    if (self.totalDamageTaken + damage >= share) {
        damage = share - self.totalDamageTaken;
        self.intangible = true;
        self.HP = 0;
    }
    self.lastDamageTaken = damage;
    self.totalDamageTaken += damage;
    if (oLaserBoss* machine = machineOf()) machine->HP -= damage;
}

// --- The second machine ---

void circleWithOrbs(oLaserBoss2& self) {
    if (!self.lowHP()) return;
    if (!any<oLaserBossBall>()) {
        self.orbList.clear();
        for (int i = 0; i < self.maxOrbs; ++i)
            self.orbList.emplace_back(spawn<oLaserBossBall>(self.x, self.y, self.depth - 20));
    } else {
        for (std::size_t i = 0; i < self.orbList.size(); ++i) {
            oLaserBossBall* orb = self.orbList[i].get();
            if (!orb) continue;
            const Real angle = self.orbAng + 180 * static_cast<Real>(i);
            orb->x = self.x + alongX(orb->offset, angle);
            orb->y = self.y + alongY(orb->offset, angle);
        }
    }
    self.orbAng += self.spinRate;
}

// The drill and the rail strike it hardest.
Real damageFactor() { return PlayerIsDrilling() || PlayerIsGrinding() ? 2.5 : 1; }

// Thrown back down, she is spared for a moment, and paid for a blow landed on the way.
void answerDrillJump(const oLaserBoss2& self) {
    constexpr Real rez = 5;
    oPlayer& pyxa = player();
    pyxa.iFrames = true;
    atLeast(pyxa.recoveryFrames, 5);
    if (self.hitThisFrame) pyxa.rezPercent += rez;
}

// What both machines share: a boss that hangs where it is put, never turns, is always in its pinch and is never
// pushed, with its break meter always open.
struct MachineBuild {
    Real health, attackCooldown, breakResist;
};

void setUpMachine(class_enemy& self, const MachineBuild& build) {
    self.type = ENEMY_TYPE_BOSS;
    self.size = 1;
    setHealth(self, build.health);
    self.turnaroundTime = self.maxTurnTime = 999999999;
    self.maxStunTime = 60;
    setGravity(self, 0);
    self.shakeCoeff = 0.33;
    setWeight(self, 0);
    setArmor(self, 50);
    self.aggroRange = 1024;
    self.attackDamage = 0;
    self.walkSpeed = 0;
    self.moveScript = {};
    self.maxAttackCD = build.attackCooldown;
    self.attackCD = 0;
    self.phase = BOSS_PHASE_PINCH;
    self.breakResist = build.breakResist;
    self.breakForceExposed = true;
    self.ignoreCollision = self.deactiveOverride = true;
}

}  // namespace

oLaserBoss::oLaserBoss() { sprite = sLaserBoss; }

void oLaserBoss::create() {
    class_enemy::create();
    setUpMachine(*this, {.health = 180, .attackCooldown = 75, .breakResist = 0.25});
    SetEnemySprites(*this, {.resting = sLaserBoss, .hit = sLaserBoss_hurt, .ko = {sLaserBoss_hurt}});
    koSprite = sLaserBoss_hurt;
    attackSprite = sLaserBoss_attack;
    giveSlowBar(*this);
    attackScript = EATK_BigLaser;
    state = ENEMY_STATE_FREE;
    config = 0;
    startX = x;
    facingDir = -1;
}

// It steps on through hitstop and pause, where only the enemy step at its end stands still.
void oLaserBoss::step() { LaserBossStep(*this); }

REGISTER_KIND(oLaserBoss);

oLaserBossPod::oLaserBossPod() { sprite = sLaserBossPod; }

void oLaserBossPod::create() {
    oLaserBoss::create();
    config = 1;
    SetEnemySprites(*this, {.resting = sLaserBossPod, .hit = sLaserBossPod, .ko = {sLaserBossPod_KO}});
    attackSprite = sLaserBossPod_attack;
    setAttackCooldown(*this, 135);
    setHealth(*this, 55);
    destroy(hpBar);
    totalDamageTaken = lastDamageTaken = 0;
}

void oLaserBossPod::step() {
    // A blow that takes its last share is counted before it goes, so that what was left of the 55 still reaches the
    // machine.
    if (hitThisFrame) passOnDamage(*this);
    if (HP <= 0) {
        intangible = true;
        sprite = sLaserBossPod_KO;
        spawn<oLaserBossPodKO>(x, y, depth).angle = rotation;
        return destroy(*this);
    }
    LaserBossStep(*this);
}

REGISTER_KIND(oLaserBossPod);

oLaserBossPodKO::oLaserBossPodKO() { sprite = sLaserBossPod_KO; }

REGISTER_KIND(oLaserBossPodKO);

oLaserBoss2::oLaserBoss2() { sprite = sLaserBoss2; }

void oLaserBoss2::create() {
    class_enemy::create();
    setUpMachine(*this, {.health = 275, .attackCooldown = 60, .breakResist = 0.5});
    breakExposed = true;
    SetEnemySprites(*this, {.resting = sLaserBoss2, .hit = sLaserBoss2_hurt, .ko = {sLaserBoss2_KO}});
    attackSprite = sLaserBoss2_attack;
    giveSlowBar(*this);
    attackScript = EATK_BigLaser2;
    spinRate = 1;
    maxOrbs = 2;
    orbList.clear();
    orbAng = 0;
    fx = {};
    facingDir = 1;
}

void oLaserBoss2::step() {
    if (enemyMustWait(*this)) return;
    if (bounceDrillJump(*this)) answerDrillJump(*this);
    if (state != ENEMY_STATE_ATTACK) destroy(fx);
    circleWithOrbs(*this);
    damageTaken = damageFactor();
    if (stunTime > 0) destroyAll<oBossLaser>();
    facingDir = 1;
    EnemyStep(*this);
    facingDir = 1;
}

REGISTER_KIND(oLaserBoss2);

oLaserBossBall::oLaserBossBall() { sprite = sLaserBossBall; }

void oLaserBossBall::create() {
    class_hazard::create();
    intangible = counterable = true;
    attackDamage = damage = 1;
    size = 0.25;
    offset = 0;
}

void oLaserBossBall::step() {
    constexpr Real reachOut = 1.15, swell = 1.05, spin = 5;
    if (!any<oLaserBoss2>()) return destroy(*this);
    if (playIsHalted()) return;
    offset = offset <= 0 ? Real(1) : min(offset * reachOut, maxOffset);
    size = min(size * swell, maxSize);
    scaleX = scaleY = size;
    rotation += spin;
}

REGISTER_KIND(oLaserBossBall);

}  // namespace qp
