#include "stage/training/lesson_sign.h"

#include "art/scenery/simulation.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "dialogue/text.h"
#include "player/player.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// On the screen, in pixels: the margin that keeps a sign off the edges, and the two boxes of the gauges in the top
// left corner, the health bars and the REZ counter below them.
constexpr Real screenMargin = 8;
constexpr oLessonSign::Area healthBars{0, 0, 345, 105}, rezCounter{0, 0, 135, 195};
constexpr Real fadeRate = 0.1;

bool isWriting(const Instance& thing) { return is<oText>(thing) || is<oButtonPrompt>(thing); }

bool meet(const oLessonSign::Area& one, const oLessonSign::Area& other) {
    return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
}

// The nearest sign within reach of her, if any.
const oLessonSign* signToRead(const oPlayer& pyxa) {
    const oLessonSign* nearest = nullptr;
    Real best = oLessonSign::readingReach;
    for (const oLessonSign& sign : each<oLessonSign>()) {
        const Real away = distanceBetween(sign.x, sign.y, pyxa.x, pyxa.y);
        if (away < best) best = away, nearest = &sign;
    }
    return nearest;
}

bool wantsReading(const oLessonSign& self) {
    if (cutsceneIsActive()) return false;
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa && signToRead(*pyxa) == &self;
}

}  // namespace

oLessonSign::oLessonSign() {
    sprite = sLessonPanel;
    opacity = 0;
}

void oLessonSign::roomStart() {
    const Area here = panel();
    for (Instance& thing : each<Instance>()) {
        if (isWriting(thing) && here.holds(thing.x, thing.y)) {
            writing.emplace_back(thing);
            thing.opacity = 0;
        }
    }
}

// Half a sign is never shown, so one that slips off the screen goes at once.
void oLessonSign::step() {
    if (gameIsPaused() || !inPlainView()) {
        opacity = 0;
    } else {
        const Real goal = wantsReading(*this) ? 1 : 0;
        opacity = goal > opacity ? min(opacity + fadeRate, goal) : max(opacity - fadeRate, goal);
    }
    for (const Ref<>& line : writing) {
        if (line.alive()) line->opacity = opacity;
    }
}

void oLessonSign::draw() {
    if (opacity > 0) drawSelf(*this);
}

oLessonSign::Area oLessonSign::panel() const {
    const SpriteInfo& look = info(sprite);
    const Real left = x - look.originX * abs(scaleX), top = y - look.originY * abs(scaleY);
    return {left, top, left + look.width * abs(scaleX), top + look.height * abs(scaleY)};
}

bool oLessonSign::inPlainView() const {
    const Area room = panel();
    const Area screen{ConvertToGUI_X(room.left), ConvertToGUI_Y(room.top), ConvertToGUI_X(room.right),
                      ConvertToGUI_Y(room.bottom)};
    const bool onScreen = screen.left >= screenMargin && screen.top >= screenMargin &&
                          screen.right <= screenWidth - screenMargin && screen.bottom <= screenHeight - screenMargin;
    return onScreen && !meet(screen, healthBars) && !meet(screen, rezCounter);
}

REGISTER_KIND(oLessonSign);

}  // namespace qp
