// The configuration file, which keeps the bindings and most options from one run to the next.
#pragma once

#include <string_view>

#include "player/input.h"

namespace qp {

inline constexpr std::string_view configFileName = "qPConfig.cfg";

// Puts every binding back to its default, reads the file, and starts the reader afresh.
void InitControls(InputFlags& self);

void SaveControlConfig();
// A setting that the file lacks, or gives a value of the wrong sort, stays as it is.
void LoadControlConfig();

}  // namespace qp
