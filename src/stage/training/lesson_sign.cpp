#include "stage/training/lesson_sign.h"

#include "art/scenery/simulation.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "dialogue/text.h"
#include "player/player.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// On the screen, in pixels: the margin that keeps a sign off the edges, and the corner of the gauges: the health bars,
// and the REZ and hit counters below them.
constexpr Real screenMargin = 8;
constexpr oLessonSign::Area gauges{0, 0, 345, 195};
constexpr Real fadeRate = 0.1;

bool isWriting(const Instance& thing) { return is<oText>(thing) || is<oButtonPrompt>(thing); }

bool meet(const oLessonSign::Area& one, const oLessonSign::Area& other) {
    return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
}

// The nearest sign within reach of her, if any, measured from where each hangs. Another takes over only once it is in
// view where it hangs, so that none slides in from beyond a wall.
const oLessonSign* signToRead(const oPlayer& pyxa) {
    const oLessonSign* nearest = nullptr;
    Real best = oLessonSign::readingReach;
    for (const oLessonSign& sign : each<oLessonSign>()) {
        if (!sign.current && !sign.inPlainView()) continue;
        const Real away = distanceBetween(sign.x - sign.slid, sign.y, pyxa.x, pyxa.y);
        if (away < best) best = away, nearest = &sign;
    }
    return nearest;
}

// The one that she comes within reach of takes over; out of reach of all, she keeps the last.
bool isCurrent(const oLessonSign& self) {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return false;
    const oLessonSign* near = signToRead(*pyxa);
    return near ? near == &self : self.current;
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
    current = isCurrent(*this);
    slideTo(current && !gameIsPaused() ? slid + slideIntoView() : 0);
    if (gameIsPaused() || !inPlainView()) {
        opacity = 0;
    } else {
        const Real goal = current && !cutsceneIsActive() ? 1 : 0;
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

void oLessonSign::slideTo(Real away) {
    const Real by = away - slid;
    slid = away;
    x += by;
    for (const Ref<>& line : writing) {
        if (line.alive()) line->x += by;
    }
}

// Along the screen only: a sign hangs at the height of its lesson.
Real oLessonSign::slideIntoView() const {
    const Real roomPerPixel = view().width / screenWidth;
    const Area room = panel();
    const bool besideGauges = ConvertToGUI_Y(room.top) < gauges.bottom && ConvertToGUI_Y(room.bottom) > gauges.top;
    const Real leftmost = view().x + ((besideGauges ? gauges.right : 0) + screenMargin) * roomPerPixel;
    const Real rightmost = view().x + view().width - screenMargin * roomPerPixel;
    if (room.left < leftmost) return leftmost - room.left;
    if (room.right > rightmost) return rightmost - room.right;
    return 0;
}

bool oLessonSign::inPlainView() const {
    const Area room = panel();
    const Area screen{ConvertToGUI_X(room.left), ConvertToGUI_Y(room.top), ConvertToGUI_X(room.right),
                      ConvertToGUI_Y(room.bottom)};
    const bool onScreen = screen.left >= screenMargin && screen.top >= screenMargin &&
                          screen.right <= screenWidth - screenMargin && screen.bottom <= screenHeight - screenMargin;
    return onScreen && !meet(screen, gauges);
}

REGISTER_KIND(oLessonSign);

}  // namespace qp
