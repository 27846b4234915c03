#pragma once

#include "bosses/boss.h"
#include "bosses/zaderode/zaderode.h"
#include "rivals/zavo/assist.h"

namespace qp {

struct oDangerRect;

// A colossus that floats at the right of the Nitra District's sky and is hurt only in the core behind its chest
// plates, which part while it attacks. It rains meteors, sends walls of tornadoes and sweeps the sky with shots, and
// every three seconds strikes lightning where Pyxa flies. A hit on its core calls Zavo in, who breaks it open.
struct oWindTitan_weakpoint;
struct oWindTitan : class_enemy, BossRecord, ZavoAssistCall {
    Ref<oWindTitan_weakpoint> weakpoint;
    Real maxLightningCD = 180, lightningCD = 180;
    Real lightningX;
    Ref<oDangerRect> dangerRect;  // the warning of the next bolt
    Real maxNodeSpawnTimer = 180, nodeSpawnTimer = 270;
    Real shotAngle, shotAngleInverse, shotAngleRate;

    oWindTitan();
    void create() override;
    void step() override;
};

// Its core. It passes every hit on to the titan and is whole again at once.
struct oWindTitan_weakpoint : class_attackable {
    Ref<oWindTitan> titan;

    oWindTitan_weakpoint();
    void create() override;
    void step() override;
    void draw() override {}
};

// A burning rock that falls down and to the left. A charged jet shot breaks it; plain ones break on it.
struct oWindTitan_meteor : class_hazard {
    Real timer = 180;
    Real baseSpeed = 9;

    oWindTitan_meteor();
    void create() override;
    void step() override;
};

// The tornado of ZADERODE's storm, which here flies straight on at its height.
struct oWindTitan_tornado : oCloudTornado {
    void step() override;
};

// Picks one of its attacks, never the last one again.
void WindTitanAttackCheck(oWindTitan& self);

// Eight volleys of three meteors from above the top of its sky.
void WND_ATK_Meteor(oWindTitan& self);
// Six walls of tornadoes in from the right, each with two or three gaps.
void WND_ATK_Tornado(oWindTitan& self);
// Two streams that sweep the sky from top and bottom to the middle, and two wider ones outside them; then back.
void WND_ATK_ShootFan(oWindTitan& self);
// Five bursts of five shots in a fan, each aimed at her.
void WND_ATK_ShootSpread(oWindTitan& self);
// The bolt from the top of its sky where the warning stood.
void WND_ATK_Lightning(oWindTitan& self);
// No choice of its own leads to it.
void WND_ATK_Ultimate(oWindTitan& self);

}  // namespace qp
