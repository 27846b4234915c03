/*
 * Checks the shapes that instances take up and what meets them: other instances, solids, probes
 * and tiles. Position, scale, rotation and mask give a box of whole pixels whose four edges all
 * belong to it, while overlaps also follows the turned shape inside that box. Most cases start
 * from body, which needs a living World to spawn into.
 */
#include "runtime/collision.h"

#include "art/pyxa/poses.h"
#include "support/fixture.h"

namespace qp {
namespace {

// 24 x 60 about its centre.
Instance& body(Real x, Real y) {
    Instance& made = spawn<Instance>(x, y);
    made.mask = skin_pyxa;
    return made;
}

TEST(Collision, BoxesAreWholePixelsUnderAnyScaleAndQuarterTurn) {
    World world;
    // Left, top, right, bottom. A width of 24 about 100 covers 88 to 111; at 100.5 the edges round
    // up to 89 and 112. A scale of 0.01 leaves 0.24 of a pixel, yet the box keeps one whole
    // column.
    const struct {
        Real x, scaleX, rotation;
        Box box;
    } cases[] = {
        {100, 1, 0, {88, 70, 111, 129}},        {100, -1, 0, {88, 70, 111, 129}}, {100.4, 1, 0, {88, 70, 111, 129}},
        {100.5, 1, 0, {89, 70, 112, 129}},      {100, 1, 90, {70, 88, 129, 111}}, {100, 0.01, 0, {100, 70, 100, 129}},
        {0, 1280, 0, {-15360, 70, 15359, 129}},
    };
    for (const auto& test : cases) {
        Instance& self = body(test.x, 100);
        self.scaleX = test.scaleX;
        self.rotation = test.rotation;
        EXPECT_EQ(self.box(), test.box);
    }
}

// A box is kept between queries, so each change must give it up.
TEST(Collision, ABoxFollowsEveryChangeOfPlaceAndPose) {
    World world;
    // The changes pile up on one instance. The mask is emptied before the sprite changes, so that
    // the new sprite is tried with no mask set.
    const std::function<void(Instance&)> changes[] = {
        [](Instance& self) { self.x += 0.5; },      [](Instance& self) { self.y = -3.7; },
        [](Instance& self) { self.scaleY = 2; },    [](Instance& self) { self.rotation = 30; },
        [](Instance& self) { self.mask = {}; },     [](Instance& self) { self.sprite = skin_pyxa_shortMask; },
        [](Instance& self) { self.scaleX = -0.5; }, [](Instance& self) { self.x = self.y = -0.0; },
    };
    Instance& kept = body(10.25, 20);
    kept.sprite = skin_pyxa;
    for (const auto& change : changes) {
        (void)kept.box();
        (void)kept.boxAt(kept.x + 33, kept.y);
        change(kept);
        // Built after the change with the same values, so it has no earlier box to fall back on
        // and shows what kept should answer.
        Instance& fresh = body(kept.x, kept.y);
        fresh.sprite = kept.sprite;
        fresh.mask = kept.mask;
        fresh.scaleX = kept.scaleX;
        fresh.scaleY = kept.scaleY;
        fresh.rotation = kept.rotation;
        EXPECT_EQ(kept.box(), fresh.box());
        EXPECT_EQ(kept.boxAt(kept.x - 7, kept.y + 1), fresh.boxAt(fresh.x - 7, fresh.y + 1));
        EXPECT_EQ(overlaps(Probe::point(kept.box().right, kept.box().bottom), kept),
                  overlaps(Probe::point(fresh.box().right, fresh.box().bottom), fresh));
    }
}

TEST(Collision, TouchingEdgesDoNotOverlapAndNothingMeetsItselfOrAZeroScale) {
    World world;
    // Self covers columns -12 to 11 and other 12 to 35: neighbours with no pixel in common until
    // self moves by one.
    Instance &self = body(0, 0), &other = body(24, 0);
    EXPECT_FALSE(touching<Instance>(self));
    EXPECT_EQ(touching<Instance>(self, 1, 0), &other);

    EXPECT_FALSE(touchingSolid({self, 1, 0}));
    other.solid = true;
    EXPECT_TRUE(touchingSolid({self, 1, 0}));
    other.scaleY = 0;
    // At 24, 0 self would lie squarely on other, so only the zero scale can prevent a hit.
    EXPECT_FALSE(touchingSolid({self, 24, 0}));
}

TEST(Collision, ARotatedMaskIsNotItsBoundingBox) {
    World world;
    Instance& beam = body(0, 0);
    // The beam is 240 long and 6 thick, and once turned its bounding box reaches about 87 each
    // way. Both points at 60 lie within that box, but only the first is on the beam.
    beam.scaleX = 10;
    beam.scaleY = 0.1;
    beam.rotation = 45;  // from the lower left to the upper right
    EXPECT_TRUE(overlaps(Probe::point(60, -60), beam));
    EXPECT_FALSE(overlaps(Probe::point(60, 60), beam));
    EXPECT_TRUE(overlaps(Probe::line(-50, -50, 50, 50), beam));
    EXPECT_FALSE(overlaps(Probe::line(-20, 60, 60, -20), beam));
    // The centre is about 28.3 from the beam's middle line and so 25.3 from its edge: a radius of
    // 28 reaches it, 22 does not.
    EXPECT_TRUE(overlaps(Probe::circle(20, 20, 28), beam));
    EXPECT_FALSE(overlaps(Probe::circle(20, 20, 22), beam));
}

TEST(Collision, TilesAreFoundUpToTheEdgesOfTheMapAndSlopesAreExact) {
    TestWorld game(R"(
        ....
        ....
        ./.#)");
    const TileMap& tiles = findLayer("CollisionMap")->tiles;
    Instance& self = body(0, 0);
    // Tiles are 32 wide and high, so the bottom row starts at 64. At 34 the feet end at 63, at 35
    // they enter the full tile. At 136, 110 the body hangs over the right and lower edges of the
    // map.
    EXPECT_FALSE(touchesTiles({self, 112, 34}, tiles));
    EXPECT_TRUE(touchesTiles({self, 112, 35}, tiles));
    EXPECT_TRUE(touchesTiles({self, 136, 110}, tiles));
    // Her right edge is halfway up the slope.
    EXPECT_FALSE(touchesTiles({self, 36, 50}, tiles));
    EXPECT_TRUE(touchesTiles({self, 36, 51}, tiles));
}

}  // namespace
}  // namespace qp
