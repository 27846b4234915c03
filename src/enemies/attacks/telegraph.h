// Warnings of where a strong attack will land. They hurt nobody, and go by themselves.
#pragma once

#include "core/active.h"

namespace qp {

// A row of warning signs.
struct oDangerLine : class_active {
    Real x1, y1, x2, y2;
    Real duration = 60;

    void step() override;
    void draw() override;
};

// A band from its position along its rotation, which narrows to nothing.
struct oDangerRect : class_active {
    Real duration = 60, maxDuration = 60;
    Real length = 1, baseWidth = 10;
    Target xFollow, yFollow;
    Real xOff, yOff;

    oDangerRect();
    void step() override;
    void draw() override;
};

// A warning on a spot, or on a target with which it dies.
struct DangerMark : class_active {
    Real duration = 60;
    Target target;
    Real xOff, yOff;

    DangerMark() { deactiveOverride = true; }
};

// A ring that closes.
struct oDangerCircle : DangerMark {
    Real maxDuration = 60;
    Real radius = 64, maxRadius = 64;

    void step() override;
    void draw() override;
};

// A reticle that lands.
struct oDangerTarget : DangerMark {
    Real size = 1;
    Real initDelay = 10;

    void step() override;
};

// Each lies in front of or behind `self`, the attacker.
oDangerLine& CreateDangerLine(const Instance& self, Real x1, Real y1, Real x2, Real y2, Real duration);
oDangerRect& CreateDangerRect(const Instance& self, Real x, Real y, Real length, Real width, Real angle, Real duration);
oDangerRect& CreateDangerRectFollow(const Instance& self, Real x, Real y, Real length, Real width, Real angle,
                                    Real duration, Target xFollow, Target yFollow);
oDangerCircle& CreateDangerCircle(const Instance& self, Real x, Real y, Real radius, Real duration, Target target = {},
                                  Real xOff = 0, Real yOff = 0);
oDangerTarget& CreateDangerTarget(const Instance& self, Real x, Real y, Sprite reticle, Real duration,
                                  Target target = {}, Real size = 1, Real xOff = 0, Real yOff = 0);

}  // namespace qp
