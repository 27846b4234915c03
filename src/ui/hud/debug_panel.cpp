#include "ui/hud/debug_panel.h"

#include "art/fonts.h"
#include "combat/moves.h"
#include "combat/shelved/moves.h"
#include "core/core.h"
#include "dialogue/text.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/barrel.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/launchers/perch.h"
#include "gimmicks/tubes/tube.h"
#include "runtime/host.h"

namespace qp {
namespace {

struct NamedScript {
    Script<Player> script;
    std::string_view name;
};

// clang-format off
#define MOVE(function) {function, #function}
const NamedScript moves[] = {
    MOVE(ATK_jab_1), MOVE(ATK_jab_2), MOVE(ATK_jab_3), MOVE(ATK_jab_inf2), MOVE(ATK_up), MOVE(ATK_up_new),
    MOVE(ATK_down), MOVE(ATK_Nair), MOVE(ATK_Fair), MOVE(ATK_Uair), MOVE(ATK_Dair), MOVE(ATK_Dair_OLD),
    MOVE(attack_homing), MOVE(CATK_01), MOVE(UATK_ResonanceBreaker),
    MOVE(BATK_Neutral), MOVE(BATK_Neutral_2), MOVE(BATK_Up), MOVE(BATK_Up_2), MOVE(BATK_Down), MOVE(BATK_Down_1_OLD),
    MOVE(BATK_Down_2), MOVE(BATK_Side_1), MOVE(BATK_Side_2), MOVE(BATK_Maxout),
    MOVE(EXATK_Neutral), MOVE(EXATK_Up), MOVE(EXATK_Down), MOVE(EXATK_Dash), MOVE(EXATK_Transform),
    MOVE(EXATK_Counter), MOVE(EXATK_AltCounter),
    MOVE(SPATK_MeteorSpinCharge), MOVE(SPATK_MeteorSpin), MOVE(SPATK_MeteorDownJump), MOVE(SPATK_OrbitalMirror),
    MOVE(SPATK_SolarSting), MOVE(SPATK_GrindBoost), MOVE(SPATK_StartScreen), MOVE(SPATK_Blank),
};
#undef MOVE
// clang-format on

const NamedScript gimmicks[] = {
    {PlayerGimmick_Board, "BOARD"},
    {PlayerGimmick_Drill, "DRILL"},
    {PlayerGimmick_GenericNoControl, "NOCONTROL"},
    {PlayerGimmick_Grind, "GRIND"},
    {PlayerGimmick_Jet, "JET"},
    {PlayerGimmick_JumpPad_Cling, "JUMPPAD_CLING"},
    {PlayerGimmick_StickyLaunchPad, "LAUNCHPAD"},
    {PlayerGimmick_Cannon, "CANNON"},
    {PlayerGimmick_CannonShot, "CANNONSHOT"},
    {PlayerGimmick_RailCannonShot, "R-CANNONSHOT"},
    {PlayerGimmick_GigaBounce, "GIGABOUNCE"},
    {PlayerGimmick_Tube, "TUBE"},
    {PlayerGimmick_JumpPad, "JUMPPAD"},
    {PlayerGimmick_Perch, "PERCH"},
};

std::string_view nameIn(std::span<const NamedScript> table, Script<Player> script) {
    for (const NamedScript& row : table) {
        if (row.script == script) return row.name;
    }
    return "NONE";
}

std::string_view modeName() {
    switch (getGameMode()) {
        case GAME_MODE_STORY: return "NORMAL";
        case GAME_MODE_STAGE_RUSH_PURE: return "STAGE RUSH: PURE";
        case GAME_MODE_STAGE_RUSH: return "STAGE RUSH";
        case GAME_MODE_BOSS_RUSH_PURE: return "BOSS RUSH: PURE";
        case GAME_MODE_BOSS_RUSH: return "BOSS RUSH";
        default: return "OTHER";
    }
}

std::string_view statusName(std::size_t status) {
    constexpr std::array<std::string_view, 8> names{"NONE",   "INVINCIBLE", "NONE",      "HYPER",
                                                    "SLOWED", "BURNING",    "PARALYZED", "FLOATY"};
    return status < names.size() ? names[status] : "NONE";
}

std::pair<std::string_view, Real> stateAndTimer(const Player& pyxa) {
    switch (pyxa.state) {
        case PLAYER_STATE_WALLJUMP: return {"WALLJUMP", 0};
        case PLAYER_STATE_CLING: return {"CLING", pyxa.clingTimer};
        case PLAYER_STATE_SLIDE: return {"SLIDE", 0};
        case PLAYER_STATE_DASH: return {"DASH", pyxa.dashFrames};
        case PLAYER_STATE_ATTACK: return {"ATTACK", pyxa.elapsedATKFrames};
        case PLAYER_STATE_CHARGE: return {"CHARGE", 0};
        case PLAYER_STATE_RAILREQ:
        case PLAYER_STATE_GIMMICK: return {"GIMMICK", 0};
        case PLAYER_STATE_HIT: return {"HIT", 0};
        case PLAYER_STATE_DEAD: return {"DEAD", 0};
        case PLAYER_STATE_REVIVE: return {"REVIVED", 0};
        default: return {"FREE", 0};
    }
}

std::string_view plain(std::string_view name) { return name; }
// Flags come out as 1 and 0.
double plain(Real number) { return (round(number * 100) / 100).value(); }

std::string describe(const Player& pyxa) {
    std::string text;
    const auto line = [&](std::string_view format, auto... values) {
        text += fmt::format(fmt::runtime(format), plain(values)...) + '\n';
    };
    const auto [state, stateTimer] = stateAndTimer(pyxa);
    const Script<Player> none;

    line("Game Mode: {}", modeName());
    line("Rewatching scene: {}", game().rewatchingScene);
    line("XY coord: ({}, {})", pyxa.x, pyxa.y);
    line("Velocity: ({}, {})", pyxa.velX, pyxa.velY);
    line("Grav/Base/Timer: ({}/ {}/ {})", pyxa.grav, pyxa.baseGrav, pyxa.gravTimer);
    line("HrzDir/FacDir/ZHDir/FrcDir: {}/{}/{}/{}", pyxa.horzDir, pyxa.facingDir, pyxa.zeroHorzDir, pyxa.forceDir);
    line("Addl. impulse: ({}, {})", pyxa.addlX, pyxa.addlY);
    line("Can control/No ctrl frames: {} / {}", pyxa.hasControl && pyxa.noControlFrames <= 0, pyxa.noControlFrames);
    line("Stored Momentum/Frames: {}/ {}", pyxa.storedMomentum, pyxa.momentumFrames);
    line("On ground/close grnd/wall/ceil: {}/{}/{}/{}", pyxa.onGround, pyxa.closeToGround, pyxa.onWall, pyxa.atCeil);
    line("Invincible/iFrames: {} / {}", pyxa.iFrames || pyxa.recoveryFrames > 0, pyxa.recoveryFrames);
    line("Status/Stat. Time: {} / {}", statusName(pyxa.status), pyxa.statusTimer);
    line("State: {} / {}", state, stateTimer);
    line("Atk Script: {} Last/Rpts/Stale/Time:{}/{}/{}/{}",
         nameIn(moves, pyxa.state == PLAYER_STATE_ATTACK ? pyxa.attackScript : none), nameIn(moves, pyxa.lastAttack),
         pyxa.repeatAttacks, pyxa.rezFactor == 0, pyxa.repeatAttackResetTimer);
    line("Gimmick: {}", nameIn(gimmicks, pyxa.state == PLAYER_STATE_GIMMICK ? pyxa.gimmickScript : none));
    line("Slope/Ceiling Angle: {} / {}", pyxa.slopeAngle, pyxa.ceilAngle);
    line("Hitstop Frames: {}", globals().hitstopFrames);
    return text;
}

// The uncapped rate jumps about, so the text shows its recent peak.
struct FrameRatePeak {
    int maxRealFPS = 0;
};

oText& makeFrameRateText() {
    oText& text = spawn<oText>(0, screenHeight - 64, 90);
    text.gui = true;
    text.font = fStandard;
    text.align = Align::topLeft;
    text.size = 0.5;
    return text;
}

}  // namespace

void drawDebugHUD(const Instance& hud) {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || !(game().debugMode || game().debugOverlay)) return;

    const std::string text = describe(*pyxa);
    const TextStyle style{.font = fDebug, .scale = 0.33};
    const Real top = hud.y + 112;
    drawRectangle(0, top, hud.x + textWidth(style, text) + 5, top + 16 + textHeight(style, text) + 5,
                  {.color = colors::black, .opacity = 0.25});
    drawText(text, 16, top + 16, style);
}

void showTrainingText() {
    game_system& system = game();
    if (!system.trainingText) system.trainingText = makeFrameRateText();

    int& peak = global<FrameRatePeak>().maxRealFPS;
    peak = max(system.frames % 10 == 0 ? 0 : peak, uncappedFrameRate());
    system.trainingText->visible = system.showFPS;
    if (system.showFPS) system.trainingText->txt = fmt::format("FPS: {}\nREAL FPS: {}", measuredFrameRate(), peak);
}

}  // namespace qp
