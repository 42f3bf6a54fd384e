/*
 * Runs RunReports through ToolMain and returns its result as exit code.
 */
#include "projecttools/reports/reports.h"

int main(int argc, char** argv) {
  return projecttools::ToolMain(argc, argv, projecttools::kQuillor, projecttools::RunReports);
}
