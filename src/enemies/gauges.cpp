/*
 * Reports an enemy's condition through damage numbers, its health bar and a status icon.
 * EnemyHPBar copies health, break gauge and phase from the enemy into its bar, so it has to be
 * called again for the bar to follow. The icon instead watches its enemy from its own step.
 * Showing a damage number also brings the health bar into view.
 */
#include "enemies/gauges.h"

#include "art/enemies/warnings.h"
#include "art/ui/digits.h"
#include "dialogue/cutscene.h"
#include "dialogue/text.h"
#include "enemies/enemy.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

struct NumberLook {
    Font font;
    Real size, velY, slowing, life;
    int depth;
};

// By CritLevel. A good hit's number stands still, to be read.
constexpr std::array<NumberLook, 5> numberLooks{{
    {HUDFontGold, 0.5, -25, 0.67, 30 * 1.15, 109},
    {HUDFontBlue, 0.6, -15, 0.67, 30, 110},
    {HUDFontGreen, 0.85, 0, 0.75, 30 * 1.15, 109},
    {HUDFontBright, 0.9, 0, 0.75, 30 * 1.25, 108},
    {HUDFontPurple, 1.1, 0, 0.67, 30 * 1.5, 107},
}};

// One gauge serves two readings: break damage gathered so far, or stun time left once it is
// stunned. A breakPercent of 40 shows 40, and 30 frames left of a 120 frame stun show 25.
void feedBreakGauge(oHPBar& bar, const class_attackable& owner) {
    bar.armorBreak = owner.stunTime > 0;
    // A maximum of 0 reads as full, which avoids dividing by it.
    const Real stunLeft = owner.maxStunTime == 0 ? 100 : 100 * owner.stunTime / owner.maxStunTime;
    bar.armorPercent = clamp(bar.armorBreak ? stunLeft : owner.breakPercent, 0, 100);

    if (bar.bossBar) {
        bar.armorExposed = owner.breakExposed;
        bar.armorExposedAlert = owner.breakExposeTime > 0;
    } else if (owner.breakExposed || bar.armorBreak) {
        bar.armorVisTime = 0.75 * bar.maxVisTime;
    }
}

// A boss's bar fills as the fight begins. Gives the health to show.
Real fillIn(oHPBar& bar, Real health) {
    const bool audible = !globals().hideAllHUD;
    if (bar.initTime > 0) {
        if (bar.initTime < bar.maxInitTime) bar.invisOverride = false;
        if (audible && !bar.initDelay && bar.initTime % 4 == 0) playSound(snBossBarBlip);
        // The share shown grows from nothing to the full health as initTime runs down to 0. The
        // gray part is set along with it, so it does not trail behind the fill.
        return bar.grayCur = health * (1 - bar.initTime / bar.maxInitTime);
    }
    if (bar.initTime == 0 && health == 100) {
        if (audible) playSound(snBossBarBlip2);
        // Leaves fillDone in initTime to mark the fill as finished, even if the HUD is hidden and
        // the blip was not played.
        bar.initTime = bar.fillDone;
    }
    return health;
}

// Being impossible to hurt outranks health. Otherwise 67 is still Healthy, 66 and 33 are Hurt, and
// less is Critical.
oHPBar::Level levelOf(const class_attackable& owner, Real percent) {
    if (owner.damageTaken <= 0 || isIntangible(owner) || owner.state == ENEMY_STATE_INVINCIBLE) {
        return oHPBar::Invulnerable;
    }
    return percent >= 67 ? oHPBar::Healthy : percent >= 33 ? oHPBar::Hurt : oHPBar::Critical;
}

// Floats over an enemy that is frozen, stunned or starting an attack.
struct oEnemyStatusIcon : Instance {
    Ref<class_attackable> enemy;

    void step() override {
        // The icon outlives its enemy by a step at most, and must leave here before the enemy is
        // read below.
        if (!enemy) return destroy(*this);
        x = enemy->x;
        y = enemy->box().top - 16;
        visible = enemy->freezeStun || enemy->stunTime || isStartingAttack(*enemy);
        // Ice wins over a stun, and a stun over a starting attack.
        sprite = enemy->freezeStun ? sIconFrozen : enemy->stunTime ? sIconStunned : sIconAttack;
    }
};

}  // namespace

bool damageNumbersAreOn() { return globals().damageText || game().damageText || game().debugMode; }

oText& showDamageNumber(class_attackable& self, Real damage, Real x, Real y, int depth) {
    revealHPBar(self);
    auto& number = spawn<oText>(x, y, depth);
    // Damage of 0.25 reads 25. Damage of exactly 90 reads 9001 instead of 9000.
    number.txt = damage == 90 ? "9001" : std::to_string(toInt(round(damage * 100)));
    return number;
}

// Where it gives null, the health bar is not revealed either.
Instance* damageTextEnemy(class_attackable& self, Real damage, CritLevel level) {
    if (damage == 0 || self.maxHP <= 0 || !damageNumbersAreOn()) return nullptr;

    // The level is used as an index, so a new CritLevel needs a row in numberLooks at the same
    // place.
    const NumberLook& look = numberLooks[level];
    oText& number = showDamageNumber(self, damage, self.x, self.box().top, look.depth);
    number.font = look.font;
    number.size = look.size;
    number.velY = look.velY;
    number.decelRate = look.slowing;
    number.maxDuration = number.duration = look.life;
    return &number;
}

void EnemyHPBar(class_attackable& self) {
    if (!self.hpBar) return;
    oHPBar& bar = *self.hpBar;
    if (cutsceneIsActive()) {
        bar.visTime = 0;
        return;
    }

    Real health = min(100 * ratio(self.HP, self.maxHP), 100);
    // Tested on the real health, before fillIn lowers it for show. Once the enemy is beaten, the
    // gauge keeps its last reading.
    if (health > 0) feedBreakGauge(bar, self);

    if (bar.bossBar) {
        health = fillIn(bar, health);
    } else if (room() == Room::training_room) {
        bar.x = self.x;
        bar.y = self.box().bottom + 8;
    } else {
        // Outside the training room only bosses keep a bar. It is gone after this, so nothing
        // below may touch it.
        return destroy(bar);
    }

    bar.percent = max(health, 0);
    bar.level = levelOf(self, bar.percent);
    if (bar.bossBar || self.state == ENEMY_STATE_HIT) revealHPBar(self);
    if (bar.bossBar) bar.bossPhase = bar.percent <= 1 || self.HP <= 0 ? BOSS_PHASE_KO_ICON : self.phase;
}

void revealHPBar(class_attackable& self) {
    if (self.hpBar) self.hpBar->visTime = self.hpBar->maxVisTime;
}

Instance* CreateEnemyStatusIcon(class_attackable& self) {
    if (self.ignoreStatusIcon) return nullptr;
    auto& icon = spawn<oEnemyStatusIcon>(self.x, self.y, self.depth - 10);
    icon.enemy = self;
    return &icon;
}

// True on frames 0 to 9 of an attack, and only for enemies with an attackScript.
bool isStartingAttack(const class_attackable& self) {
    constexpr Real warningFrames = 10;
    return self.state == ENEMY_STATE_ATTACK && self.attackScript && self.elapsedATKFrames < warningFrames;
}

}  // namespace qp
