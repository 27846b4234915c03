#pragma once

#include "bosses/boss.h"

namespace qp {

struct oZizu;

// Zizu's floating gun. Nothing hits it: it hovers beside her, facing as she does, and takes the pose that her move asks
// for. While she is stunned it fades away behind her. It waits where it was placed until she takes it up in her second
// arena.
struct oZiduziv : class_enemy, BossRecord {
    Ref<oZizu> partner;
    bool partnerInit = false;
    Real offX = -64, offY = -64;  // its spot, from her along her facing
    Real xTo, yTo;                // that spot, this frame
    Real mRate = 10, mSpeed = 3;

    oZiduziv();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

void ZiduzivStep(oZiduziv& self);
// Takes her phase, and while it attacks on its own in her second arena, keeps her from starting anything. Nothing in
// her fight calls it, as nothing there lets Ziduziv attack on its own.
void ZiduzivPartnerReactions(oZiduziv& self);

}  // namespace qp
