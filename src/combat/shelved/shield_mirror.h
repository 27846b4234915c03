#pragma once

#include "core/active.h"

namespace qp {

struct class_attackable;

// The shield stance's mirror. It turns blows back on whoever dealt them, and shots into shots of hers.
struct oPlayerMirror : class_active {
    static constexpr int parryTime = 7;  // a reflection this early is a perfect parry

    int dirX = 1, dirY = 0;
    int frames = 0;
    bool endMirror = false;
    Real animOffset;        // its recoil
    Real mirrorArmor = -5;  // a blow up to this strong does not push her back

    oPlayerMirror();
    void step() override;
    void draw() override;
};

// A puff of air that shoves everything around her away, once.
struct oMirrorWindBox : class_active {
    bool followPlayer = true;
    int timer = 5;
    std::vector<Ref<class_attackable>> enemiesHit;

    oMirrorWindBox();
    void step() override;
};

}  // namespace qp
