/*
 * Keeps two kinds of glass block that stand solid until something breaks them. The newer one is an
 * enemy: its step refills it while it is not stunned, decides whether the latest hit broke it, and
 * only then runs the common enemy step. Its cleanUp reports an objective once no other block in an
 * objective zone stands. The older one just waits for destroySelf and bursts into shards.
 */
#include "gimmicks/bumpers/deflector.h"

#include "art/enemies/impacts.h"
#include "art/gimmicks/bumpers.h"
#include "combat/perks/sun_orb.h"
#include "core/effects/debris.h"
#include "enemies/enemy.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/looks.h"
#include "sound/stage.h"
#include "stage/zones/zones.h"

namespace qp {
namespace {

template <class Block>
void drawShaken(Block& self) {
    if (!self.init || !objectOnscreen(self)) return;
    const Rattle rattle(self, self.shakeFrames, self.shakeX, self.shakeY);
    drawSelf(self);
}

// Looks for a drill zone on the first call only, as the exchange leaves the flag set. The value
// for oSolarSting lasts only as long as the contact.
void chooseToughness(oDeflector& self) {
    // Buried, it has to stand up to the drill, which strikes every few frames.
    if (!std::exchange(self.drillZoneCheck, true) && touching<oDrillZone>(self)) self.baseResist = 1;
    self.breakResist = touching<oSolarSting>(self) ? 100 : self.baseResist;
    self.damageTaken = 0;
}

bool isBroken(const oDeflector& self) {
    return (self.state == ENEMY_STATE_HIT && self.HP < self.maxHP) || self.destroySelf || self.superArmor <= 0 ||
           self.breakPercent >= 100;
}

bool anyObjectiveStands() {
    for (const oDeflector& block : each<oDeflector>()) {
        // Step sets a broken block's health to 0, so the one being cleaned up does not count
        // itself.
        if (block.HP > 0 && touching<zoneObjective>(block)) return true;
    }
    return false;
}

void throwShard(const oDeflectorOld& self) {
    const oPlayer* pyxa = first<oPlayer>();
    const int side = pyxa ? sign(pyxa->x - self.x) : randomInt(-1, 1);
    auto& shard = spawn<fx_debris>(self.x, self.y, self.depth);
    shard.showPieceOf(sDebrisGlass);
    shard.velX = side != 0 ? side * randomInt(20, 30) : randomInt(-10, 10);
    shard.velY = randomInt(-25, -2);
    // With no side to fly to, the shard gets twice the lift, up to 20: -8 becomes -16, and -25
    // becomes -20.
    if (side == 0) shard.velY = max(2 * shard.velY, -20);
}

}  // namespace

oDeflector::oDeflector() { sprite = sDeflector; }

void oDeflector::create() {
    class_enemy::create();
    destroy(hpBar);
    setHealth(*this, curHP);
    setGravity(*this, 0);
    moveScript = {};
    superArmor = 8;
    breakResist = baseResist = 4.2;
    ignoreBreakFX = true;
    hitstopTimeCoeff = 0.1;
    showRandomFrame(*this);
}

void oDeflector::step() {
    constexpr Real solidWithin = 160, extraDrain = 10;
    if (!init || gameIsPaused()) return;

    // Damage lasts only through a stun. Once that ends, health and armour are refilled before
    // isBroken looks at them.
    if (stunTime <= 0) {
        HP = curHP;
        superArmor = 5;
    }
    chooseToughness(*this);
    if (const oPlayer* pyxa = first<oPlayer>(); pyxa && gapBetween(*this, *pyxa) <= solidWithin) {
        // Lets a rail cannon shot pass into it. Beyond 160 pixels, solid keeps its last value.
        solid = !inGimmick(*pyxa, PlayerGimmick_RailCannonShot);
    }
    // Comes after the line that sets solid, which would otherwise make a broken block solid again.
    if (isBroken(*this)) {
        solid = false;
        state = ENEMY_STATE_DEAD;
        HP = 0;
    }

    // Cleared before the enemy step, so that a hit does not push the block.
    weight = knockbackX = knockbackY = 0;
    class_enemy::step();
    breakPercent = max(breakPercent - extraDrain, 0);
}

void oDeflector::draw() {
    if (game().globalShader != GLOBAL_SHADER_TIMESTOP) drawShaken(*this);
}

void oDeflector::cleanUp() {
    class_enemy::cleanUp();
    if (!touching<zoneObjective>(*this)) return;
    playSound(snObjPing);
    if (!anyObjectiveStands()) completeObjective(*this);
}

oDeflectorOld::oDeflectorOld() { sprite = sDeflectorOld; }

void oDeflectorOld::create() {
    class_attackable::create();
    destroy(hpBar);
    HP = 1;
    intangible = solid = true;
}

void oDeflectorOld::step() {
    constexpr int shards = 10;
    // Health plays no part here; destroySelf alone breaks it.
    if (!destroySelf) return;
    // The optimized setting skips the shards, but the block still goes.
    for (int i = 0; i < shards && !globals().optimized; ++i) throwShard(*this);
    destroy(*this);
}

void oDeflectorOld::draw() { drawShaken(*this); }

REGISTER_KIND(oDeflector);
REGISTER_KIND(oDeflectorOld);

}  // namespace qp
