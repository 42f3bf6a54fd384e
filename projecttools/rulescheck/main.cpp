/*
 * Runs RunDesignRulesCheck through ToolMain and returns its result as exit code.
 */
#include "projecttools/rulescheck/rules_check.h"

int main(int argc, char** argv) {
  return projecttools::ToolMain(argc, argv, projecttools::kHolvenk,
                                projecttools::RunDesignRulesCheck);
}
