// The tutorial. Each lesson is a panel to read and then something that cannot be passed without it.
#include "art/fonts.h"
#include "dialogue/cast/npc.h"
#include "progress/records.h"
#include "rooms/common.h"
#include "rooms/notice.h"
#include "stage/hub/door.h"
#include "stage/training/tutorial.h"
#include "stage/zones/zones.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// Fills in the objects of the tutorial room. The table at the end binds names to functions that
// receive an object and set its fields: the sky's layers, the crates that want a blow from a given
// side, the tutors' dialogue, the key prompts and the lettering. The texts go through three
// helpers, so that a lesson's title, its explanation and the signs between keys keep one look
// throughout. The way out depends on progress made elsewhere.
void backdrop(oBGController& sky) {
    // At a scrollX of 0.85 the layer keeps up with 85 of every 100 pixels that the view moves, and
    // so slips past by 15. FarBG slips by 5 and drifts at less than half the speed, which is what
    // makes it look farther off.
    setLayerAsBackground(sky, "MidBG", {.scrollX = 0.85, .scrollY = 0.97, .speedX = -0.33});
    setLayerAsBackground(sky, "FarBG", {.scrollX = 0.95, .scrollY = 0.99, .speedX = -0.15});
    setLayerAsBackground(sky, "Water", {});
    setLayerAsBackground(sky, "staticBG", {});
}

// The opening scene brings it to her.
void driftsDown(oCamera& eye) {
    playZoom(eye);
    eye.camSnapOverride = true;
}

// The door leads back to neoH and is open from the start, with no level of its own behind it.
void returnDoor(oDoor& door) {
    door.destination = Room::neoH;
    door.levelText = "Return to Hub";
    door.levelChar = "H";
    door.levelDoor = door.locked = false;
    door.firstLevel = true;
    // Until dozoridoAct1 has been cleared the door is not kept, so a newcomer cannot leave by it
    // in the middle of the lessons.
    keepOnlyIf(door, stageCleared(Room::dozoridoAct1));
}

// Alignment and colour are set after headline, so they hold whatever it chose itself.
void heading(oText& text, std::string words) {
    headline(text, std::move(words), 0.4).align = Align::center;
    text.color = Color::hex(0x38f2ff);
}

// The colour is left as it is, unlike in heading. The size of 0.3 suits a full sentence; "UP or
// DOWN" asks for 0.5.
void note(oText& text, std::string words, Real size = 0.3) {
    text.txt = std::move(words);
    text.font = fStandard;
    text.size = size;
    text.align = Align::center;
}

// Signs that stand between two key prompts, a little larger than a note.
void joiner(oText& text, std::string words) { note(text, std::move(words), 0.4); }

// The direction is that of the blow, with y growing downwards: <0, -1> is an upward hit and <0, 1>
// a downward one.
template <int x, int y>
void solvedBy(oTutCrate& crate) {
    crate.attackDirX = x;
    crate.attackDirY = y;
}

using Keys = KeyboardBindings;
using Pad = PadBindings;

// The prompts are given the address of a binding for the keyboard and one for the pad, not the key
// itself, so the entries need no change when a player picks other controls.
const RoomSettings settings{
    Room::training_sim,
    {
        {"backdrop", backdrop},
        {"driftsDown", driftsDown},
        {"returnDoor", returnDoor},
        {"hitRight", solvedBy<1, 0>},
        {"hitUp", solvedBy<0, -1>},
        {"hitDown", solvedBy<0, 1>},
        {"warmUp", [](zoneComboKeeper& zone) { zone.rez = 2; }},
        {"facesLeft", facesLeft},
        {"facesRight", facesRight},

        {"rezTutor", [](oNPC& tutor) { tutor.diaStartID = "Tutorial_Rez"; }},
        {"damageTutor", [](oNPC& tutor) { tutor.diaStartID = "Tutorial_Dmg"; }},
        {"dodgeTutor", [](oNPC& tutor) { tutor.diaStartID = "Tutorial_Dodge"; }},
        {"armorTutor", [](oNPC& tutor) { tutor.diaStartID = "Tutorial_Armor"; }},
        {"lastTutor", [](oNPC& tutor) { tutor.diaStartID = "Tutorial_End"; }},

        {"jumpKey", controlPrompt<&Keys::k_jump, &Pad::b_jump>},
        {"jumpKey2", controlPrompt<&Keys::k_jump2, &Pad::b_jump2>},
        {"dashKey", controlPrompt<&Keys::k_dash, &Pad::b_dash>},
        {"dashKey2", controlPrompt<&Keys::k_dash2, &Pad::b_dash2>},
        {"attackKey", controlPrompt<&Keys::k_punch, &Pad::b_punch>},
        {"attackKey2", controlPrompt<&Keys::k_punch2, &Pad::b_punch2>},
        {"heavyKey", controlPrompt<&Keys::k_heavy, &Pad::b_heavy>},
        {"heavyKey2", controlPrompt<&Keys::k_heavy2, &Pad::b_heavy>},
        {"or", [](oText& text) { joiner(text, "or"); }},
        {"and", [](oText& text) { joiner(text, "+"); }},
        {"then", [](oText& text) { joiner(text, "->"); }},

        {"move", [](oText& text) { heading(text, "ARROWS OR WASD TO MOVE"); }},
        {"changeControls", [](oText& text) { note(text, "Pause and pick OPTIONS to change controls."); }},
        {"jump", [](oText& text) { heading(text, "JUMP: HOLD TO GO HIGHER"); }},
        {"wallRun", [](oText& text) { heading(text, "UNLIMITED WALL RUNNING"); }},
        {"holdToWall", [](oText& text) { note(text, "Hold toward the wall and keep jumping."); }},
        {"dash", [](oText& text) { heading(text, "DASH"); }},
        {"followRings", [](oText& text) { note(text, "Dash through each ring the way it points."); }},
        {"highSpeed", [](oText& text) { heading(text, "HIGH-SPEED MODE"); }},
        {"downhill", [](oText& text) { note(text, "Dash downhill, keep moving, jump at the ramp."); }},
        {"attack", [](oText& text) { heading(text, "ATTACK"); }},
        {"aimedAttacks", [](oText& text) { heading(text, "AIMED ATTACKS"); }},
        {"upOrDown", [](oText& text) { note(text, "UP or DOWN", 0.5); }},
        {"rezIsLuck", [](oText& text) { note(text, "Hits build REZ: your critical-hit chance."); }},
        {"critsHurt", [](oText& text) { note(text, "Critical hits do 50% more damage. Fill it up!"); }},
        {"healing", [](oText& text) { heading(text, "HEALING"); }},
        {"tenNodes", [](oText& text) { note(text, "This will sting. Every 10 nodes heal you."); }},
        {"dodge", [](oText& text) { heading(text, "DASH INTO ITS ATTACK!"); }},
        {"parry", [](oText& text) { heading(text, "PARRYING"); }},
        {"meetTheSwing", [](oText& text) { note(text, "Meet its swing with a heavy attack."); }},
        {"break", [](oText& text) { heading(text, "BREAK ATTACKS"); }},
        {"breakAnyGuard", [](oText& text) { note(text, "Heavy attacks cost dashes, but break any guard."); }},
        {"moreTips", [](oText& text) { note(text, "More tips: pause in a hub and pick EXTRAS."); }},
    }};

}  // namespace
}  // namespace qp
