/*
 * Zones that wait for something of a chosen kind to touch them, act once and are gone. Each step
 * tests the touch, starts its scene, conversation or title, and destroys the zone last, so that
 * the zone can still serve as the caller of what it starts.
 */
#include "dialogue/triggers.h"

#include "core/core.h"
#include "dialogue/commands.h"
#include "dialogue/scenes/scenes.h"
#include "player/player.h"
#include "progress/stages.h"
#include "ui/hud/level_intro.h"

namespace qp {
namespace {

// She has found the pit for herself, so the warning about it need not come.
void DIA_Pitfall() {
    for (trig_dialogue& trigger : each<trig_dialogue>()) {
        if (trigger.diaStartID == "ActDia_CD1-S2") destroy(trigger);
    }
}
REGISTER_COMMAND(DIA_Pitfall);

}  // namespace

trig_cut::trig_cut() : trigObject(kind<oPlayer>), cutsceneScript(CUT_Test_Start) {}

void trig_cut::step() {
    if (!touching(trigObject, *this)) return;
    cutsceneScript(*this);
    destroy(*this);
}

REGISTER_KIND(trig_cut);

trig_dialogue::trig_dialogue() : trigObject(kind<oPlayer>) {}

void trig_dialogue::step() {
    // A touch during a room transition is not lost: the zone stays and tests again on the next
    // step.
    if (!transitionIsIdle() || !touching(trigObject, *this)) return;
    // Without a key no box opens, but the zone is used up all the same.
    if (!diaStartID.empty()) {
        obj_textbox& box = start_dialogue(*this, diaStartID);
        // The first row's commands have already run by now. These settings only have to arrive
        // before the box's first step.
        box.stop_player_control = !givePlayerControl;
        box.position = textBoxPos;
    }
    destroy(*this);
}

REGISTER_KIND(trig_dialogue);

void trigIntroText::create() {
    Zone::create();
    triggerObject = kind<oPlayer>;
    topText = fmt::format("{} -", getWorldName(getStageHub(room())));
    // In other rooms the bottom line and the color stay as they were set.
    if (inRoom(Room::groundAct3)) bottomText = "ACT 3 -";
    if (inRoom(Room::waterAct4)) {
        bottomText = "ACT 4 -";
        color = colors::yellow;
    }
}

void trigIntroText::step() {
    if (!touching(triggerObject, *this)) return;
    displayLevelIntro(topText, bottomText, duration, textSpeed, color);
    destroy(*this);
}

REGISTER_KIND(trigIntroText);

}  // namespace qp
