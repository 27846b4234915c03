#pragma once

#include "runtime/console.h"
#include "runtime/draw.h"
#include "runtime/text.h"
