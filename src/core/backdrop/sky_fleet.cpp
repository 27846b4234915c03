// The ships that tear through the sky behind Nitra's third act.
#include "art/backgrounds/backdrops.h"
#include "core/core.h"
#include "player/player.h"
#include "sound/common.h"

namespace qp {
namespace {

struct oNTA3Ship : Instance {
    Real speed, travelled;

    void create() override {
        sprite = sFleetShip;
        scaleX = scaleY = 0.67;
        speed = randomInt(27, 128);
        // Starts beyond the view's left edge; scaling by the zoom keeps it there however much is
        // shown.
        x = camera().x - 704 * camera().currentZoom;
        y = camera().y + randomInt(-108, 108) * 4.25 * camera().currentZoom;
    }

    void step() override {
        constexpr Real overhead = 640, gone = 1600;
        if (inHitstop()) return;
        // True in the one step that crosses 640. A ship of speed 100 goes from 600 to 700 in its
        // seventh step and shakes by 12.5 for 15.6 frames; slow ones get at least 5.
        if (travelled < overhead && travelled + speed >= overhead) {
            playSound(snKBWoosh, {.gain = 0.15});
            screenShake(max(5, 4 * speed / 32), max(5, 5 * speed / 32));
        }
        x += speed;
        travelled += speed;
        // The distance is needed too, because a new ship is still off screen and would vanish at
        // once.
        if (travelled >= gone && !objectOnscreen(*this)) destroy(*this);
    }
};

// Sends the ships, now and then one close behind another.
struct controller_NTA3BG : Instance {
    static constexpr Real maxCooldown = 120;
    Real cooldown = maxCooldown;
    bool active = false;

    void step() override {
        if (!any<oCamera>() || inHitstop()) return;
        if (!active) {
            cooldown = maxCooldown;
        } else if (--cooldown <= 0) {
            spawn<oNTA3Ship>(x, y, depth);
            // Gives 90 to 144 frames. One time in four the next line cuts this to between 18 and
            // about 101.
            cooldown = maxCooldown * randomRange(0.75, 1.2);
            if (Chance(0.25)) cooldown *= randomRange(0.2, 0.7);
        }
    }
};

// Starts the fleet with its first step.
struct trig_NTA3BG : Zone {
    void step() override {
        if (!inRoom(Room::windAct3)) return;
        for (controller_NTA3BG& fleet : each<controller_NTA3BG>()) {
            fleet.active = true;
            // Shorter than the usual wait: the first ship comes on the controller's tenth counted
            // step from here.
            fleet.cooldown = 10;
        }
        destroy(*this);
    }
};

// Ends the fleet when the player gets here.
struct trig_NTA3BG_disable : Zone {
    void step() override {
        if (!touching<oPlayer>(*this)) return;
        for (controller_NTA3BG& fleet : each<controller_NTA3BG>()) fleet.active = false;
        destroy(*this);
    }
};

REGISTER_KIND(controller_NTA3BG);
REGISTER_KIND(trig_NTA3BG);
REGISTER_KIND(trig_NTA3BG_disable);

}  // namespace
}  // namespace qp
