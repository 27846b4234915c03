#pragma once

#include "enemies/attackable.h"

namespace qp {

// What an item box holds.
enum class Powerup { Nodes, MaxRez, Invincibility, OneUp, Magnet, Shield, FlameShield, Fake };

// An item box. It wakes when Pyxa is near and in sight, and then any hit breaks it.
struct oMonitor : class_attackable {
    Powerup powerup = Powerup::Nodes;
    Sprite powerupSprite;  // chosen in its first step, once the room has had its say
    int nodes = 10;        // for a power-up, the steps from opening to bursting
    int nodeCD = 2;
    int deadTimer = 6;  // from the last node to the burst
    bool powerupGiven = false;

    oMonitor();
    void create() override;
    void step() override;
    void draw() override;

protected:
    // For the constructor of a box that holds something else.
    void stock(Powerup contents);
};

// Fills the REZ meter.
struct oMonitorRez : oMonitor {
    oMonitorRez() { stock(Powerup::MaxRez); }
};

// Ten seconds of invincibility.
struct oMonitorInvinc : oMonitor {
    oMonitorInvinc() { stock(Powerup::Invincibility); }
};

// One more point of shield.
struct oMonitorShield : oMonitor {
    oMonitorShield() { stock(Powerup::Shield); }
};

// A shield that is also proof against heat and lava.
struct oMonitorShieldFlame : oMonitor {
    oMonitorShieldFlame() { stock(Powerup::FlameShield); }
};

// Blows up in her face.
struct oMonitorFake : oMonitor {
    oMonitorFake() { stock(Powerup::Fake); }
};

// Retired: it removes itself. A room that wants a revive gives a plain box that power-up.
struct oMonitor1UP : oMonitor {
    oMonitor1UP() { stock(Powerup::OneUp); }
    void create() override;
};

}  // namespace qp
