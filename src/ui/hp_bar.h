#pragma once

#include "enemies/record.h"

namespace qp {

// The health and break gauges of an attackable, which feeds them every step through EnemyHPBar.
// A boss's stands at the bottom of the screen; a plain one hangs under its owner, in the training room only.
struct oHPBar : Instance {
    enum Level { Healthy, Hurt, Critical, Invulnerable };
    static constexpr Real maxInitTime = 60;
    static constexpr Real fillDone = -99;

    Real percent = 100;
    Real grayCur = 100;  // the trail behind a fall in health
    Level level = Healthy;

    Real armorPercent;        // the break meter, or the stun that is left
    bool armorBreak = false;  // it is the stun
    bool armorExposed = false, armorExposedAlert = false;

    Real visTime, maxVisTime = 120;
    Real armorVisTime;
    bool visOverride = false, invisOverride = false;

    bool bossBar = false;
    Ref<class_attackable> boss;
    Real bossPhase = BOSS_PHASE_ONE;
    Real initDelay, maxInitDelay = 30;  // before it starts to fill
    Real initTime = -1;                 // counts down while it fills
    bool bossBarInit = false;           // the fill has been armed

    int frames = 0;
    Real armorBarSubImg;

    void step() override;
    void draw() override;
    void drawScreen() override;
};

}  // namespace qp
