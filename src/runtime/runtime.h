#pragma once

#include "runtime/console.h"
