#pragma once

#include "core/active.h"

namespace qp {

// Changes the music when the player walks in, or with no target fades it out.
struct trig_music : Zone {
    Sound musicTarget, interludeTarget;
    bool makeMainBGM = false;
    Real fadeTime = 1.5;  // seconds
    bool active = false;
    Real cooldown;

    void step() override;
};

// Cross-fades the layers of a hub's music.
struct trig_musicGroup : Zone {
    std::vector<Sound> musicToFadeIn, musicToFadeOut;
    Real fadeTime = 0.45;  // seconds
    bool active = false;

    void create() override;
    void step() override;
};

// Plays a sound when something walks in.
struct trig_sound : Zone {
    Sound soundTarget;
    Target triggerObject;  // the player, unless the room says otherwise
    bool playOnce = false;
    bool active = false;

    void create() override;
    void step() override;
};

}  // namespace qp
