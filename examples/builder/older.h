// Makes the older product's files from their descriptions.
#pragma once

#include <string>

#include "examples/builder/description.h"

namespace example {

std::string MakeOlderLibrary(std::string_view description);
std::string MakeOlderPage(std::vector<Statement> statements);

}  // namespace example
