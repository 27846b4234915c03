#pragma once

#include "runtime/runtime.h"

namespace qp {

// A title card: two ticker bands that slide in at the top and the bottom of the screen and run opposite ways.
struct oLevelIntro : Instance {
    static constexpr int maxEnterTime = 10;

    std::string topText, bottomText;
    Color color = colors::white;
    Real textSpeed = 1;
    Real initDelay = 10;
    Real duration = 300;  // after the delay
    int enterTime = maxEnterTime;
    Real curOffTop, curOffBot;

    oLevelIntro() { opacity = 0; }
    void step() override;
    void drawScreen() override;
};

// Replaces any card that shows. The result is safe to tune even where cards are not shown.
oLevelIntro& displayLevelIntro(std::string_view topText, std::string_view bottomText, Real duration, Real textSpeed,
                               Color color = colors::white);

// The opacity for a text that stands in the top band's way: it fades out as a card fades in.
Real opacityUnderLevelIntro();

}  // namespace qp
