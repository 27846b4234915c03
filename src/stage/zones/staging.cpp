// Areas that set a stage's scenery going, or keep a stretch of it awake, as the player passes.
#include "stage/zones/staging.h"

#include "core/backdrop/parallax.h"
#include "core/core.h"
#include "core/effects/screen.h"
#include "player/player.h"

namespace qp {
namespace {

// What the Zevuv stage shows of itself while the struggle is at its worst.
constexpr std::string_view stressLayers[] = {"mainTilesInvert", "PillarF2", "PillarB2", "Falls2", "Sun2", "Sky2"};

void showStressLayers(bool shown) {
    for (const std::string_view name : stressLayers) showLayer(name, shown);
}

// Once: the beam behind the world, and the darker scenery.
struct trigZevuvStressBG : Zone {
    void step() override {
        if (!touching<oPlayer>(*this)) return;
        screenFlash();
        const UltColors violet{
            .col = {233, 138, 255}, .col2 = {138, 73, 255}, .col3 = colors::black, .col4 = colors::black};
        createFinalUltBG(violet, depth, false, 90);
        showStressLayers(true);
        destroy(*this);
    }
};

// Once: the same taken away again.
struct trigZevuvStressBGEnd : Zone {
    void step() override {
        if (!touching<oPlayer>(*this)) return;
        disableFinalUltBG();
        screenFlash(true);
        showStressLayers(false);
        destroy(*this);
    }
};

// Once: the scenery stops, and the bridge is gone.
struct trigZevuvBGSwap : Zone {
    void step() override {
        if (!touching<oPlayer>(*this)) return;
        bgForceStopScroll(true);
        showLayer("Bridge", false);
        destroy(*this);
    }
};

// Every few seconds it wakes what is inside it, and keeps it from being put to sleep again.
struct trigForceActive : Zone {
    int frames = 0;
    int frameLimit = 180;

    void step() override {
        if (frames % frameLimit == 0) {
            activateRegion(box());
            for (class_active* other : allTouching<class_active>(*this)) other->deactiveOverride = true;
        }
        frames = (frames + 1) % frameLimit;
    }
};

}  // namespace

void trigHXA1Scrolling::step() {
    constexpr Real groundSpeed = -15, driftWhenStill = -2;
    if (!touching<oPlayer>(*this)) return;
    const Real speed = groundSpeed * activeCoeff;
    showLayer("GroundScroll", activeCoeff != 0);
    for (oBGController& background : each<oBGController>()) {
        for (auto& [layer, parallax] : background.bgLayers) {
            const bool drifts = speed == 0 && layer->name == "Mid_2";
            parallax.speedX = drifts ? driftWhenStill : (1 - parallax.scrollX) * speed;
        }
    }
}

REGISTER_KIND(trigZevuvStressBG);
REGISTER_KIND(trigZevuvStressBGEnd);
REGISTER_KIND(trigZevuvBGSwap);
REGISTER_KIND(trigHXA1Scrolling);
REGISTER_KIND(trigForceActive);

}  // namespace qp
