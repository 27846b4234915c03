#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oPlayer;

// The tornado of her thunder clap, which hangs from where it is made down to the floor. It hurts by touch, and while it
// lasts it blows the player along its way wherever she is in the arena, harder as it widens.
struct oZavoTornado : class_hazard {
    bool active = false;
    Real duration = 60;
    Real xDir = 1;            // its way, and how much it has widened
    bool configured = false;  // its maker has set it up; before that it does nothing

    oZavoTornado();
    void create() override;
    void step() override;
};

// A wall of wind that grows out along its way from beyond an arena wall. Held, it stays at full length and harmful for
// as long as its maker wants; let go, it runs out, slides on and is gone once out of view.
struct oZavoVortex : class_hazard {
    static constexpr Real fullLength = 20;

    bool active = false;
    bool ultVer = false;  // held
    Real duration = 120;
    Real xDir = 1;    // the way it grows and slides
    Real length = 1;  // in widths of its sprite; it shrinks past 0 as it runs out

    oZavoVortex();
    void create() override;
    void step() override;
};

// A vortex beam fired from beside her, straight along its rotation. It hurts for its time and then is gone.
struct oZavoVortex2 : class_hazard {
    bool active = false;
    Real duration = 30;

    oZavoVortex2();
    void create() override;
    void step() override;
};

// Her vortex beam thrown back at her by Pyxa's mirror. It harms nobody else; every third frame it strikes her, as
// Pyxa would, with heavy break, and lightly when it came from her ultimate.
struct oZavoVortexP : class_active {
    bool active = false;
    bool ultVer = false;  // the weak form
    Real duration = 40;
    Real frames = 0;

    oZavoVortexP();
    void step() override;
};

// When Pyxa's mirror meets a live vortex beam of hers: the beam is gone, and one is thrown back at her. True if so.
bool reflectVortex(oPlayer& pyxa, Sprite mirrorMask);

}  // namespace qp
