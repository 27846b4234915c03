// Zizu's beams, which much else has borrowed. A beam runs down from its origin, so rotation 90 points right.
// It is 128 px wide at a scaleX of 1.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// Shoots out to full length, burns for its duration, and thins away.
struct ZizuBeam : class_hazard {
    static constexpr Real fullWidth = 128, maxScale = 500;

    Real duration = 30;
    Real growthRate = 6, decayRate = 0.5;  // factors on its length and, once it is spent, on its width
    bool randomScale = false;              // its width flickers

    ZizuBeam();
    void create() override;
    void draw() override;

    // One frame of that.
    void burn();
};

// The plain beam. Give it an initDelay of maxInitDelay, and it lays its own warning.
struct oZizuLaser : ZizuBeam {
    Real initDelay = 1, maxInitDelay = 24;  // hidden and harmless for so long
    bool playSound = false;                 // thunders as it strikes
    Real strength = 1;                      // of its burn

    void create() override;
    void step() override;
};

// A harmless flash of beam, where the player is teleported.
struct oZizuLaserKO : ZizuBeam {
    void create() override;
    void step() override;
};

// The rain of her ultimate: it falls from the ceiling of her arena behind a warning of its own. Dashing into it is a
// plain hit.
struct oZizuLaserULT : ZizuBeam {
    Real initDelay = 21;
    bool active = false;  // out from behind its warning

    void create() override;
    void step() override;
};

// The end of her ultimate, straight down from the sun. It strikes as it is made, and widens while it burns until
// little of her arena is left outside it.
struct oZizuLaserULT_End : ZizuBeam {
    Real maxScaleX = 7;

    void create() override;
    void step() override;
};

}  // namespace qp
