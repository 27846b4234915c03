// What the ice titan decides and its end, its body, and what it sends. Its attacks are in attacks.cpp.
#include "bosses/ice_titan/ice_titan.h"

#include "art/bosses/ice_titan.h"
#include "bosses/kit.h"
#include "dialogue/cutins/cutin.h"
#include "enemies/attacks/telegraph.h"
#include "enemies/movement.h"
#include "gimmicks/zones/conveyor.h"
#include "player/terrain.h"
#include "rivals/daruv/daruv.h"

namespace qp {
namespace {

constexpr int behind = 10;
constexpr Real torrentSpeed = 13, tile = 32;

// A torrent along the floor that flows `way` from `fromX`, as long as it reaches and never longer than `most` tiles.
void stretch(oConveyorWater& torrent, Real fromX, Real toX, Real floorY, int way, Real most) {
    // Rounded up to whole tiles and at least 1, so scaleX never becomes 0 and keeps the sign of
    // the flow. A reach of 100 pixels gives ceil(3.125) = 4 tiles, or 128 pixels.
    const Real tiles = clamp(ceil(abs(toX - fromX) / tile), 1, most);
    torrent.scaleX = tiles * way;
    // Half the length out from fromX, so that the near end stays there while the far end follows:
    // 4 tiles to the left put x at fromX - 64.
    torrent.x = fromX + way * tiles * tile / 2;
    torrent.y = floorY - tile / 2;
}

oConveyorWater& makeTorrent(const Instance& self, Real x, Real floorY) {
    auto& torrent = spawn<oConveyorWater>(x, floorY - tile / 2, self.depth + behind / 2);
    torrent.beltSpeed = torrentSpeed;
    return torrent;
}

}  // namespace

// --- The titan ---

oIceTitan::oIceTitan() { sprite = sIceTitan; }

void oIceTitan::create() {
    class_enemy::create();
    BossInit(*this);
    type = ENEMY_TYPE_BOSS;
    name = "ice boss";
    description = "placeholder";
    SetEnemySprites(*this, {.resting = sIceTitan, .mask = sIceTitan});
    setHealth(*this, 300);
    setAttackCooldown(*this, 60);
    damageTaken = 1;
    intangible = false;
    breakResist = 0.4;
    maxStunTime = 120;
    setArmor(*this, 10);
    setWeight(*this, 0);
    aggroRange = 3200;
    armKOSequence(*this, 180, false);
    boomScript = {};
    deadOverride = hazardImmune = ignoreCollision = true;
    setGravity(*this, 0);
    walkSpeed = 0;
    // Its own box, in the spire's frozen hall; nothing reads a right wall.
    setEnemyArenaCoords(*this, 3840, 5120, 4480, 1296, 720, 1072);
    hpBar->maxInitDelay = 30;
    hpBar->invisOverride = false;
    placedX = x;
    placedY = y;

    body = spawn<oIceTitan_body>(x, y, depth + behind);
}

// It waits for no arena, but for the title card that holds her.
void oIceTitan::step() {
    if (!any<oPlayer>() || enemyFreezeCheck(*this) || any<class_cutin>()) return;
    notePlayer(*this);
    if (hpBar) hpBar->visOverride = true;
    // This comes before the attack check, so that an attack picked in this same step begins at
    // frame 0.
    if (state == ENEMY_STATE_FREE) {
        x = placedX;
        y = placedY;
        elapsedATKFrames = 0;
    }

    // From here on the KO is all it does: no attack is picked and EnemyStep does not run.
    // playKOWhereItStands returns false until the count is out, and the titan is destroyed on the
    // call that returns true.
    if (HP <= 0) {
        if (playKOWhereItStands(*this)) destroy(*this);
        return;
    }

    if (state == ENEMY_STATE_FREE) IceTitanAttackCheck(*this);
    facingDir = horzDir = 1;
    EnemyStep(*this);
    facingDir = 1;
    scaleX = forceDir != 0 ? forceDir : 1;
}

REGISTER_KIND(oIceTitan, {.shownAs = "Ice Titan"});

void IceTitanAttackCheck(oIceTitan& self) {
    if (self.restFrames > 0) return;
    // finish leaves attackScript set, so the script alone does not mean that an attack is running;
    // the state has to say so too.
    if ((self.state == ENEMY_STATE_ATTACK && self.attackScript) || !attackIsDue(self)) return;
    EnemyScript attack;
    do {
        attack = choose<EnemyScript>(
            {ICE_ATK_blades2, ICE_ATK_Geysers, ICE_ATK_moonBlades, ICE_ATK_Vortex, ICE_ATK_waterBlades});
    } while (attack == self.lastAttack);
    self.lastAttack = self.attackScript = attack;
    self.state = ENEMY_STATE_ATTACK;
}

// --- Its body ---

oIceTitan_body::oIceTitan_body() { sprite = sIceTitanBody; }

void oIceTitan_body::create() {
    class_enemy::create();
    destroy(hpBar);
    intangible = true;
    damageTaken = 0;
    setWeight(*this, 0);
    HP = 999;
    maxHP = 1;
    countsToScore = false;
    placedX = x;
    placedY = y;
}

// Does not call the enemy step. It puts its place, harmlessness and HP back on each step instead,
// so that no hit or push lasts, and it goes on its first step without a titan.
void oIceTitan_body::step() {
    const oIceTitan* titan = first<oIceTitan>();
    if (!titan) return destroy(*this);
    depth = titan->depth + behind;
    showFlashing = false;
    x = placedX;
    y = placedY;
    intangible = true;
    damageTaken = 0;
    weight = baseKnockback = 0;
    HP = 999;
}

void oIceTitan_body::draw() { drawSelf(*this); }

REGISTER_KIND(oIceTitan_body);

// --- What it sends ---

oIceTitan_blade::oIceTitan_blade() { sprite = sIceTitanBlade; }

void oIceTitan_blade::create() {
    class_hazard::create();
    intangible = true;
    counterable = false;
    attackDamage = 0;
    scaleX = scaleY = 0.75;
    createEffectPulse(x, y, depth, sprite);
}

// While timer counts down from 45, 44 steps return early; the 45th sets the velocity and falls
// through, so the blade turns harmful and moves its first 24 pixels in that same step.
void oIceTitan_blade::step() {
    if (inHitstop()) return;
    if (!objectOnscreen(*this)) return destroy(*this);
    if (timer > 0) {
        if (--timer > 0) return;
        velX = alongX(baseSpeed, direction);
        velY = alongY(baseSpeed, direction);
    }
    counterable = true;
    attackDamage = damage;
    x += velX;
    y += velY;
}

REGISTER_KIND(oIceTitan_blade);

oIceTitan_moonblade::oIceTitan_moonblade() { sprite = sIceTitanMoonblade; }

void oIceTitan_moonblade::create() {
    class_hazard::create();
    counterable = intangible = true;
    scaleX = scaleY = 2.5;
}

void oIceTitan_moonblade::step() {
    // Hitstop only takes its speed away, so it still turns to its direction and still goes once
    // off the view.
    const Real speed = inHitstop() ? 0 : baseSpeed;
    rotation = direction;
    x += alongX(speed, direction);
    y += alongY(speed, direction);
    if (!objectOnscreen(*this)) destroy(*this);
}

REGISTER_KIND(oIceTitan_moonblade);

oIceTitan_waterBlade::oIceTitan_waterBlade() { sprite = sIceTitanWaterBlade; }

void oIceTitan_waterBlade::create() {
    class_hazard::create();
    counterable = intangible = true;
    velY = -10;
}

void oIceTitan_waterBlade::step() {
    if (inHitstop()) return;
    y += velY;
    --timer;
    // It starts 320 pixels under the floor line and climbs 10 a step, so it may begin out of view;
    // the test for leaving waits until timer drops below 0, on the 121st step.
    if (timer < 0 && !objectOnscreen(*this)) destroy(*this);
}

REGISTER_KIND(oIceTitan_waterBlade);

oIceTitan_vortex::oIceTitan_vortex() { sprite = sIceTitanVortex; }

void oIceTitan_vortex::create() {
    class_hazard::create();
    intangible = true;
    counterable = false;
    attackDamage = 0;
    // The middle and the floor line are copied, so the whirlpool can go on stretching its torrent
    // after the titan is gone. Without a titan there is no torrent, and the stretching is skipped.
    if (const oIceTitan* titan = first<oIceTitan>()) {
        conveyor = makeTorrent(*this, titan->arenaMidX, titan->arenaGroundY);
        conveyor->scaleX = 1;
        arenaMidX = titan->arenaMidX;
        arenaGroundY = titan->arenaGroundY;
    }
}

void oIceTitan_vortex::step() {
    if (inHitstop()) return;
    const int way = xDir < 0 ? -1 : 1;
    // Sixty harmless steps at the middle. The direction is read from scaleX here and not in
    // create, because ICE_ATK_Vortex mirrors the second whirlpool only after its spawn.
    if (initDelay > 0) {
        --initDelay;
        attackDamage = 0;
        xDir = sign(scaleX);
        if (conveyor) conveyor->scaleX = abs(conveyor->scaleX) * sign(xDir);
        return;
    }
    attackDamage = damage;
    x += baseSpeed * way;
    // While they overlap she is given the whirlpool's own speed, 14 its way, and so is swept along
    // with it.
    if (oPlayer* pyxa = first<oPlayer>(); pyxa && overlaps(*this, *pyxa)) pyxa->addlX = baseSpeed * way;
    if (!leaving) {
        if (conveyor) stretch(*conveyor, arenaMidX, x, arenaGroundY, way, maxScale);
        if (!objectOnscreen(*this)) {
            leaving = true;
            timer = 15;
        }
        return;
    }
    // Out of view, it lays the torrent at its full 21 tiles, 672 pixels, for its last steps; on
    // the 15th both go. The torrent is an instance of its own, so it has to be destroyed as well.
    if (conveyor) stretch(*conveyor, arenaMidX, arenaMidX + way * maxScale * tile, arenaGroundY, way, maxScale);
    if (--timer > 0) return;
    destroy(conveyor);
    destroy(*this);
}

REGISTER_KIND(oIceTitan_vortex);

oIceTitan_cyclone::oIceTitan_cyclone() { sprite = sIceTitanVortex; }

// Just beyond the side of the arena away from her, running in at her.
void oIceTitan_cyclone::create() {
    constexpr Real beyond = 64;
    class_hazard::create();
    intangible = true;
    const oDaruv* daruv = nearest<oDaruv>(x, y);
    if (!daruv) return destroy(*this);
    // 18 tiles become 36, so the torrent can reach 1152 pixels rather than 576.
    if (daruv->phase >= BOSS_PHASE_TWO) maxScale *= 2;
    static_cast<ArenaBox&>(*this) = static_cast<const ArenaBox&>(*daruv);
    xDir = daruv->x > arenaMidX ? 1 : -1;
    x = startX = xDir > 0 ? arenaLeft - beyond : arenaRight + beyond;
    y = arenaGroundY;
    conveyor = makeTorrent(*this, startX, arenaGroundY);
}

void oIceTitan_cyclone::step() {
    if (inHitstop()) return;
    const int way = xDir < 0 ? -1 : 1;
    if (spent) {
        attackDamage = 0;
        if (--spentFrames > 0) return;
        destroy(conveyor);
        return destroy(*this);
    }
    attackDamage = damage;
    // The wall of the arena that it runs in through does not stop it; the one that it runs into does, or any wall
    // before that.
    const Real ahead = x + baseSpeed * way;
    // It starts 64 pixels outside and gains 8 a step, so eight steps bring it level with the wall,
    // and walls are tested only after the ninth, when it is 8 pixels in.
    const bool inside = x > arenaLeft && x < arenaRight;
    const bool farWall = way > 0 ? ahead >= arenaRight : ahead <= arenaLeft;
    // y is the floor line, so the test is made one pixel higher to keep the floor itself from
    // counting as a wall.
    if (inside && (farWall || blockedAt(*this, ahead, y - 1))) {
        spent = true;
        attackDamage = 0;
        if (conveyor) stretch(*conveyor, startX, startX + way * maxScale * tile, arenaGroundY, way, maxScale);
        return;
    }
    x += baseSpeed * way;
    if (conveyor) stretch(*conveyor, startX, x, arenaGroundY, way, maxScale);
}

REGISTER_KIND(oIceTitan_cyclone);

// The base step runs first, so the spout ends each step with damage 1 whatever that step gave it;
// armSpout sets the same when the spout is raised.
void oIceTitan_geyser::step() {
    oWaterBossGeyser::step();
    if (spout) spout->damage = spout->attackDamage = 1;
}

void oIceTitan_geyser::warn() {
    constexpr Real length = 720, up = 90, lasts = 30;
    CreateDangerRect(*this, x, y, length, box().width(), up, lasts);
}

void oIceTitan_geyser::armSpout(oWaterBossSpout& raised) {
    raised.override = true;
    raised.damage = raised.attackDamage = 1;
}

REGISTER_KIND(oIceTitan_geyser);

}  // namespace qp
