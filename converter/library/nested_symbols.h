// The older objects that become symbols, which other objects can then show as part of themselves.
#pragma once

#include <map>
#include <string>

#include "converter/legacy/object_scan.h"

namespace converter {

// By name, each with the places it offers to a body that nests it.
using NestedSymbols = std::map<std::string, AttributePlaces>;

}  // namespace converter
