// Every call to the store that sells the game, and to the web.
#pragma once

#include <string_view>

namespace qp {

void SteamDoUpdate();
// Once true, it stays true.
bool SteamIsReady();
void SteamUnlockAchievement(std::string_view id);
void SteamClearAchievement(std::string_view id);
// Saves this frame and hands it over, if the store has asked for a screenshot.
void SteamScreenshotHandler();

// Opens a page in the player's browser. The address has no scheme.
void urlOpen(std::string_view address);
void openFeedbackSurvey();

}  // namespace qp
