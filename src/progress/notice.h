#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/asset.h"

namespace qp {

// A small card that slides into the corner of the screen, over play, menus and scenes alike.
struct Notice {
    Sprite icon;
    std::string heading, text;

    bool operator==(const Notice&) const = default;
};

// Notices take turns, and outlast pauses and rooms; the next one waits for an open text box to close. One that is
// already waiting is not queued again.
void showNotice(const Notice& notice);
// Tells the player that a file was not written.
void showSaveFailure();
// Sets a file aside (see setFileAside) and tells the player under that heading where it went, or that it could not be
// moved. The new name, if it was.
std::optional<std::string> setFileAsideAndTell(std::string_view name, std::string_view reason,
                                               const std::string& heading);
// The same for a file that stays where it is, to be written anew (see copyFileAside).
std::optional<std::string> copyFileAsideAndTell(std::string_view name, std::string_view reason,
                                                const std::string& heading);
// Tells the player under that heading that a file which the game may not read was left as it is, and what follows.
void showUnreadableFile(std::string_view name, const std::string& heading, std::string_view meaning = "");

}  // namespace qp
