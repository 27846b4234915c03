// Areas that start something once, when they are touched.
#pragma once

#include "core/active.h"
#include "dialogue/textbox.h"

namespace qp {

// Starts a scene.
struct trig_cut : Zone {
    Kind trigObject;          // the player, unless a room says otherwise
    Script<> cutsceneScript;  // its first step

    trig_cut();
    void step() override;
};

// Starts a conversation.
struct trig_dialogue : Zone {
    Kind trigObject;
    std::string diaStartID;
    bool givePlayerControl = false;  // the box is passive
    BoxPosition textBoxPos = BOX_BOTTOM_LEFT;

    trig_dialogue();
    void step() override;
};

// Shows a title card: the act's, or a warning.
struct trigIntroText : Zone {
    Kind triggerObject;
    std::string topText, bottomText = "dummy";
    Color color = colors::white;
    Real textSpeed = 1;
    Real duration = 150;

    void create() override;
    void step() override;
};

}  // namespace qp
