#pragma once

#include <memory>

#include "runtime/audio.h"

namespace qp {

// The default audio output, or null if the machine has none.
std::unique_ptr<AudioDevice> openSpeakers();

}  // namespace qp
