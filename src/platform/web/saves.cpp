#include "platform/web/saves.h"

#include <emscripten/emscripten.h>

#include "runtime/console.h"
#include "runtime/files.h"
#include "runtime/world.h"

namespace qp {
namespace {

// Where module.js mounts the browser's storage.
constexpr const char* saveFolder = "/saves";

// Whether the saves that the browser already held could be read. If not, nothing may be handed back: the browser
// would take the empty folder for the truth and forget them.
EM_JS(bool, savesWereRead, (), { return Module.savesWereRead ? 1 : 0; });
EM_JS(void, keepSaves, (), { Module.keepSaves(); });
EM_JS(void, readSavesAgain, (), { Module.readSavesAgain(); });
EM_JS(void, shareByAddingInPage, (const char* name, int number), { Module.shareByAdding(UTF8ToString(name), number); });

}  // namespace

// module.js calls this when the browser would not keep a change, and the player must be told.
extern "C" EMSCRIPTEN_KEEPALIVE void browserRefusedSaves() {
    debugLog("The browser did not keep the saves.");
    global<SaveArea>().refusals++;
}

// module.js calls this when another tab's changes have come into the folder.
extern "C" EMSCRIPTEN_KEEPALIVE void browserSavesChangedElsewhere() { global<SaveArea>().changesElsewhere++; }

// And this when the last look that the game asked for is over, whether or not anything came.
extern "C" EMSCRIPTEN_KEEPALIVE void browserLookedElsewhere() { global<SaveArea>().looking = false; }

// And this when another tab's change of a file shared by adding overtook this tab's, which came in in its place.
extern "C" EMSCRIPTEN_KEEPALIVE void browserAdditionOvertaken(int number) {
    SaveArea& area = global<SaveArea>();
    if (number >= 0 && number < std::ssize(area.addedTo)) area.overtaken.insert(area.addedTo[number]);
}

BrowserSaves::BrowserSaves() {
    SaveArea& area = global<SaveArea>();
    area.folder = saveFolder;
    if (!savesWereRead()) debugLog("The browser's storage could not be read: saves last only as long as the page.");
    area.keep = [] {
        if (!savesWereRead()) return false;
        keepSaves();
        return true;
    };
    area.lookElsewhere = [] {
        if (!savesWereRead()) return false;
        readSavesAgain();
        return true;
    };
    area.shareAdded = [](int number, const std::string& name) { shareByAddingInPage(name.c_str(), number); };
    for (int number = 0; number < std::ssize(area.addedTo); ++number) area.shareAdded(number, area.addedTo[number]);
}

BrowserSaves::~BrowserSaves() {
    SaveArea& area = global<SaveArea>();
    area.keep = nullptr;
    area.lookElsewhere = nullptr;
    area.shareAdded = nullptr;
}

}  // namespace qp
