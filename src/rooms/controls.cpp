// The notice with which a playtest build opens. Every other build passes straight through.
#include "core/core.h"
#include "rooms/notice.h"

namespace qp {
namespace {

void heading(oText& text) {
    headline(text, "-THIS IS THE FINAL PLAYTEST-", 0.75);
    // A beta build stays on the notice. In any other, the Blackout layer is shown before the room
    // change is asked for, so that the heading does not flash by.
    if (game().betaBuild) return;
    showLayer("Blackout");
    gotoRoom(Room::warnings);
}

// headline hands back the text it has set up, so the font is replaced in the same statement, after
// the headline's own settings.
void requests(oText& text) {
    headline(text,
             "Please be respectful of the upcoming launch by:\n\n"
             "Not publicly sharing/streaming game content before launch\n\n"
             "Providing gameplay feedback if possible\n\n"
             "Having fun!\n\n"
             "Things are mostly final, but can still change!",
             0.75)
        .font = fStandard;
}

const RoomSettings settings{Room::controls,
                            {
                                {"heading", heading},
                                {"requests", requests},
                                {"prompt", [](oText& text) { headline(text, ">PRESS ANY KEY<").blink = true; }},
                            }};

}  // namespace
}  // namespace qp
