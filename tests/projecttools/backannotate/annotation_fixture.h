// A project AMP whose one page a test fills, and the logic library as the configured one.
#pragma once

#include <gmock/gmock.h>

#include "projecttools/backannotate/back_annotation.h"
#include "tests/projecttools/backannotate/logic_design.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace test {

class AnnotationFixture : public testing::Test {
 protected:
  static constexpr char kQuestion[] =
      "ERRORS FOUND, SEE FILE:\nAMP.ERR\nDo You Wish to View the Error File?";

  AnnotationFixture() {
    sandbox.WriteSettings("[LIBRARIES]\r\nLIB1=C:\\LOGIC\r\n");
    sandbox.Write("windows/drives/c/logic.ldx", LogicLibrary());
    sandbox.Write("AMP.SPJ", ProjectOf({"AMP.W01"}));
  }

  bool Apply(std::string_view changes) {
    user.messages.clear();
    user.files = {sandbox.Write("changes.ref", changes)};
    return projecttools::BackAnnotate("AMP.SPJ", user);
  }

  Sandbox sandbox;
  ScriptedUser user;
};

}  // namespace test
