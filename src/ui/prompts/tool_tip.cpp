/*
 * Puts a typed hint above a signboard when the player comes within range, and removes it some
 * steps after she has gone. The two are tied by signText: while it is set, no second sign is
 * spawned.
 */
#include "ui/prompts/tool_tip.h"

#include "art/ui/prompts.h"
#include "core/core.h"
#include "dialogue/text.h"
#include "player/player.h"

namespace qp {
namespace {

void putSignUp(oToolTip& self) {
    oTextSign& sign = spawn<oTextSign>(self.x, self.y - 32, layerDepth("GUI"));
    sign.txt = self.txt;
    sign.size = 0.5;
    sign.spd = 0.75;
    self.signText = sign;
    if (self.focused) camera().follow = sign;
    player().key_up_tap = false;
}

void takeSignDown(oToolTip& self) {
    if (!self.signText) return;
    // The camera goes back to the player only if it still follows this sign, so another target set
    // meanwhile is kept.
    if (camera().follow == Target(self.signText)) camera().follow = kind<oPlayer>;
    destroy(self.signText);
}

}  // namespace

oToolTip::oToolTip() {
    sprite = sToolTip;
    deactiveOverride = true;  // asleep, it could not take its sign down
}

void oToolTip::step() {
    constexpr int lingerFrames = 10;
    const oPlayer* pyxa = first<oPlayer>();
    active = pyxa && distanceBetween(x, y, pyxa->x, pyxa->y) <= range;
    if (active) {
        deactiveTimer = lingerFrames;
        if (!signText) putSignUp(*this);
    } else if (countDown(deactiveTimer); deactiveTimer == 0) {
        takeSignDown(*this);
    }
}

void oToolTip::cleanUp() { takeSignDown(*this); }

REGISTER_KIND(oToolTip);

}  // namespace qp
