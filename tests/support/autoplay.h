// The autopilot playing a room in a test.
#pragma once

#include <functional>

#include "support/fixture.h"

namespace qp {

// The autopilot plays on, unhurt, until `done` or until she is at the goal; false if neither comes within `limit`
// frames.
bool playUntil(TestWorld& world, const std::function<bool()>& done, int limit);

}  // namespace qp
