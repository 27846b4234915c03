/*
 * Fills the world's globals with what the machine offers, and takes them back at the end. The
 * world they belong to must stay current as long as this object lives.
 */
#include "platform/devices.h"

#include <utility>

#include "platform/speakers.h"
#include "runtime/console.h"
#include "runtime/files.h"
#include "runtime/host.h"
#include "runtime/world.h"

namespace qp {
namespace {

std::filesystem::path takePath(char* fromSdl) {
    // SDL hands over the string, so it is freed here once the path has copied it; null becomes an
    // empty path.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(fromSdl, SDL_free);
    return fromSdl ? fromSdl : "";
}

std::filesystem::path saveFolder() {
    auto folder = takePath(SDL_GetPrefPath("", "QuellanPyxa"));
    // No folder would mean saves that seem to work and are gone at the next start.
    if (folder.empty()) throw std::runtime_error(fmt::format("no folder for saves: {}", SDL_GetError()));
    return folder;
}

bool markerLiesBesideProgram() {
    std::error_code ignored;
    // With an error code, a failed lookup counts as no marker instead of throwing.
    return exists(takePath(SDL_GetBasePath()) / QP_DEVELOPER_MARKER, ignored);
}

}  // namespace

Devices::Devices() : controls_(global<Input>()), speakers_(openSpeakers()) {
    global<SaveArea>().folder = saveFolder();
    global<Host>().developerMarker = markerLiesBesideProgram();
    global<Mixer>().device = speakers_.get();
    if (!speakers_) debugLog("No audio device: playing without sound.");
}

// The mixer must let go before the speakers are destroyed, which happens right after this body.
Devices::~Devices() { global<Mixer>().device = nullptr; }

void Devices::update() {
    // Taking the whole list empties it, so a page is tried once even if opening it fails.
    for (const std::string& url : std::exchange(global<Host>().pagesToOpen, {})) {
        if (SDL_OpenURL(url.c_str()) != 0) debugLog(fmt::format("Could not open {}: {}", url, SDL_GetError()));
    }
}

}  // namespace qp
