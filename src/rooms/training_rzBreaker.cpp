// Where Pyxa learns the Resonance Breaker: the end of the demo leads here, and the door home to the Central hub.
#include "art/fonts.h"
#include "art/stage/doors.h"
#include "dialogue/textbox.h"
#include "gimmicks/pickups/item_box.h"
#include "progress/saves.h"
#include "progress/unlocks.h"
#include "rooms/common.h"
#include "rooms/notice.h"
#include "stage/hub/door.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// The move is a perk that she owns from here on, switched on and saved at once; Ogenna explains it every time.
void learnsTheBreaker(oPlayer& pyxa) {
    if (!pyxa.canUltimate) {
        if (!perks().perksMap.flag("PERK_ULT")) unlockThing("PERK_ULT");
        pyxa.canUltimate = true;
        SaveCurrentFile();
    }
    start_dialogue(pyxa, "UNLOCK_Breaker");
}

void toHub(oDoor& door) {
    door.destination = Room::neoH;
    door.levelChar = "H";
    door.levelText = "Hub";
    door.lvlTitle = "Return to Hub";
    door.levelDoor = door.locked = false;
    door.sprite = sTutorialDoor;
}

void maxBoxes(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oMonitorRez>;
    spawner.spawnsLeft = 9999;
}

void words(oText& text, std::string line, Real size) {
    text.txt = std::move(line);
    text.font = fStandard;
    text.size = size;
    text.align = Align::center;
}

void breaker(oText& text) {
    headline(text, "-RESONANCE BREAKER-", 0.4).align = Align::center;
    text.color = Color::hex(0x38f2ff);
}

using Keys = KeyboardBindings;
using Pad = PadBindings;

const RoomSettings settings{Room::training_rzBreaker,
                            {
                                {"pyxa", learnsTheBreaker},
                                {"view", zoomInAtPlayer},
                                {"backdrop", practiceBackdrop},
                                {"toHub", toHub},
                                {"maxBoxes", maxBoxes},
                                {"breaker", breaker},
                                {"and", [](oText& text) { words(text, "+", 0.5); }},
                                {"hold", [](oText& text) { words(text, "HOLD", 0.3); }},
                                {"fullOnly", [](oText& text) { words(text, "AT 100% ONLY!", 0.4); }},
                                {"onward", [](oText& text) { headline(text, "->", 1).align = Align::center; }},
                                {"dashKey", controlPrompt<&Keys::k_dash, &Pad::b_dash>},
                                {"heavyKey", controlPrompt<&Keys::k_heavy, &Pad::b_heavy>},
                            }};

}  // namespace
}  // namespace qp
