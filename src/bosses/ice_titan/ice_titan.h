#pragma once

#include "bosses/boss.h"
#include "bosses/dedezuzar/dedezuzar.h"

namespace qp {

struct oConveyorWater;

// A colossus of glacier ice that stands at the middle of the spire's frozen hall and is hit where it stands. It throws
// fans of ice blades and two crescents across the upper half of its hall, sends rows of water blades up through the
// floor, turns the floor into two whirlpools that flow outwards, and raises pairs of spouts. It does not wait for an
// arena: it fights whenever Pyxa is there, from the moment its cooldown, which runs only while it is in view, is out.
struct oIceTitan_body;
struct oIceTitan : class_enemy, BossRecord {
    Ref<oIceTitan_body> body;
    Real placedX, placedY;
    Real forceDir = 0;  // when not 0, the way it is drawn
    Real prevX = 0;     // the column of the last water blade
    Real geyserOffset = 0;

    oIceTitan();
    void create() override;
    void step() override;
};

// The mass of ice behind it, which only stands there.
struct oIceTitan_body : class_enemy {
    Real placedX, placedY;

    oIceTitan_body();
    void create() override;
    void step() override;
    void draw() override;
};

// A blade of ice that hangs where it formed for its `timer`, harmless, and then flies along its `direction`.
struct oIceTitan_blade : class_hazard {
    Real timer = 45, baseSpeed = 24;
    Real direction = 0;

    oIceTitan_blade();
    void create() override;
    void step() override;
};

// A crescent of ice that flies along its `direction`.
struct oIceTitan_moonblade : class_hazard {
    Real baseSpeed = 16;
    Real direction = 0;

    oIceTitan_moonblade();
    void create() override;
    void step() override;
};

// A blade of water that rises up through the floor.
struct oIceTitan_waterBlade : class_hazard {
    Real timer = 120;

    oIceTitan_waterBlade();
    void create() override;
    void step() override;
};

// A whirlpool that winds up at the middle of the floor and then runs out to the side, drawing the water of the floor
// after it: a torrent from the middle to it, which flows its way.
struct oIceTitan_vortex : class_hazard {
    Real baseSpeed = 14, initDelay = 60, maxScale = 21, timer = 15;
    Real xDir = 1;
    bool leaving = false;  // past the edge of the view, on its last stretch
    Ref<oConveyorWater> conveyor;

    oIceTitan_vortex();
    void create() override;
    void step() override;
};

// A whirlpool that runs in at a Daruv's arena from beyond its far side, drawing a torrent behind it until it meets a
// wall; there it spends itself and goes, torrent and all. No attack sends it.
struct oIceTitan_cyclone : class_hazard {
    Real baseSpeed = 8, maxScale = 18, spentFrames = 60;
    Real xDir = 1, startX = 0;
    bool spent = false;
    Ref<oConveyorWater> conveyor;

    oIceTitan_cyclone();
    void create() override;
    void step() override;
};

// The spout of DEDEZUZAR's sea, raised by the titan: the pool itself does no harm, but the spout that it raises does.
struct oIceTitan_geyser : oWaterBossGeyser {
    void step() override;

protected:
    void warn() override;
    void armSpout(oWaterBossSpout& raised) override;
};

// Picks one of its five attacks, never the last one again.
void IceTitanAttackCheck(oIceTitan& self);

// A fan of eight blades that form over it and fly out from there.
void ICE_ATK_blades2(oIceTitan& self);
// Two crescents from its middle across the upper half of its hall, one each way, after a warning on the band.
void ICE_ATK_moonBlades(oIceTitan& self);
// Eight blades of water up through the floor, never twice at one column.
void ICE_ATK_waterBlades(oIceTitan& self);
// Two whirlpools from the middle of the floor, one each way.
void ICE_ATK_Vortex(oIceTitan& self);
// Four pairs of spouts, from the middle outwards.
void ICE_ATK_Geysers(oIceTitan& self);

}  // namespace qp
