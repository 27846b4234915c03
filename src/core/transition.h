#pragma once

#include <functional>

#include "core/active.h"

namespace qp {

enum TransMode {
    TRANS_MODE_IDLE,
    TRANS_MODE_NEXT_ROOM,
    TRANS_MODE_GOTO_ROOM,
    TRANS_MODE_REVEAL,
};

// A sheet that covers the screen and uncovers it again.
struct Curtain {
    enum Type { Slide, Fade };
    static constexpr Real maxTransTime = 1.05;

    TransMode mode = TRANS_MODE_REVEAL;
    Type type = Slide;
    Real progress = maxTransTime;  // 0 is clear, 1 and above covered
    Real transFadeCoeff = 1;       // the speed of a fade
    Color transFadeColor = colors::black;
};

// The persistent curtain behind which every room changes.
struct oTrans : class_system, Curtain {
    Room target{};

    void create() override;
    void step() override;
    void drawScreen() override;
};

// Sweeps black across the screen and goes to a room (TRANS_MODE_GOTO_ROOM).
void SlideTrans(Room target);
// Fades to a colour and goes to a room. At speed 0.1 that takes about a second.
void FadeTrans(Room target, Real speed, Color color);
// Sets the curtain going in its current style. While it closes, nobody has control.
void RoomTrans(TransMode mode, Room target);
bool transitionIsIdle();

// A colour that swells over the screen, holds, and clears again, whatever else is going on.
struct fxScreenFade : Instance {
    Real fadeSpeed = 0.15;
    Color fadeCol = colors::white;
    Real fadeHoldTime = 5;
    bool fadeOut = false;
    std::function<void()> fadeScript;  // runs once, unseen, when the hold ends

    fxScreenFade() { opacity = 0.05; }
    void step() override;
    void drawScreen() override;
};

fxScreenFade& screenFade(const Instance& self, Real speed, Color color, Real holdFrames);

}  // namespace qp
