// The gauges in the top-left corner of the screen. In a hub they give way to the bank.
#pragma once

#include <optional>

#include "player/states.h"
#include "runtime/runtime.h"

namespace qp {

// What the HUD last saw of the player. It outlives her, so the gauges still show something after a death.
struct PlayerMirror {
    PlayerState state = PLAYER_STATE_FREE;
    PlayerStatus status = PLAYER_STATUS_NONE;
    PlayerForm form = PLAYER_FORM_BASE;
    int HP = 0, nodes = 0, dashes = 0;
    bool shield = false;
    int shieldHP = 0;

    Real trueRez, rezMaxedTimePercent;
    Real comboTimer;
    std::optional<int> comboCount;  // one hit is no combo
    Real dodgeCD, dashCD, maxDashCD;
    bool canRevive = false, revived = false;

    Real rzGainLvl, dashEffLevel;
    bool rezShieldUnlock = false, useFreezeStun = false;

    bool hyperForm() const { return form == PLAYER_FORM_HYPER; }
};

// The big percentage under the frame.
struct RezReadout {
    Real rez;
    std::string rezText;
    Font rezFont;
    int shakeFramesX = 0, shakeFramesY = 0;  // a loss shakes it sideways, a gain up and down
    int hudFontBlinkCD = 0;
};

struct oHUD : Instance, PlayerMirror, RezReadout {
    Real rezAlpha;  // of the combo counter
    bool meetingPlayer = false;
    int ignoreFrames = 0;  // steps in which it does not look at her
    int frames = 0, invincFrames = 0, hyperFrames = 0;

    oHUD();
    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

// Makes the HUD, unless there is one.
void CreatePlayerGUI();
void DestroyGUI();
// For what takes over the whole screen.
void showHUDAndTimer(bool shown);

// The opacity of whatever would hide the player.
inline Real hudOpacity(bool meetingPlayer) { return meetingPlayer ? 0.33 : 1; }
// The other of the hyper form's two flickering fonts.
Font nextHyperFont(Font current);

}  // namespace qp
