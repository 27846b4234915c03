// How the autopilot makes her way over the ground, as a player would.
#include "drive/autopilot/autopilot.h"
#include "gimmicks/zones/wind.h"
#include "rooms/spire.h"
#include "support/fight.h"

namespace qp {
namespace {

// A wind that pushes her back harder than she runs is no wall: a dash, which it has no hold on, takes her through.
TEST(Legs, DashesThroughAHeadwindThatOutrunsHer) {
    Street street;
    oPlayer& pyxa = player();
    oWind& wind = spawn<oWind>(512, pyxa.y);
    wind.scaleX = 32;
    wind.scaleY = 8;
    spireHeadwind(wind);
    const Real goal = pyxa.x + 300;
    world().layout.route = {{.x = goal.value(), .y = pyxa.y.value()}};
    drive::Pilot pilot = drive::autopilot();
    int frame = 0;
    street.runUntil(
        [&] {
            pilot(++frame, global<Input>().keyboard);
            return pyxa.x > goal - 40;
        },
        600);
}

}  // namespace
}  // namespace qp
