// Effects that cover the whole view.
#pragma once

#include "core/active.h"

namespace qp {

// A sheet of colour that swells, holds and dies away. A whole-screen shader hides it and makes it wait.
struct Veil : class_active {
    Color color1;
    Real maxAlpha;
    Real duration;
    Real lightenFrame;         // it fades for this many frames before its end
    bool visOverride = false;  // shows through a whole-screen shader

    Veil() { deactiveOverride = true; }
    void step() override;
    void draw() override;
    void drawScreen() override;
};

struct fxScreenFlash : Veil {
    fxScreenFlash();
};

// Dims the scenery, so that those who act stand out.
struct fxBgDarken : Veil {
    fxBgDarken();
};

fxScreenFlash& screenFlash(bool ignoresHitstop = false);
// Starts the darkening, or gives the current one this time and peak.
fxBgDarken& darkenBackground(Real frames, Real peakOpacity);
void cancelBGDarken();

// Streaks along the edges of the screen, for as long as the player is being hurled along.
struct fxSpeedLines : class_active {
    bool vert = false;
    bool forceVert = false;
    Real forceFrames;  // they show regardless for so long
    bool visOverride = false;

    fxSpeedLines();
    void create() override;
    void step() override;
    void drawScreen() override;
};

fxSpeedLines& createEffectSpeedLines(const Instance& self, Real frames, bool vertical);
void clearEffectSpeedLines();

// Five seconds of lightning around the screen.
struct fxExceedLightning : class_active {
    Real duration = 300;

    fxExceedLightning();
    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

// From the core of the beam out to the sky behind it.
struct UltColors {
    Color col{246, 232, 237}, col2{234, 138, 210}, col3{171, 78, 223}, col4{144, 0, 166};
};

// The shuddering beam that replaces the world behind a final ultimate.
struct oDeraduFinalUltBG : class_active, UltColors {
    bool active = false;
    bool bgActive = true;  // otherwise only its streaks show

    oDeraduFinalUltBG() { deactiveOverride = true; }
    void step() override;
    void draw() override;
};

oDeraduFinalUltBG& createFinalUltBG(const UltColors& colors, int depth, bool background, Real angle);
void disableFinalUltBG();

}  // namespace qp
