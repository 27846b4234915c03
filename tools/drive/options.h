#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qp::drive {

struct Position {
    double x = 0, y = 0;
};

struct Extra {
    std::string kind;
    Position at;
};

struct Options {
    bool listRooms = false;

    std::string room;
    std::optional<Position> playerAt;
    std::vector<Extra> extras;
    std::uint64_t seed = 0;
    std::string saveFolder;
    bool developer = false;
    bool browser = false;  // the edition that the page plays

    std::string keysFile;
    bool monkey = false, autopilot = false;
    bool god = false, hunt = false;
    std::string district;  // the hub of the only one the autopilot plays
    std::string mode;      // the label of the mode the autopilot starts from the mode menu

    int frames = 600;
    std::string untilRoom;
    bool untilClear = false;
    int traceInterval = 0;

    std::multimap<int, std::string> shots;  // files, by frame
    int shotInterval = 0;
    std::string shotFolder;
    bool window = false;

    bool hasGoal() const { return untilClear || !untilRoom.empty(); }
};

// The options, or the exit code once help or a complaint has been printed.
std::variant<Options, int> parseOptions(int argc, char** argv);

}  // namespace qp::drive
