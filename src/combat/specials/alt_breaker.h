#pragma once

#include "dialogue/cutins/cutin.h"

namespace qp {

// The cut-in of the rare hyper counter: lore fills the screen, Pyxa's outline winds up, and her fist breaks the glass
// and everything that the counter marked. Its timeline switches these layers on and off.
struct oAltBreaker : class_cutin {
    struct Lore {
        bool shown = false;
        std::size_t lettersTyped = 0;
    };
    struct Figure {
        bool shown = false, shadow = false;
        Real opacity;
        Color color = colors::black, glow = colors::white;
        Real scale = 0.5, backHandScale = 1, frontHandScale = 1;
    };
    struct Title {
        bool shown = false;
        Real opacity = 1, echoOpacity = 1, echoScale = 1;
    };
    struct Fist {
        bool shown = false, shakes = false;
        Real opacity = 1, scale = 1;
    };
    struct Shatter {
        bool shown = false;
        Real opacity = 1, scale = 1, backdropOpacity = 1;
    };

    Lore lore;
    bool dimmed = false;
    Figure figure;
    Title title;
    Fist fist;
    bool cracked = false;
    std::optional<int> glintingShards;  // the group that catches the light, just before the glass goes
    Shatter shatter;
    Real fps24AnimFrame;

    void create() override;
    void step() override;
    void drawScreen() override;
};

}  // namespace qp
