// A long flat yard for tests of what stands in a stage.
#pragma once

#include "core/core.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {

class Yard : public TestWorld {
public:
    static constexpr int floorY = 288;

    // She starts at x 112. The marks a, b and c are at x 272, 432 and 592, just above the floor.
    explicit Yard(const TestSetup& setup = {})
        : TestWorld(R"(
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..............................#
        #..P....a....b....c............#
        ################################)",
                    setup) {}

    // Stands something on the floor.
    template <class T>
    T& stand(Real x) {
        return static_cast<T&>(stand(kind<T>, x));
    }
    Instance& stand(std::string_view kindName, Real x) { return stand(findKind(kindName), x); }
    Instance& stand(Kind made, Real x) {
        Instance& thing = spawn(made, x, floorY, 300);
        thing.yStart = thing.y += floorY - 1 - thing.box().bottom;
        return thing;
    }

    // Stretches a zone over the yard's whole height.
    template <class T>
    T& span(Real left, Real right) {
        return static_cast<T&>(span(kind<T>, left, right));
    }
    Instance& span(Kind made, Real left, Real right) {
        Instance& zone = spawn(made, (left + right) / 2, floorY / 2, 300);
        zone.scaleX = (right - left) / 32;
        zone.scaleY = floorY / 32;
        return zone;
    }

    void walkRightUntil(const std::function<bool()>& done) {
        hold(Key::Right);
        runUntil(done);
        release(Key::Right);
    }
    void walkTo(Real x) {
        walkRightUntil([x] { return player().x >= x; });
        runUntil([] { return player().velX == 0; });
    }
    // Jabs over and over.
    void punchUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) frame % 12 == 0 ? tap(Key::Z) : run();
        EXPECT_TRUE(done()) << "still punching";
    }
};

}  // namespace qp
