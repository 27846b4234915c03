#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/input.h"

namespace qp {

// Turns the page's keyboard, mouse, touch and gamepad events into the world's input.
class PageInput {
public:
    explicit PageInput(Input& input);
    PageInput(const PageInput&) = delete;
    ~PageInput();

    // Before each frame: the browser tells of gamepads only when asked.
    void readPads();

    // Whose events these are; for the browser's callbacks.
    bool onKey(bool down, const char* code, const char* cap, bool repeated, bool withCommand);
    void onMouse(int button, bool down, long x, long y);
    void onMouseMotion(long x, long y);
    void onTouches(int count, const long* ids, const long* xs, const long* ys, const bool* ended);
    void letGo();

private:
    Input& input_;
    std::map<std::string, Key> keysDown_;
    std::map<long, ScreenPoint> fingers_;
    std::optional<long> mouseFinger_;
};

}  // namespace qp
