// The end of the last fight, as Pyxa plays it: an invincible climb out of the sky, a meteor held back by mashing, and
// the blow that gives Zevuv his energy back. Each step is a gimmick that hands her to the next in the same frame.
#pragma once

#include "core/active.h"

namespace qp {

struct Player;

// --- The climb: climb.cpp ---

// From the meteor to the end of the room nobody can pause, not even in the frame in which a text box closes.
void holdOffPausing();

// She shoots straight up, twice as fast as one move may go, and nothing can knock her back. It never ends by itself.
void EXGimmick_FinalInvincibility(Player& self);
// She stops under the meteor and drifts up into it. From here to the end of the room nobody can pause.
void EXGimmick_FinalQTEStart(Player& self);
// An entrance that nothing in the game starts: a short flourish in place, and back to her flight.
void EXGimmick_CosmicHazardIntro(Player& self);

// Where the climb begins.
struct oFinalInvincGoto : Instance {};

// The three areas that hand her on up the climb. Each acts only on the hyper form, and only once. She comes at them
// faster than the camera wakes what lies ahead, so they never sleep.
struct trig_finalInvincStart : Zone {
    trig_finalInvincStart() { deactiveOverride = true; }
    void step() override;
};
struct trig_finalQTEStart : Zone {
    trig_finalQTEStart() { deactiveOverride = true; }
    void step() override;
};
struct trig_finalQTE : Zone {
    trig_finalQTE() { deactiveOverride = true; }
    void step() override;
};

// --- The meteor: quick_time.cpp ---

// Every press lifts her and the meteor; every 21 frames they sink. Lost, she dies and tries again from the checkpoint.
void EXGimmick_FinalQTE(Player& self);

// The prompt beside her, for as long as the mashing lasts.
struct QTE_Final : Instance {
    static constexpr Real screenX = 992, screenY = 512;

    QTE_Final();
    void create() override;
    void draw() override {}
    void drawScreen() override;
};

// What she holds up. It trembles while she mashes, and glows red as it shrinks away.
struct oFinalMeteor : class_active {
    Real size = 5;
    int frames = 0;
    Real fadeAlph;  // of the red glow

    oFinalMeteor();
    void create() override;
    void step() override;
    void draw() override;
};

// Moves her and every meteor by the same amount.
void liftWithMeteor(Player& self, Real dy);

// --- The closing blow: closing_blow.cpp ---

// The meteor shrinks away, and the sky turns back.
void EXGimmick_FinalQTEEnd(Player& self);
// The "REVERSE END BREAKER": the cut-in, the closing shot, the solar system, the white-out, and the goal armed.
void EXGimmick_FinalResonanceBreaker(Player& self);

// The whole-screen picture of the blow.
struct fxSolarSystem : class_active {
    Real size = 2;
    bool active = false;
    bool redVer = false;    // red, and trembling
    bool textDraw = false;  // the black title card over it
    Real fps15AnimFrame;

    fxSolarSystem();
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

}  // namespace qp
