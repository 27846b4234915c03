#pragma once

#include "core/active.h"
#include "player/input.h"
#include "progress/panels.h"

namespace qp {

struct oText;
struct oTextSign;

// What a hub tunes on a door.
struct DoorSetup {
    Room destination = Room::dozoridoAct1;
    bool levelDoor = true;             // it shows a label and its stage's best scores; any other door shows a sign
    std::string levelChar = "1";       // the label
    std::string lvlTitle = "-DUMMY-";  // heads the scores
    std::string levelText = "Dozorido: Act 1";  // the sign; empty for none

    bool locked = true;
    bool firstLevel = false;   // open from the start
    bool normalUnlock = true;  // opens once the stage of prevRoom is cleared
    // The doors of the acts before and after: `door.prevRoom = placed<oDoor>("act1")`.
    Ref<struct oDoor> prevRoom, nextRoom;

    bool controllable = true;
    bool doorForceInvis = false, textForceInvis = false;
    bool constantImageSpeed = false;  // it has an animation of its own
};

// A door in a hub. It opens for a player who stops in front of it, and Up goes through.
struct oDoor : class_active, DoorSetup, LevelStats, PanelClock, InputFlags {
    static constexpr Real maxDeactiveTimer = 30;

    bool active = false;           // she stands in the open door
    Real maxActivateTimer = 40.2;  // once open, it stays so at least so long
    Real activateTimer = maxActivateTimer;
    Real deactiveTimer = maxDeactiveTimer;  // its panel lingers so long after she has left
    int swing = 0;                          // 1 while it opens, -1 while it closes
    bool checkedData = false;
    Ref<oText> text;
    Ref<oTextSign> signText;

    oDoor();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
    void cleanUp() override;
};

// The great door to a district's last act, which shakes the ground as it opens.
struct oBossLevelDoor : oDoor {
    oBossLevelDoor();
    void step() override;
};

}  // namespace qp
