/*
 * Sets off bursts that can hurt the player, enemies or both. setOff spawns one and copies the
 * Blast into it, and step then scales it, decides its harm, sounds it once and strikes what it
 * touches until the animation ends. The two kinds differ in whom they reach, how they fill
 * breakPercent and whether they knock back. Both then take off health and let settle choose
 * between breaking and beating the target.
 */
#include "enemies/attacks/explosion.h"

#include "art/enemies/impacts.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

// Harm is switched on first and taken away after, every step, so the later rule wins. From
// inactiveFrame on, the burst no longer hurts the player, though it still plays and still strikes
// enemies. An inactiveFrame of 0 means that it hurts to the end.
void updateHarm(Explosion& self) {
    constexpr int miniBoomSmokeFrame = 3;
    if (self.damagePlayer) self.attackDamage = self.damage = 1;
    if (self.sprite == sMiniBoom) self.inactiveFrame = miniBoomSmokeFrame;
    if (self.inactiveFrame > 0 && self.shownFrame() >= self.inactiveFrame) self.attackDamage = self.damage = 0;
}

Real damageTo(const class_attackable& target, const Explosion& blast) {
    return target.state == ENEMY_STATE_INVINCIBLE ? 0 : blast.eDamage;
}

void scorch(class_attackable& target, const Explosion& blast) {
    target.flashTime = 20;
    // damageTaken is a multiplier: a blast of 10 takes 5 from a target at 0.5, and nothing from a
    // hazard, which has 0.
    target.HP -= damageTo(target, blast) * target.damageTaken;
}

// The hit state deals the blast's damage a second time: that is the reward for breaking something with it.
void blowOpen(class_attackable& target, const Explosion& blast, Real KBX, Real KBY) {
    const Real damage = damageTo(target, blast);
    playSound(snPunchBreak);
    target.state = ENEMY_STATE_HIT;
    target.superArmor = 0;
    target.stunTime = target.maxStunTime;
    // scorch has already used the target's own multiplier, so this counts only from the second
    // helping on.
    target.damageTaken = 1;
    target.attackCD = target.maxAttackCD;
    if (!target.ignoreBreakFX) {
        showStunBurst(target);
        createEffect(target.x, target.y, target.depth - 10, sBreakBurst,
                     {.scale = max(1, target.sizeLevel), .rotation = directionBetween(blast, target)});
    }
    EnemyState_Hit(target, damage, KBX, KBY);
}

// Breaks it, or beats it, or neither. A boss is left to its own KO.
void settle(class_attackable& target, const Explosion& blast, Real force) {
    // The push goes to either side but vertically one way only. A force of 10 gives -10 to 10
    // across and 0 to 10 in KBY, and a force of 0 gives no push.
    const Real KBX = randomInt(-force, force), KBY = randomInt(0, force);
    // Breaking is tested first, so a target that is both broken and out of health goes through the
    // hit state, not straight to its KO.
    if (target.breakPercent >= 100) {
        blowOpen(target, blast, KBX, KBY);
    } else if (target.HP <= 0 && !target.deadOverride) {
        EnemyState_Dead(target, KBX, KBY);
    }
}

template <class Kind>
Kind& setOff(const Instance& self, Real x, Real y, Sprite sprite, const Blast& blast) {
    auto& boom = spawn<Kind>(x, y, self.depth);
    // Until this is set, step keeps the burst hidden and frozen.
    boom.projInit = true;
    // restingSprite is needed too, since step copies it back into sprite each time.
    boom.sprite = boom.restingSprite = sprite;
    boom.mask = boom.maskSprite = blast.mask;
    boom.rotation = blast.angle;
    boom.size = blast.size;
    boom.xscale = blast.xscale;
    boom.yscale = blast.yscale;
    boom.scaleX = blast.xscale * blast.size;
    boom.scaleY = blast.yscale * blast.size;
    boom.facingDir = sign(blast.xscale);
    boom.boomSound = blast.boomSound.value_or(snBoom);

    boom.counterable = boom.damagePlayer = blast.damagePlayer;
    boom.attackDamage = boom.damage = blast.damagePlayer ? 1 : 0;
    boom.damageEnemy = blast.damageEnemy;
    boom.eDamage = blast.eDamage;
    boom.breakDamage = blast.breakDamage;
    return boom;
}

}  // namespace

