/*
 * Hands the command line and RunBillOfMaterials to ToolMain, whose result is the exit code.
 */
#include "projecttools/bom/bom_window.h"

int main(int argc, char** argv) {
  return projecttools::ToolMain(argc, argv, projecttools::kTarrik,
                                projecttools::RunBillOfMaterials);
}
