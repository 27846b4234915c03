#include "progress/notice.h"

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
    int frames = 0;
    bool cutShort = false;  // it went away for a text box before its time, and comes again in full

    oNotices() { persistent = true; }

    // A card waits while a text box is open, where the box would hide it. One that is out when a box opens slides away
    // at once, from wherever it is in its slide.
    void step() override {
        if (textboxIsOpen()) {
            if (frames == 0) return;
            if (frames < duration - slideFrames) {
                frames = duration - min(frames, slideFrames);
                cutShort = true;
            }
        }
        if (++frames < duration) return;
        frames = 0;
        if (std::exchange(cutShort, false)) return;
        queue.pop_front();
        if (queue.empty()) destroy(*this);
    }

    void drawEnd() override {
        if (frames == 0) return;  // not out yet
        constexpr Real margin = 16, textLeft = 92, textWidth = 280;
        const SpriteInfo& card = info(sNoticeCard);
        const Real hidden = 1 - min(Real(min(frames, duration - frames)) / slideFrames, 1);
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
