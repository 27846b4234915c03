// The end of every boss: the game stands still on the last blow, and then the boss burns out.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// For a create event. Without it the boss has no KO sequence. A major KO stands still for longer.
inline void armKOSequence(class_attackable& self, Real frames, bool major) {
    self.boomTimer = self.maxBoomTimer = frames;
    self.majorBossBoom = major;
}

// One frame of the sequence. After the still it runs boomScript, or else sprays explosions.
void bossBoomTimer(class_attackable& self);

// For a boomScript that has taken over for good and ends the fight itself: the sequence is over, and the game is let
// go as at its end.
void endKOSequence(class_attackable& self);

// For each step of a beaten boss: runs the sequence, and is true once that is over and the boss should end itself.
bool playKOSequence(class_attackable& self);
// The same for a boss that goes down where it stands: on its first frame at no health its bar empties, and it stops.
bool playKOWhereItStands(class_attackable& self);

// The backdrop of the still, over which only the player and the boss are seen.
struct oBossKOZoom : Instance {
    static constexpr Real maxInitFrames = 5;

    Real duration = 60;
    Real initFrames = maxInitFrames;
    bool major = false;
    Ref<class_attackable> boss;

    oBossKOZoom();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
    void cleanUp() override;
};

}  // namespace qp
