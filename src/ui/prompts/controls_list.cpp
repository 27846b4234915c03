// The four main controls, listed under the HUD.
#include "art/fonts.h"
#include "art/ui/buttons.h"
#include "core/core.h"
#include "dialogue/cutins/cutin.h"
#include "dialogue/cutscene.h"
#include "gimmicks/gimmick.h"
#include "ui/bindings.h"
#include "ui/hud/hud.h"
#include "ui/input_names.h"

namespace qp {
namespace {

struct InputRow {
    Key key;
    PadButton button;
    std::string_view label;
};

void drawInputsGUI(std::initializer_list<InputRow> rows, bool pad, Real opacity) {
    constexpr Real x = 48, gap = 5;
    const Real icon = info(sButtonIconsGP).width;
    const TextStyle keyStyle{.font = fStandard, .align = Align::left, .scale = 0.67, .opacity = opacity, .shadow = 2};
    TextStyle labelStyle = keyStyle;
    labelStyle.scale = 0.4;

    Real y = 252;
    for (const InputRow& row : rows) {
        const std::string name = pad ? "" : keyToString(row.key);
        if (pad) drawSprite(sButtonIconsGP, padInputToIcon(row.button), x, y, {.opacity = opacity});
        drawText(name, x - icon / 2, y, keyStyle);
        drawText(row.label, x + max(textWidth(keyStyle, name), icon) + gap, y, labelStyle);
        y += icon + 8;
    }
}

bool isShown(const oPlayer& pyxa, const oHUD& hud) {
    return hud.visible && !globals().hideAllHUD && !any<class_cutin>() && !cutsceneIsActive() && !pyxa.atGoal;
}

// It names the keys or the buttons of whichever device was used last.
struct oHUD_Controls : Instance, InputFlags {
    bool usualControls = true;  // a gimmick and the hyper form have their own

    oHUD_Controls() { opacity = 0; }

    void step() override {
        depth = 0;
        const oPlayer* pyxa = first<oPlayer>();
        const oHUD* hud = first<oHUD>();
        if (gameIsPaused() || !pyxa || !hud) {
            opacity = 0;
            return;
        }
        // Hidden, it still watches the devices, so that it comes back naming the one in hand.
        opacity = isShown(*pyxa, *hud) ? clamp(opacity * 1.5, 0.1, 1) : 0;
        usualControls = pyxa->state != PLAYER_STATE_GIMMICK && !PlayerIsHyper();
        PlayerInputCheck(*this);
    }

    void drawScreen() override {
        if (opacity <= 0 || !usualControls) return;
        const Bindings& bound = bindings();
        drawInputsGUI({{bound.k_jump, bound.b_jump, "JUMP"},
                       {bound.k_dash, bound.b_dash, "DASH"},
                       {bound.k_punch, bound.b_punch, "ATTACK"},
                       {bound.k_heavy, bound.b_heavy, "BREAK ATK."}},
                      controller, opacity);
    }
};
REGISTER_KIND(oHUD_Controls);

}  // namespace
}  // namespace qp
