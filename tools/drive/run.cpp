/*
 * Plays one game from booting to its end. The constructor sets up the world and its globals from
 * the options; play then chooses the pilot, boots, and runs frames until a goal, the frame limit
 * or a request to quit. In each frame the pilot sets the keys, the world runs, the report takes
 * note, and the screen shows or saves the result. Frame numbers come from the report, so whatever
 * happens before noteFrame uses frames() + 1 and whatever happens after uses frames().
 */
#include "drive/run.h"

#include "core/build_flags.h"
#include "core/game.h"
#include "drive/autopilot/autopilot.h"
#include "drive/autopilot/protection.h"
#include "player/player.h"
#include "runtime/console.h"
#include "runtime/files.h"
#include "runtime/host.h"

namespace qp::drive {
namespace {

Room roomNamed(const std::string& name) {
    if (const auto room = findRoom(name)) return *room;
    throw std::runtime_error("no room is named " + name);
}

// With --god alone the autopilot is told not to defend, but --hunt makes it defend even then. An
// unknown district throws, which play turns into an error.
Pilot choosePilot(const Options& options) {
    if (options.monkey) return monkey(options.seed);
    if (options.autopilot) {
        const std::optional<Room> district =
            options.district.empty() ? std::nullopt : std::optional(roomNamed(options.district));
        return autopilot({.defends = !options.god || options.hunt,
                          .hunts = options.hunt,
                          .district = district,
                          .mode = options.mode});
    }
    if (!options.keysFile.empty()) return keysFromFile(options.keysFile);
    return [](int, Input::Keys&) {};
}

// --at and --spawn change the layout itself, so the room starts, and restarts, as if it had been drawn that way.
void rearrange(Layout& layout, const Options& options) {
    constexpr int firstExtraId = 900000;

    // The extras share the player's layer, or layer 0 if the layout places no player. The camera
    // is moved along with her.
    int playersLayer = 0;
    for (Placement& placement : layout.placements) {
        if (placement.kind == "oPlayer") playersLayer = placement.layer;
        if (options.playerAt && (placement.kind == "oPlayer" || placement.kind == "oCamera")) {
            placement.x = options.playerAt->x;
            placement.y = options.playerAt->y;
        }
    }
    // Two extras get the ids 900000 and 900001; a layout must not use these for its own
    // placements.
    for (int id = firstExtraId; const Extra& extra : options.extras) {
        layout.placements.push_back(
            {.id = id++, .kind = extra.kind, .layer = playersLayer, .x = extra.at.x, .y = extra.at.y});
    }
}

// Runs before the frame does, so it shows where the previous frame left her under the number of
// the frame to come.
void trace(int frame, const oPlayer& pyxa) {
    fmt::print("{} {} at {:.0f},{:.0f} moving {:.1f},{:.1f} state {}\n", frame, roomName(room()), pyxa.x, pyxa.y,
               pyxa.velX + pyxa.addlX, pyxa.velY + pyxa.addlY, static_cast<int>(pyxa.state));
}

}  // namespace

// The seed is read from options_, which is declared before world_ and so is ready first; the
// parameter has already been moved from. If the window cannot be opened the exception leaves the
// constructor, as only play turns exceptions into errors.
Run::Run(Options options) : options_(std::move(options)), world_(roomNames(), options_.seed) {
    global<SaveArea>().folder = options_.saveFolder;
    global<Host>().developerMarker = options_.developer;
    if (options_.browser) global<BuildFlags>().htmlBuild = true;
    if (options_.window) screen_.openWindow();
}

void Run::play() {
    try {
        pilot_ = choosePilot(options_);
        boot();
        while (!isOver()) playFrame();
        // Running out of frames is a failure only when a goal was set.
        if (options_.hasGoal() && !goalMet()) {
            reportError(options_.untilClear ? fmt::format("no goal was reached in {}", roomName(room()))
                                            : fmt::format("{} was never entered", options_.untilRoom));
        }
        // A picture asked for at frame 700 of a run that ended at 600 gives a warning, not an
        // error.
        for (const auto& [frame, file] : options_.shots) {
            if (frame > report_.frames()) debugLog(fmt::format("warning: the run ended before {} was due", file));
        }
    } catch (const std::exception& error) {
        reportError(error.what());
    }
}

bool Run::succeeded() const { return global<Console>().errors.empty() && (!options_.hasGoal() || goalMet()); }

void Run::boot() {
    // The result is dropped; the call is there to throw on a misspelled name before any frame is
    // played.
    if (!options_.untilRoom.empty()) roomNamed(options_.untilRoom);
    startGame();
    report_.noteRoom();
    if (!options_.room.empty()) enterChosenRoom();
}

// The boot room gets the frames it needs first; they do not count.
void Run::enterChosenRoom() {
    constexpr int bootFrameLimit = 10;
    const Room chosen = roomNamed(options_.room), bootRoom = room();
    // Only checks that the layout exists, before any boot frame is run; the layout that gets
    // played comes from layoutSource below.
    if (!loadLayout(options_.room)) throw std::runtime_error("the room " + options_.room + " has no layout");
    while (room() == bootRoom && world_.frame < bootFrameLimit) world_.runFrame();
    // Notes the room that booting led to, before the chosen one takes its place.
    report_.noteRoom();

    // Stays in place for the whole run, so each later load of the chosen room is rearranged too,
    // while other rooms load unchanged. It captures this, so the Run must stay where it is.
    world_.layoutSource = [this](std::string_view name) {
        std::optional<Layout> layout = loadLayout(name);
        if (layout && name == options_.room) rearrange(*layout, options_);
        return layout;
    };
    const auto start = std::chrono::steady_clock::now();
    world_.enterRoom(chosen);
    report_.noteEntry(std::chrono::steady_clock::now() - start);
    report_.noteRoom();
}

void Run::playFrame() {
    const int frame = report_.frames() + 1;
    if (oPlayer* pyxa = first<oPlayer>()) {
        // Protection and keys are both set before runFrame, so they count for this very frame.
        if (options_.god) protect(*pyxa);
        if (options_.traceInterval > 0 && frame % options_.traceInterval == 0) trace(frame, *pyxa);
    }
    pilot_(frame, global<Input>().keyboard);
    // Only the world's own work is timed; the pilot, the display and the pictures are left out.
    const auto start = std::chrono::steady_clock::now();
    world_.runFrame();
    report_.noteFrame(std::chrono::steady_clock::now() - start);
    checkControl();
    screen_.show(global<DrawList>(), global<Host>());
    takePictures();
}

// A monkey mashes pause, skip and confirm, so a minute in which none of it gives her back control is a lock.
void Run::checkControl() const {
    constexpr int monkeyPatience = 60 * 60;
    // Tests for exactly 3600 frames, so one long stretch is reported once and not on every frame
    // after it.
    if (options_.monkey && report_.framesWithoutControl() == monkeyPatience) {
        reportError(fmt::format("Pyxa has been without control for {} frames in {}", monkeyPatience, roomName(room())));
    }
}

void Run::takePictures() {
    const auto save = [&](const std::filesystem::path& file) { screen_.savePng(global<DrawList>(), file); };
    const int frame = report_.frames();
    // Several files may be due on the same frame, and a frame of the series below may be saved as
    // well.
    for (auto [shot, end] = options_.shots.equal_range(frame); shot != end; ++shot) save(shot->second);
    if (options_.shotInterval > 0 && frame % options_.shotInterval == 0) {
        // Frame 120 becomes 000120.png, so the files sort by name in the order of the frames.
        save(std::filesystem::path(options_.shotFolder) / fmt::format("{:06}.png", frame));
    }
}

// With both goals set, either one is enough. A cleared goal stays met, while the room goal looks
// at the room of this moment.
bool Run::goalMet() const {
    if (options_.untilClear && report_.clearedAny()) return true;
    return !options_.untilRoom.empty() && roomName(room()) == options_.untilRoom;
}

// A monkey's run goes on when quitting is requested, since its random keys may have asked for it.
bool Run::isOver() const {
    const bool quit = global<Host>().quitRequested && !options_.monkey;
    return quit || goalMet() || report_.frames() >= options_.frames;
}

}  // namespace qp::drive
