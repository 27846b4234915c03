// Open ground to set a gimmick up on.
#pragma once

#include "gimmicks/gimmick.h"
#include "player/course.h"

namespace qp {

// Places are measured from where she starts: across from her middle, and down from the top of the floor.
class Field : public TestWorld {
public:
    explicit Field(const std::string& terrain = plain()) : TestWorld(terrain), pyxa(standing(*this)) {}

    oPlayer& pyxa;
    const Real startX = pyxa.x, floorY = pyxa.box().bottom + 1;

    Real across() const { return pyxa.x - startX; }
    // Of her soles.
    Real height() const { return floorY - 1 - pyxa.box().bottom; }

    template <class T>
    T& put(Real x, Real y, Real angle = 0) {
        T& thing = spawn<T>(startX + x, floorY + y);
        thing.rotation = angle;
        return thing;
    }
    // For a kind that only rooms name.
    template <class T = Instance>
    T& put(std::string_view kindName, Real x, Real y, Real angle = 0) {
        Instance& thing = spawn(findKind(kindName), startX + x, floorY + y);
        thing.rotation = angle;
        return dynamic_cast<T&>(thing);
    }
    // Stretches something with a centred 32 px mask over a rectangle.
    template <class T>
    T& fill(Real left, Real top, Real right, Real bottom) {
        T& area = put<T>((left + right) / 2, (top + bottom) / 2);
        area.scaleX = (right - left) / 32;
        area.scaleY = (bottom - top) / 32;
        return area;
    }

    // Lets her fall onto it from just above.
    void dropOnto(const Instance& platform, Real offset = 0) {
        pyxa.x = platform.x + offset;
        pyxa.y = platform.box().top - 34;
        pyxa.onGround = false;
        runUntil([&] { return pyxa.onGround; }, 30);
    }

    void dash(std::initializer_list<Key> way) {
        for (const Key key : way) hold(key);
        tap(dashKey);
        for (const Key key : way) release(key);
    }

    // She can be seen, and answers the keys.
    void expectFree() {
        runUntil([&] { return pyxa.state == PLAYER_STATE_FREE && pyxa.noControlFrames <= 0 && !inHitstop(); }, 120);
        EXPECT_EQ(pyxa.opacity, 1);
        hold(Key::Left);
        run(2);
        EXPECT_TRUE(pyxa.key_left);
        release(Key::Left);
    }
};

}  // namespace qp
