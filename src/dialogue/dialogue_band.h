#pragma once

#include "dialogue/text.h"
#include "player/input.h"

namespace qp {

// One speaker's lines in a band along the bottom of the screen. It holds the player until they are read.
// Story mode only.
struct oDialogue : oTextSign, InputFlags {
    std::vector<std::string> diaList;
    std::size_t diaIndex = 0;
    std::string charName;
    Sprite charSprite;
    Font font;
    Sound textSound;

    bool active = false;  // fully open, and reading input
    Real animProgress;
    int skipTimer = 60;

    oDialogue();
    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
    void cleanUp() override;
};

}  // namespace qp
