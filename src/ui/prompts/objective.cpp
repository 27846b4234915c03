/*
 * Runs a task box from opening to removal. While the player touches the zone it opens by openRate
 * a step; once fully open it is active, and typeAndHold carries on even if she leaves. When the
 * hold ends, done is set and slideAway shuts the box and destroys it, as it also does when she
 * leaves before the box has opened.
 */
#include "ui/prompts/objective.h"

#include "art/fonts.h"
#include "core/core.h"
#include "dialogue/dialogue_band.h"
#include "player/player.h"

namespace qp {
namespace {

bool waitsForDialogue(const oObjective& self) { return self.patient && any<oDialogue>(); }

void typeAndHold(oObjective& self, bool touched) {
    self.oTextSign::step();
    // Refilled on each step she stays, so the real countdown of a patient box begins when she
    // leaves.
    if (touched && self.patient) self.timer = self.maxTimer;
    // The timer counts only once typing is over, because the first test skips the decrement; from
    // 180 the hold ends at the 180th count.
    if (self.isTyping() || --self.timer > 0) return;
    self.done = true;
    self.active = false;
}

void slideAway(oObjective& self) {
    constexpr Real closeRate = 0.1;
    self.txt.clear();
    self.currentText.clear();
    if ((self.animProgress -= closeRate) <= 0) destroy(self);
}

}  // namespace

oObjective::oObjective() {
    shapeAsZone(*this);
    spd = 2;
}

void oObjective::step() {
    if (waitsForDialogue(*this)) return;
    const bool touched = touching<oPlayer>(*this);
    if (active) {
        typeAndHold(*this, touched);
    } else if (touched && !done) {
        animProgress = min(animProgress + openRate, 1);
        active = animProgress >= 1;
    } else {
        slideAway(*this);
    }
}

void oObjective::draw() { drawInDebugMode(*this); }

void oObjective::drawScreen() {
    constexpr Real textBuffer = 32;
    if (any<oDialogue>()) return;  // even the kind that goes on meanwhile keeps out of a dialogue's way

    const Real left = boxEdge + textBuffer, room = screenWidth - left - textBuffer / 2;
    drawRectangle(lerp(screenWidth, boxEdge, animProgress), boxTop, screenWidth, boxBot, {.color = colors::black});
    if (!done) drawText(currentText, left, boxTop + textBuffer, {.font = fStandard, .maxWidth = room});
    // The heading stands on the box.
    if (active) drawText(charName, left, boxTop - lineHeight(fTitle), {.font = fTitle, .shadow = 5, .maxWidth = room});
}

oObjective1::oObjective1() {
    maxTimer = timer = 180;
    openRate = 0.1;
    patient = false;
    boxEdge = 1120;
    boxTop = 432;
    boxBot = 528;
}

REGISTER_KIND(oObjective);
REGISTER_KIND(oObjective1);

}  // namespace qp
