#pragma once

#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace qp {

// What is wrong with the room that has just been entered, each as "file:line: kind 'name' problem".
std::vector<std::string> checkRoom();

}  // namespace qp
