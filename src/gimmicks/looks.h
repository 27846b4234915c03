// Ways of drawing that several gimmicks share.
#pragma once

#include "runtime/runtime.h"

namespace qp {

struct PatternStyle {
    Real frame;
    Real scroll;  // along the instance's own x axis
    Real opacity = 1;
};

// Fills an instance that is stretched about its centre with unstretched copies of a sprite, turned and mirrored as it
// is.
void drawPattern(const Instance& self, Sprite pattern, const PatternStyle& style);

// Puts an instance up to that many pixels off its starting place for as long as the scope lasts, and uses up one of
// the frames. With none left it rests there.
class [[nodiscard]] Rattle {
public:
    Rattle(Instance& self, Real& frames, Real reachX, Real reachY);
    Rattle(const Rattle&) = delete;
    ~Rattle();

private:
    Instance& self_;
};

// Gives an instance the depth of a layer, if the room has it.
void joinLayer(Instance& self, std::string_view name);

}  // namespace qp
