/*
 * Turns the driver's command line into one Options value. Three helpers register the options on a
 * CLI11 app and bind them to that object, which is filled in only when parse runs. Options with a
 * format of their own, such as X,Y or FRAME:FILE.png, go through callbacks that split and convert
 * the text. Their ValidationError reaches the same handler as CLI11's own complaints. The default
 * for --frames is settled last, since it depends on whether a goal was given.
 */
#include "drive/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

namespace qp::drive {
namespace {

using Texts = std::vector<std::string>;

// Cuts at the first separator only, so a picture's file name may contain further colons, while
// "4,5,6" gives "4" and "5,6", and the second half then fails as a number.
std::pair<std::string, std::string> split(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) throw CLI::ValidationError(text, std::string("lacks a '") + separator + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

// The whole text must be one number. After "12x", end points at the x; after "12" it points at the
// string's terminating zero, so *end is false. The finite check is needed because from_chars
// accepts "inf" and "nan" for a double. A value out of range comes back as an error.
template <class Number>
Number parseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || *end || !std::isfinite(number)) throw CLI::ValidationError(text, "is not a number");
    return number;
}

Position parsePosition(const std::string& text) {
    const auto [x, y] = split(text, ',');
    return {parseNumber<double>(x), parseNumber<double>(y)};
}

// The callbacks hold a reference to options and run during parse, after this function has
// returned, so the object must outlive the parse.
void addStartOptions(CLI::App& app, Options& options) {
    auto* room = app.add_option("--room", options.room, "Go to this room after booting")->type_name("NAME");
    const auto setPosition = [&](const std::string& text) { options.playerAt = parsePosition(text); };
    app.add_option_function<std::string>("--at", setPosition, "Start the player here")->type_name("X,Y")->needs(room);
    const auto addExtras = [&](const Texts& texts) {
        for (const std::string& text : texts) {
            // "KIND@64,32" is cut at the '@' first, then parsePosition cuts "64,32" at the comma.
            const auto [kind, position] = split(text, '@');
            options.extras.push_back({kind, parsePosition(position)});
        }
    };
    app.add_option_function<Texts>("--spawn", addExtras, "Add an instance to the room")
        ->type_name("KIND@X,Y")
        ->needs(room);
    app.add_option("--seed", options.seed, "Seed of the game and of the monkey")->type_name("N");
    app.add_option("--save-dir", options.saveFolder, "Keep saves here; otherwise they start empty and are thrown away")
        ->type_name("DIR");
    app.add_flag("--dev", options.developer, "Turn developer mode on");
    app.add_flag("--browser", options.browser, "Play the browser edition, as its page does");
}

// The script, the monkey and the autopilot exclude one another, so at most one of them is set when
// the run picks its pilot.
void addPlayOptions(CLI::App& app, Options& options) {
    auto* keys = app.add_option("--keys", options.keysFile, "Play lines such as '120 down Right' and '150 up Right'")
                     ->type_name("FILE");
    auto* monkey = app.add_flag("--monkey", options.monkey, "Mash random keys")->excludes(keys);
    auto* pilot = app.add_flag("--autopilot", options.autopilot, "Play by the room's route")->excludes(keys, monkey);
    app.add_flag("--god", options.god, "Keep the player from being hurt");
    app.add_flag("--hunt", options.hunt, "Play for the rank: dodge, and go out of the way for every foe that counts")
        ->needs(pilot);
    app.add_option("--district", options.district, "Take the great portal only to the district of this hub")
        ->type_name("HUB")
        ->needs(pilot);
    app.add_option("--mode", options.mode, "In the mode menu, start the mode of this row and play it to its end")
        ->type_name("LABEL")
        ->needs(pilot);
    app.add_flag("--until-clear", options.untilClear, "Stop at a goal; fail if none is reached");
    app.add_option("--trace", options.traceInterval, "Print the player's position every Nth frame")->type_name("N");
    // Zero is allowed and plays no frame.
    app.add_option("--frames", options.frames, "Stop after this many (default 600, or 36000 with --until-*)")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber.description(""));
    app.add_option("--until-room", options.untilRoom, "Stop on entering this room; fail if that never happens")
        ->type_name("NAME");
}

void addPictureOptions(CLI::App& app, Options& options) {
    const auto addShots = [&](const Texts& texts) {
        for (const std::string& text : texts) {
            // "120:a.png" asks for a.png at frame 120, and "0:a.png" is moved to frame 1. The
            // multimap keeps several files for the same frame.
            const auto [frame, file] = split(text, ':');
            // Nothing has been drawn before the first frame.
            options.shots.emplace(std::max(1, parseNumber<int>(frame)), file);
        }
    };
    app.add_option_function<Texts>("--shot", addShots, "Save a picture of that frame")->type_name("FRAME:FILE.png");
    const auto setSeries = [&](const std::pair<int, std::string>& series) {
        // An interval of 0 is how Options says that no series is wanted, so it is refused here
        // instead of silently saving nothing.
        if (series.first < 1) throw CLI::ValidationError("--shots-every", "N must be at least 1");
        std::tie(options.shotInterval, options.shotFolder) = series;
    };
    app.add_option_function<std::pair<int, std::string>>("--shots-every", setSeries, "Save every Nth frame")
        ->type_name("N DIR");
    app.add_flag("--window", options.window, "Show the run in a window, with its sound, at the game's own pace");
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, char** argv) {
    constexpr int patientFrames = 10 * 60 * 60;

    Options options;
    CLI::App app("Runs QuellanPyxa without a player, as fast as it will go, and ends with a report in JSON.");
    app.add_flag("--list-rooms", options.listRooms, "Name every room that has a layout");
    addStartOptions(app, options);
    addPlayOptions(app, options);
    addPictureOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too; exit prints the fitting text and gives
        // the exit code.
        return app.exit(error);
    }
    // Asks whether --frames was given, not what it holds, so an explicit "--frames 600" stays 600
    // even with a goal.
    if (!app.count("--frames") && options.hasGoal()) options.frames = patientFrames;
    return options;
}

}  // namespace qp::drive
