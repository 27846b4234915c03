// The reminder to rest, shown before the title screen.
#include "art/fonts.h"
#include "art/ui/reminder.h"
#include "core/core.h"
#include "sound/combat.h"
#include "sound/dialogue.h"
#include "ui/start/start_screens.h"

namespace qp {
namespace {

// All in steps since the screen began. The last 30, from 420 to 450, are the way out.
constexpr int warningFrame = 5, skippableFrame = 10, settledFrame = 60, exitFrame = 420, endFrame = 450;
constexpr Real bgFlavorTopXTarg = 32, bgFlavorBotXTarg = 1248;

// A picture that breathes, between two lines that fly in from opposite sides.
struct oTakeABreak : Instance {
    int frames = 0;
    Real size = 1;
    Real bgFlavorTopX = -1280, bgFlavorBotX = 2560;
    Real velX;

    void step() override {
        ++frames;
        // A press jumps to the way out instead of leaving at once, so the flight still plays. From
        // 420 on, presses are ignored, or they would set the count back.
        if (frames >= skippableFrame && frames < exitFrame && anythingPressed()) frames = exitFrame;
        if (frames == warningFrame) playSound(snBossCutinWarning, {.gain = 0.8, .pitch = 1.05});

        if (frames < exitFrame) size = 1 + 0.1 * sinRad(frames / 60.0);
        if (frames <= settledFrame) slideIn();
        if (frames > settledFrame && frames <= exitFrame) spread(0.15);
        if (frames >= exitFrame) flyOff();
        if (frames == endFrame) gotoRoom(Room::start);
    }

    void drawScreen() override {
        TextStyle style{.font = fMenu, .scaleX = 0.9, .shadow = 8, .maxWidth = 1160};
        drawSprite(sTakeABreak, frames / 8, screenWidth / 2, screenHeight / 2, {.scale = size});
        drawText(">> THIS GAME IS PRETTY FLASHY AND KINDA MASHY >>", bgFlavorTopX, 8, style);
        style.align = Align::bottomRight;
        drawText("<< IF YOUR HANDS OR HEAD FEEL WEIRD, TAKE A BREAK <<", bgFlavorBotX, 712, style);
    }

    void slideIn() {
        const auto glide = [](Real& at, Real target) { at = Approach(at, target, max(abs(target - at) / 5, 8)); };
        // Both lines start 1312 from their targets and move alike, so testing the upper one is
        // enough. The first step covers a fifth, 262.4, and no step is shorter than 8.
        if (bgFlavorTopXTarg - bgFlavorTopX > 15 && frames < settledFrame) {
            glide(bgFlavorTopX, bgFlavorTopXTarg);
            glide(bgFlavorBotX, bgFlavorBotXTarg);
            return;
        }
        bgFlavorTopX = bgFlavorTopXTarg;
        bgFlavorBotX = bgFlavorBotXTarg;
        // Arriving early moves the clock on to 60, so the slow drift begins with the next step.
        frames = settledFrame;
    }

    void spread(Real distance) {
        bgFlavorTopX += distance;
        bgFlavorBotX -= distance;
    }

    void flyOff() {
        if (frames == exitFrame) playSound(snAEGPunch);
        // Shrinking by a quarter never reaches 0, so the picture is dropped once it is down to a
        // tenth, after eight or nine steps.
        if ((size *= 0.75) <= 0.1) size = 0;
        // The floor of 5 starts the doubling from rest: 10, 20, 40 and so on, on top of a steady
        // 40.
        velX = max(velX, 5) * 2;
        spread(40 + velX);
    }
};
REGISTER_KIND(oTakeABreak);

}  // namespace
}  // namespace qp
