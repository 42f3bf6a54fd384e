// A fresh copy of the example in a sandbox, whose Windows directory it becomes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/files.h"
#include "tests/support/sandbox.h"

namespace test {

struct ExampleTest : testing::Test {
  ExampleTest() {
    std::filesystem::copy(KALVER_EXAMPLE_DIR, sandbox.Path("windows"),
                          std::filesystem::copy_options::recursive);
  }

  // Makes a folder of drive C: the current directory.
  void GoTo(const std::string& folder) const {
    std::filesystem::current_path(sandbox.Path("windows/drives/c/" + folder));
  }

  // Takes paths as the programs do.
  static std::string Read(std::string_view path) {
    const auto bytes = platform::ReadFile(path);
    return bytes ? *bytes : "<missing>";
  }

  Sandbox sandbox;
};

}  // namespace test
