// What Soma has lost from her fight: a side-step dash and the check that started it, a back-step, a hop, the wait of
// her old entrance, a combo of kick and drill, and a wall of spikes from the arena's side. Nothing in the fight starts
// them; they are kept for whoever wants them back.
#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oSoma;

// In the free state, once her action is due: a side-step dash away from Pyxa's attack, or nothing.
void SomaActionCheck(oSoma& self);
// Five moves at 32 in one frame along her facing, or back from a Pyxa who attacks close in front of her.
void SOM_ACT_Dash(oSoma& self);
// A quick step back from Pyxa.
void SOM_ACT_Dodge(oSoma& self);
void SOM_ACT_Jump(oSoma& self);
// Waits for the scene to end, and lets her go.
void SOM_ACT_Intro(oSoma& self);
// Marks Pyxa and follows her; a kick from beside her, then a drill punch and its lunge.
void SOM_ATK_Combo(oSoma& self);
// The ground shakes, and a wall of spikes juts out of the arena's side nearest Pyxa.
void SOM_ATK_SpikeWall(oSoma& self);

// A wall of spikes down an arena's side, pointing in. Harmless while it slides out; it hurts while it holds, and then
// slides back and is gone.
struct oSomaSpike : class_hazard {
    Real duration = 48;

    oSomaSpike();
    void create() override;
    void step() override;
};

}  // namespace qp
