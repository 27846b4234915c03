#include "support/autoplay.h"

#include "drive/autopilot/autopilot.h"
#include "drive/autopilot/protection.h"
#include "player/player.h"
#include "runtime/input.h"

namespace qp {

bool playUntil(TestWorld& world, const std::function<bool()>& done, int limit) {
    drive::Pilot pilot = drive::autopilot();
    for (int frame = 1; frame <= limit; ++frame) {
        // A scene may take her off the stage for a while.
        oPlayer* pyxa = first<oPlayer>();
        if (done() || (pyxa && pyxa->atGoal)) return true;
        if (pyxa) drive::protect(*pyxa);
        pilot(frame, global<Input>().keyboard);
        world.run();
    }
    return false;
}

}  // namespace qp