Explosion::Explosion() { sprite = sExplosion; }

void Explosion::create() {
    class_hazard::create();
    // Drops the default that EnemyInitialize took from the sprite, so step replaces the mask only
    // if the blast brings one.
    maskSprite = {};
    state = ENEMY_STATE_INTANGIBLE;
    intangible = true;
    attackDamage = damage = 0;
    attackKB = 20;
    screenShake(5, 5);
}

void Explosion::step() {
    sprite = restingSprite;
    if (maskSprite) mask = maskSprite;
    state = ENEMY_STATE_INTANGIBLE;
    // A pause hides the burst, while hitstop below leaves it in view and only holds off its work.
    if (gameIsPaused() || !projInit) {
        animSpeed = 0;
        visible = false;
        return;
    }
    if (inHitstop()) return;

    visible = true;
    animSpeed = imgSpeed;
    scaleX = size * xscale;
    scaleY = size * yscale;
    updateHarm(*this);
    // The exchange sets the flag and gives its old value, so the sound starts on the first active
    // step alone.
    if (!std::exchange(soundPlayed, true)) restartSound(boomSound);

    if (damageEnemy) {
        for (class_attackable* target : allTouching<class_attackable>(*this)) {
            // The order matters: a target that cannot be reached yet is not noted, and can still
            // be struck later in the same burst. One that has been noted is not struck again.
            if (reaches(*target) && noteOnce(enemiesHit, *target)) strike(*target);
        }
    }
    if (animation_end(*this)) destroy(*this);
}

bool Explosion::reaches(const class_attackable& target) const { return target.exists() && !isIntangible(target); }

void oExplosion::strike(class_attackable& target) {
    // breakResist multiplies too, so a higher value breaks sooner. From 70, a breakDamage of 40
    // gives 110 at resist 1 and breaks it, but 90 at 0.5, which does not.
    target.breakPercent += breakDamage * target.breakResist;
    target.breakExposeTime = target.breakMaxExposeTime;
    scorch(target, *this);
    settle(target, *this, attackKB * target.weight);
}

// Unlike oExplosion, it passes over targets that are already beaten.
bool oExplosionSpecial::reaches(const class_attackable& target) const {
    return Explosion::reaches(target) && target.HP > 0 && target.state != ENEMY_STATE_DEAD;
}

void oExplosionSpecial::strike(class_attackable& target) {
    // A stunned target gains nothing toward its next break, but still loses health. The force of 0
    // means that it is not pushed.
    if (target.stunTime <= 0) target.breakPercent += breakDamage * target.breakResist;
    scorch(target, *this);
    settle(target, *this, 0);
}

oExplosion& createExplosion(const Instance& self, Real x, Real y, Sprite sprite, const Blast& blast) {
    return setOff<oExplosion>(self, x, y, sprite, blast);
}

oExplosionSpecial& createExplosionSpecial(const Instance& self, Real x, Real y, Sprite sprite, const Blast& blast) {
    return setOff<oExplosionSpecial>(self, x, y, sprite, blast);
}

// A harmless burst, two tiles tall.
struct oExplosionBlock : class_hazard, class_Ehazard {
    Real time = 20;

    oExplosionBlock() { sprite = sExplosion; }

    void create() override {
        class_hazard::create();
        state = ENEMY_STATE_INTANGIBLE;
        attackDamage = attackKB = 0;
        // Fits the height to 64 and gives both axes the same scale: at scale 1, a sprite 128 tall
        // ends at 0.5.
        scaleY = scaleX *= ratio(64, drawnHeight(*this));
        screenShake(15, 20);
    }

    void step() override {
        // The count stands still in hitstop, because the decrement is reached only outside it.
        if (!inHitstop() && --time <= 0) destroy(*this);
    }

    void draw() override { outlineSprite(*this); }
};
REGISTER_KIND(oExplosionBlock);

}  // namespace qp
