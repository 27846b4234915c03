/*
 * Keeps a block whole until something strong enough strikes it, then blows it up. Each step first
 * opens or closes it to damage by what she is doing, then turns spent armour, a full breakPercent
 * or a touching Explosion into HP 0. Short of that it refills HP and armour and clears
 * breakPercent, so damage never adds up from one step to the next.
 */
#include "gimmicks/blocks/strong_block.h"

#include "art/gimmicks/blocks.h"
#include "combat/moves.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/container.h"

namespace qp {
namespace {

bool playerIsStrongEnough() {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa &&
           (pyxa->hyperForm() || (pyxa->state == PLAYER_STATE_ATTACK && pyxa->attackScript == UATK_ResonanceBreaker));
}

void setExposed(oStrongBlock& self, bool exposed) {
    self.intangible = !exposed;
    self.damageTaken = exposed ? 0.25 : 0;
    self.breakResist = exposed ? 100 : 0;
    if (!exposed) self.breakPercent = 0;
}

void explode(oStrongBlock& self) {
    self.solid = false;
    createExplosion(self, self.x, self.box().bottom + 8, sExplosion,
                    {.size = 2, .damageEnemy = true, .eDamage = 0, .breakDamage = 200})
        .attackKB = 0;
    destroy(self);
}

}  // namespace

oStrongBlock::oStrongBlock() { sprite = sStrongBlock; }

void oStrongBlock::create() {
    class_attackable::create();
    makeContainer(*this, 1000);
    superArmor = 1000;
    maxStunTime = damageTaken = 0;
    boomTimer = 2;
    breakExposed = breakForceExposed = true;
    ignoreStatusIcon = ignoreBreakFX = hazardImmune = deactiveOverride = intangible = true;
    solid = true;
}

void oStrongBlock::step() {
    if (playIsHalted()) return;
    // Comes before the test below: on a closed block it clears breakPercent, so break damage dealt
    // without the needed strength cannot count.
    setExposed(*this, playerIsStrongEnough());
    if (superArmor <= 0 || breakPercent >= 100 || touching<Explosion>(*this)) HP = 0;

    if (HP > 0) {
        HP = maxHP;
        superArmor = 20;
        breakPercent = 0;
        return;
    }
    intangible = true;
    // boomTimer starts at 2, so the blast comes on the third step with HP at 0, and draw shows
    // orange while the timer is even.
    if (boomTimer <= 0) return explode(*this);
    --boomTimer;
}

void oStrongBlock::draw() {
    constexpr ShaderColor orange{1, 0.25, 0, 1};
    if (HP <= 0 && boomTimer % 2 == 0) return shadeOverlay(*this, orange, 1);
    drawSelf(*this);
}

REGISTER_KIND(oStrongBlock);

}  // namespace qp
