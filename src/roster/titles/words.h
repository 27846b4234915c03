// Words that can be punched: the lines of the title screen and of the credits.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// A line of text with 1 HP, which never fights back. Knocked out, it spins off the screen.
struct PunchableText : class_attackable {
    std::string txt;
    Real txtXScale = 1, txtYScale = 1;
    Real txtCoeff = 1;    // on top of both
    bool active = false;  // it runs and shows

    PunchableText();
    void create() override;
};

// Blinks under the logo, once that has settled.
struct oEnemyPressStart : PunchableText {
    int blinkRate = 30;
    int frames = 0;

    oEnemyPressStart();
    void step() override;
    void draw() override;
};

// A line of the credits. It scrolls to the left, and counts as a KO.
struct oEnemyCredits : PunchableText {
    Real baseSpeed = 4;
    int timer = 60;  // its life beyond the room's left edge

    oEnemyCredits() { txt = "DUMMY"; }  // until the credits give it its line
    void step() override;
    void draw() override;
};

// A heading: twice the size, three times the health, and it stops in the middle of the view to be read.
struct oEnemyCreditsSection : oEnemyCredits {
    int duration = 60;

    void create() override;
    void step() override;
};

}  // namespace qp
