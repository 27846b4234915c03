#pragma once

#include <array>
#include <cstdint>

#include "runtime/asset.h"
#include "runtime/color.h"
#include "runtime/mask.h"
#include "runtime/real.h"

namespace qp {

struct KindInfo;

// Whole pixels, all four edges included.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    Real midX() const { return (left + right) / 2.0; }
    Real midY() const { return (top + bottom) / 2.0; }
    bool meets(const Box& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    bool operator==(const Box&) const = default;
};

// A bool that tells the world when it changes, so that a mover need not ask every instance whether it is solid.
class SolidFlag {
public:
    SolidFlag() = default;
    SolidFlag(const SolidFlag&) = delete;
    SolidFlag& operator=(const SolidFlag& other) { return *this = other.on_; }
    SolidFlag& operator=(bool on);
    operator bool() const { return on_; }

private:
    bool on_ = false;
};

// A mask under a scale and a rotation, relative to its instance's position.
struct PosedMask {
    Sprite source;
    double scaleX = 0, scaleY = 0, rotation = 0;
    double sine = 0, cosine = 1;
    double left = 0, top = 0, right = 0, bottom = 0;
    const Mask* mask = nullptr;  // null if it collides with nothing
    bool fillsBox = false;
};

// The root of every kind. A kind is a struct with public fields that overrides the events it cares for. Its
// constructor and field initialisers only give defaults, such as the sprite it starts with; all else waits for
// create(), when it has a position and a place in the world.
struct Instance {
    static constexpr int alarmCount = 4;

    Real x, y;
    Real xStart, yStart;  // where it was made
    int depth = 0;        // lower is in front

    Sprite sprite;
    Sprite mask;         // none: it collides as its sprite
    Real animFrame;      // kept when the sprite changes
    Real animSpeed = 1;  // a factor on the sprite's own speed
    Real scaleX = 1, scaleY = 1;
    Real rotation;
    Color tint = colors::white;
    Real opacity = 1;

    Real motionSpeed, motionDir;  // the world moves it by this much after every step

    bool visible = true;      // an invisible instance gets none of the draw events
    bool persistent = false;  // it outlives its room
    SolidFlag solid;

    // Frames until alarm(i); 0 or less is off.
    std::array<int, alarmCount> alarms{};

    Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance();

    virtual void create();
    virtual void roomStart();

    // Once a frame, in this order.
    virtual void alarm(int index);
    virtual void keyEvents();
    virtual void step();
    virtual void collide();  // after built-in motion
    virtual void draw();     // in the room; draws its sprite unless overridden
    virtual void postDraw();
    virtual void drawScreen();  // in screen space
    virtual void drawEnd();     // in screen space, above every drawScreen

    virtual void roomEnd();
    virtual void onDestroy();  // not at the end of a room
    virtual void cleanUp();    // however it goes

    // Takes part in the world: neither deactivated nor destroyed.
    bool exists() const { return life_ == Life::Active; }
    bool isDeactivated() const { return life_ == Life::Deactivated; }
    bool isDestroyed() const { return life_ == Life::Gone; }
    // From 100000 up for an instance that the room placed, else 0.
    int placedId() const { return placedId_; }

    // The sprite's number of frames, and the one it shows now.
    int frameCount() const;
    int shownFrame() const;

    // Around all frames of its mask, as it is posed now. Without a mask, the pixel it stands on.
    Box box() const {
        // Asked of every instance a query passes, so the usual answer is given without a call.
        const bool unmoved = x.value() == box_.x && y.value() == box_.y && poses_ == box_.pose && poseHolds();
        return unmoved ? box_.box : boxAt(x, y);
    }
    Box boxAt(Real atX, Real atY) const;
    const PosedMask& posedMask() const;

private:
    friend class Instances;
    friend class World;
    friend class Handle;
    friend class Kind;

    enum class Life : std::uint8_t { Unborn, Active, Deactivated, Gone };

    // Whether posed_ is still the mask as it is posed now.
    bool poseHolds() const {
        return (mask ? mask : sprite) == posed_.source && scaleX.value() == posed_.scaleX &&
               scaleY.value() == posed_.scaleY && rotation.value() == posed_.rotation;
    }

    const KindInfo* kind_ = nullptr;
    std::uint64_t birth_ = 0;  // creation order
    std::uint32_t slot_ = 0, generation_ = 0;
    int placedId_ = 0;
    int layer_ = -1;
    Life life_ = Life::Unborn;
    Box sleepCells_;             // where it is filed while deactivated
    std::uint32_t filings_ = 0;  // counts each time it is filed there or leaves
    // Worked out again only when the image, scale or rotation changes, or for another position.
    mutable PosedMask posed_;
    mutable std::uint32_t poses_ = 0;  // how often posed_ has been worked out
    struct BoxAt {
        double x = 0, y = 0;
        std::uint32_t pose = ~0u;
        Box box;
    };
    mutable BoxAt box_;
};

// The one rounding rule of collision: the pixel edge nearest to a coordinate, halves up.
inline int nearestPixel(double coordinate) {
    constexpr double limit = 1 << 29;
    const double bounded = coordinate > -limit ? (coordinate < limit ? coordinate : limit) : -limit;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the sum is never negative, and lround would be a call
    return static_cast<int>(bounded + limit + 0.5) - static_cast<int>(limit);
}

}  // namespace qp
