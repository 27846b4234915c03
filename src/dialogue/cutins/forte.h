#pragma once

#include "dialogue/cutins/cutin.h"

namespace qp {

// A rival's second wind: "FORTE" is hammered out, a beam bursts from her, and her next phase begins behind the glare.
struct oForteTrans : class_cutin {
    Ref<> forteBoss;
    Script<> endScript;  // runs as the transition, under the white

    std::string forteText;
    bool forteDrawText = false;
    Real forteTextAlph = 1, forteTextSize = 1;
    bool forteDrawBeam = false;
    Real forteBeamX, forteBeamY, forteBeamWidth;
    int forteBeamDepth = 0;

    void create() override;
    void draw() override;
    void drawScreen() override;
    // Pausing and the level timer stay held: the next phase gives them back.
    void onDestroy() override;
};

void forteTransStep(oForteTrans& self);

// Ends the boss's arena and its music. It runs even beside another cut-in.
oForteTrans& createBossForteTransition(const Instance& self, Instance* boss, Script<> endScript = {});

}  // namespace qp
