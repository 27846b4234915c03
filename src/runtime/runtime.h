// All that game code needs of the runtime. It is the game's precompiled header.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/color.h"
#include "runtime/console.h"
#include "runtime/draw.h"
#include "runtime/host.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/random.h"
#include "runtime/room.h"
#include "runtime/scoped.h"
#include "runtime/script.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "runtime/world.h"
