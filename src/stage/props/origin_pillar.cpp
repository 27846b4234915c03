#include "art/stage/props.h"
#include "core/core.h"
#include "gimmicks/platforms/slick.h"
#include "gimmicks/zones/wind.h"

namespace qp {
namespace {

// A wall that can be climbed, unless it stands in an updraught.
struct oOriginPillar : class_slick {
    oOriginPillar() {
        sprite = sOriginPillar;
        slickOverride = true;
    }

    void create() override {
        class_slick::create();
        solid = true;
    }

    void step() override {
        if (!gameIsPaused() && touching<oWindPad>(*this)) slickOverride = false;
    }
};

}  // namespace

REGISTER_KIND(oOriginPillar);

}  // namespace qp
