// What Daruv's moonlight leaves in the air and on the floor. Each hurts by touch only while it shows its edge, goes
// with her, holds still in hitstop and pauses, and while she has frozen her hazards.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// The splitter's wheel: out along a curve and back, harmful while it is at least half its size.
struct oDaruv_splitter2 : class_hazard {
    Real curX, curY;  // the middle of its flight
    int xDir = 1, yDir = 0;
    Real xDist = 224, yDist = 96;
    Real oscFrames = 0, maxOscFrames = 12;
    Real maxSize = 1;  // its size, which starts at 0.1, is also the gate of its harm
    Real spinRate = 1;
    Real frames = 0;  // of its spin, 1 to 20

    oDaruv_splitter2();
    void create() override;
    void step() override;
};

// The rift that the splitter cuts where she stood: it flickers five times, and closes.
struct oDaruv_splitterPortal : class_hazard {
    Real loopsLeft = 4;

    oDaruv_splitterPortal();
    void create() override;
    void step() override;
};

// A crescent of ice that stands where she cleaved, and leaves a star when it melts.
struct oDaruv_cleave : class_hazard {
    Real maxTimer = 210, timer = 210;  // counted while it plays forward
    bool phase2 = false;               // it grows
    bool starNode = true;

    oDaruv_cleave();
    void create() override;
    void step() override;
};

// A moonblade of the scatter: it waits in its ring, and once armed flies along its rotation, faster and faster.
struct oDaruv_moonblade : class_hazard {
    bool active = false;
    Real curSpeed = 0, maxSpeed = 32;
    Real cleanupTime = 90;  // frames off screen before it goes

    oDaruv_moonblade();
    void create() override;
    void step() override;
};

// The ring that carries eight moonblades round the player: it closes in, follows her, stops, widens, and lets fly.
struct oDaruv_bladeRing : class_hazard {
    Real spinRate = 4;  // degrees a step
    Real initDelay = 18, activeDelay = 60, endDelay = 21;
    Real baseRadius = 192, radius = 240;
    Target target;
    int numBlades = 8;
    std::vector<Ref<oDaruv_moonblade>> bladeList;
    bool starNode = false;

    void create() override;
    void step() override;
};

}  // namespace qp
