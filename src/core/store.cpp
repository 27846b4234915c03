/*
 * Keeps the store client running and passes achievements, screenshots and web pages on to the
 * platform. SteamDoUpdate has to run before SteamIsReady can give true, since it alone here sets
 * the flag in the globals. SteamScreenshotHandler takes two calls for one picture: the first saves
 * it under a new name, the second submits that file.
 */
#include "core/store.h"

#include "build_settings.h"
#include "core/globals.h"
#include "runtime/host.h"
#include "runtime/store.h"

namespace qp {
namespace {

// A screenshot is written when its frame is shown, so the store hears of it a frame later.
struct UnsentScreenshot {
    std::string file;
};

// The random ending makes it unlikely that two pictures from the same second share a name.
std::string newScreenshotName() {
    const Date now = world().date();
    return fmt::format("screenshots/QuellanPyxa_{:04}_{:02}_{:02}-{:02}_{:02}_{:02}-{:03}.png", now.year, now.month,
                       now.day, now.hour, now.minute, now.second, randomInt(0, 999));
}

void submitScreenshot(std::string_view file) {
    // The smaller ratio is the one that fits: a window twice as wide but 1.5 times as high gives
    // 1.5.
    const Real scale = min(Real(windowWidth()) / screenWidth, Real(windowHeight()) / screenHeight);
    storeClient().submitScreenshot(file, toInt(screenWidth * scale), toInt(screenHeight * scale));
}

}  // namespace

void SteamDoUpdate() {
    StoreClient& client = storeClient();
    client.update();
    if (client.isInitialised() && client.statsAreReady()) globals().steam_active = true;
}

bool SteamIsReady() { return globals().steam_active; }

void SteamUnlockAchievement(std::string_view id) {
    if (!storeClient().hasAchievement(id)) storeClient().setAchievement(id);
}

void SteamClearAchievement(std::string_view id) { storeClient().clearAchievement(id); }

void SteamScreenshotHandler() {
    std::string& unsent = global<UnsentScreenshot>().file;
    if (!unsent.empty()) {
        // Empties the name as it is submitted, so the next call can take a new request.
        submitScreenshot(std::exchange(unsent, {}));
    } else if (storeClient().screenshotRequested()) {
        unsent = newScreenshotName();
        saveScreenshot(unsent);
    }
}

void urlOpen(std::string_view address) { openWebPage(fmt::format("https://{}", address)); }
void openFeedbackSurvey() { urlOpen(QP_SURVEY_PAGE); }

}  // namespace qp
