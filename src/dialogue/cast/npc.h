// People to talk to: stand beside one and tap up.
#pragma once

#include "core/active.h"

namespace qp {

// Placed as it is, it is one of Ogenna's tutor beacons, and says what its room gives it to say.
struct oNPC : class_active {
    std::string diaStartID;
    bool givePlayerControl = false;  // its box is passive
    int timesTalked = 0;
    int cooldown = 0;
    bool playerClose = false;
    bool override = false;  // still answers in the backer room's white-out
    bool active = false;    // it does not talk, but draws the camera to itself

    oNPC();
    void step() override;
    void draw() override;

    // The arrow that says it can be talked to.
    void drawCursor() const;
};

// Those whom scenes move about. Rooms place the others by name.

struct oNPC_Axis : oNPC {
    oNPC_Axis();
    void step() override;
};

struct oNPC_Gajjit : oNPC {
    oNPC_Gajjit();
    void create() override;
    void step() override;
};

struct oNPC_Rudez : oNPC {
    oNPC_Rudez();
    void create() override;
    void step() override;
};

struct oNPC_Ogenna : oNPC {
    oNPC_Ogenna();
    void create() override;
    void step() override;
};

struct oNPC_Deradu : oNPC {
    int quietFrames = 0;  // without a scene

    oNPC_Deradu();
    void create() override;
    void step() override;
};

// The host of the backer room.
struct oNPC_Brisko : oNPC {
    int backerScore = 0;  // guests that have been talked to
    int palette = 0;
    bool wasOnscreen = false;

    oNPC_Brisko();
    void step() override;
    void draw() override;
};

// Whether the host has blanked the backer room out.
bool backerRoomIsWhitedOut();

}  // namespace qp
