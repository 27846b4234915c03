#pragma once

#include "core/active.h"

namespace qp {

// A line of text in the room or on the screen. Given a duration, it drifts, fades and is gone.
struct oText : Instance {
    std::string txt;
    Font font;
    Color color = colors::white;
    Align align = Align::top;
    Real size = 1;
    bool gui = false;  // in screen space
    bool dropShadow = false;

    bool blink = false;
    int blinkRate = 30;
    int frames = 0;

    std::optional<Real> maxDuration;
    Real duration;
    Real velX, velY;
    Real grav, decel;    // added to velY and velX every frame
    Real decelRate = 1;  // and then both are multiplied by this

    oText();
    void step() override;
    void draw() override;
    void drawScreen() override;

    void lastFor(Real frameCount) { maxDuration = duration = frameCount; }
};

// Text that types itself: in a dark box above a point of the room, or as a boss's name across the screen.
struct oTextSign : Instance {
    std::string txt;
    Real spd = 0.5;  // letters a frame
    Real size = 1;
    Real letters;
    int lastLetter = 0;  // the last one that made a sound
    std::string currentText;
    Real w, h;  // of the whole text, measured once

    bool bossText = false;
    std::string secondaryText;  // fades in under a boss's name
    Real secondaryAlph;
    bool done = false;

    void step() override;
    void draw() override;
    void drawScreen() override;

    int len() const;
    bool isTyping() const { return letters < len(); }
    // Plays the sound if a new letter has appeared since the last call.
    void soundNewLetter(Sound sound);
};

}  // namespace qp
