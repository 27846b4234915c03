#include "progress/notice.h"

#include <algorithm>
#include <deque>

#include "art/fonts.h"
#include "art/progress/panels.h"
#include "core/core.h"
#include "dialogue/textbox.h"
#include "runtime/files.h"

namespace qp {
namespace {

struct oNotices : class_system {
    static constexpr int duration = 210, slideFrames = 10;

    std::deque<Notice> queue;
    int frames = 0;  // how much of its time the card at the front has been out
    int shown = 0;   // how far it has slid in, up to slideFrames

    oNotices() { persistent = true; }

    // A card waits while a text box is open, where the box would hide it. One that is out when a box opens slides away,
    // from wherever it is in its slide, and its time stands still until the box has closed; then it slides in again
    // and is out for the rest of its time. Once it has begun to leave, it goes.
    void step() override {
        const bool leaving = frames >= duration - slideFrames;
        if (textboxIsOpen() && !leaving) {
            shown = std::max(shown - 1, 0);
            return;
        }
        ++frames;
        shown = std::min({shown + 1, slideFrames, duration - frames});
        if (frames < duration) return;
        frames = shown = 0;
        queue.pop_front();
        if (queue.empty()) destroy(*this);
    }

    void drawEnd() override {
        if (shown == 0) return;  // not out, or sent away
        constexpr Real margin = 16, textLeft = 92, textWidth = 280;
        const SpriteInfo& card = info(sNoticeCard);
        const Real hidden = 1 - Real(shown) / slideFrames;
        const Real left = margin - (card.width + margin) * hidden * hidden;
        const Real middle = screenHeight - margin - card.height / 2;

        const Notice& notice = queue.front();
        drawSprite(sNoticeCard, 0, left, middle);
        drawSprite(notice.icon, frames / 5, left + 52, middle);
        TextStyle style{.font = fMenu2, .align = Align::left, .maxWidth = textWidth};
        style.scale = 0.55;
        drawText(notice.text, left + textLeft, middle + 14, style);
        style.scale = 0.36;
        style.color = Color::hex(0xffd23e);
        drawText(notice.heading, left + textLeft + 6, middle - 15, style);
    }
};

}  // namespace

void showNotice(const Notice& notice) {
    std::deque<Notice>& queue = (any<oNotices>() ? the<oNotices>() : spawn<oNotices>(0, 0)).queue;
    if (std::find(queue.begin(), queue.end(), notice) == queue.end()) queue.push_back(notice);
}

void showSaveFailure() {
    // A page saves into the browser's storage, which a private window or a full quota refuses.
    showNotice({sNoticeWarning, "COULD NOT SAVE", game().htmlBuild ? "The browser refused it" : "Check your disk"});
}

namespace {

std::optional<std::string> tellWhereItWent(std::string_view name, std::optional<std::string> aside,
                                           const std::string& heading) {
    if (aside) debugLog(fmt::format("{} was set aside as {}.", name, *aside));
    showNotice({sNoticeWarning, heading, aside ? "Kept as " + *aside : "Check your disk"});
    return aside;
}

}  // namespace

std::optional<std::string> setFileAsideAndTell(std::string_view name, std::string_view reason,
                                               const std::string& heading) {
    return tellWhereItWent(name, setFileAside(name, reason), heading);
}

std::optional<std::string> copyFileAsideAndTell(std::string_view name, std::string_view reason,
                                                const std::string& heading) {
    return tellWhereItWent(name, copyFileAside(name, reason), heading);
}

void showUnreadableFile(std::string_view name, const std::string& heading, std::string_view meaning) {
    debugLog(fmt::format("{} cannot be read, and is left as it is.", name));
    showNotice(
        {sNoticeWarning, heading, meaning.empty() ? "Left as it is" : fmt::format("Left as it is; {}", meaning)});
}

}  // namespace qp
