/*
 * Checks how DOS-style paths are matched to files on a case-sensitive disk, and how files and the
 * profile are read, replaced and appended to through such paths. Relative names work because the
 * sandbox is the current directory during a test. Besides the result of a call, the tests look at
 * what stays on disk, since a refused or failed write must leave the former content and no extra
 * file. The last test covers where the Windows directory lies, on which both drive paths and the
 * profile depend.
 */
#include "platform/system/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/system/paths.h"
#include "platform/system/profile.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct Files : testing::Test {
  test::Sandbox sandbox;
};

TEST_F(Files, PathsAreMatchedComponentByComponent) {
  const std::string project = sandbox.Write("windows/drives/c/jobs/amp.spj", "");
  for (const char* name : {"two/ab", "two/Ab", "tmpfile"}) sandbox.Write(name, "");
  // An exact match wins, so Ab is found beside ab. AB matches both but neither exactly and keeps
  // its spelling, as does a name that is not on disk. A final dot is dropped, and a path with a
  // NUL inside resolves to nothing. That last one needs its length of 9, or the string would end
  // at the NUL.
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\JOBS\\AMP.SPJ", project},
      {"c:Jobs//amp.spj", project},
      {"TWO\\Ab", "two/Ab"},
      {"TWO\\AB", "two/AB"},
      {"TWO\\..\\New.Txt", "two/../New.Txt"},
      {"TMPFILE.", "tmpfile"},
      {std::string("tmpfile\0x", 9), ""},
  };
  for (const auto& [path, native] : cases) EXPECT_EQ(ResolvePath(path), native) << path;
}

TEST_F(Files, OnlyTheLastNameHasAnExtension) {
  // Dots in folder names do not count, and of several in the last name just the part after the
  // final one is replaced.
  EXPECT_EQ(WithExtension("C:\\v1.2\\a.b.lib", ".ERR"), "C:\\v1.2\\a.b.ERR");
  EXPECT_EQ(WithExtension("v1.2/a", ".ERR"), "v1.2/a.ERR");
  EXPECT_FALSE(IsBareName("C:a"));
}

TEST_F(Files, UpperCasingNeverLeadsToAnotherFile) {
  for (const char* name : {"lib/parts/a.ldx", "lib/PARTS/a.ldx", "lib/B.LDX"}) {
    sandbox.Write(name, "");
  }
  // The folder parts keeps its case because PARTS is another folder beside it. LIB is fine, as it
  // still leads to lib.
  EXPECT_EQ(UpperCasePath("lib/parts/a.ldx"), "LIB/parts/A.LDX");
  EXPECT_EQ(UpperCasePath("lib/b.ldx"), "LIB/B.LDX");
  EXPECT_EQ(UpperCasePath("lib/none.ldx"), "LIB/NONE.LDX");
}

TEST_F(Files, AWriteThatFailsHalfWayLeavesTheFormerFileAndNothingElse) {
  sandbox.Write("a.txt", "former");
  // The disk takes 4096 of the 8192 bytes, so the write fails half way. It stays full to the end
  // of the test, also while CanReplaceFile is asked, which must leave no b.txt behind.
  const test::FullDisk full(4096);
  EXPECT_EQ(ReplaceFile("A.TXT", std::string(8192, 'x')).Error(), FileError::Write);
  EXPECT_TRUE(CanReplaceFile("b.txt"));
  EXPECT_EQ(sandbox.Read("a.txt"), "former");
  EXPECT_THAT(sandbox.List(), ElementsAre("a.txt"));
}

TEST_F(Files, ReplacingFollowsLinksAndKeepsPermissions) {
  const auto permissions = fs::perms::owner_all | fs::perms::group_read;
  fs::permissions(sandbox.Write("real/a", "former"), permissions);
  fs::create_symlink("real/a", "link");
  // The new content must reach real/a through the link. Replacing the link itself would leave
  // "former" there.
  ASSERT_TRUE(ReplaceFile("LINK", "new"));
  EXPECT_EQ(sandbox.Read("real/a"), "new");
  EXPECT_EQ(fs::status("real/a").permissions(), permissions);
  EXPECT_TRUE(IsSameFile("link", "REAL\\A"));
  // Two paths can be the same file before it exists, as long as folder and name agree.
  EXPECT_TRUE(IsSameFile("real/new", "./REAL/NEW"));
  EXPECT_FALSE(IsSameFile("real/new", "new"));
}

TEST_F(Files, WhatIsProtectedOrNoFileIsNotReplaced) {
  sandbox.Write("folder/a", "former");
  sandbox.WriteProtect("folder/a");
  // In turn a protected file, a folder, a file in a folder that does not exist, and no name. Each
  // is refused with Open, whereas a disk that fills up gives Write.
  for (const char* path : {"folder/a", "folder", "missing/a", ""}) {
    EXPECT_EQ(ReplaceFile(path, "new").Error(), FileError::Open) << path;
  }
  EXPECT_FALSE(RemoveFile("folder/a"));
  EXPECT_EQ(*ReadFile("folder/a"), "former");
  EXPECT_EQ(ReadFile("folder").Error(), FileError::Open);
}

TEST_F(Files, AppendingNeedsAFileThatMayBeWritten) {
  sandbox.Write("folder/a", "former");
  fs::create_symlink("folder/a", "link");
  ASSERT_TRUE(AppendToFile("LINK", " more"));
  EXPECT_EQ(sandbox.Read("folder/a"), "former more");
  sandbox.WriteProtect("folder/a");
  // Appending does not create a file: folder/b is refused, and the listing below shows that it was
  // not made.
  for (const char* path : {"folder/a", "folder", "folder/b", ""}) {
    EXPECT_EQ(AppendToFile(path, "new").Error(), FileError::Open) << path;
  }
  EXPECT_EQ(sandbox.Read("folder/a"), "former more");
  EXPECT_THAT(sandbox.List("folder"), ElementsAre("a"));
}

TEST_F(Files, AProfileChangeLeavesEveryOtherLineAsItWas) {
  Profile profile("; note\n[ Libraries ]\nlib2 = b \n;x=y\nLIB1=a\n\n[PCB]\nlib1=\\PCB");
  EXPECT_THAT(profile.Entries("LIBRARIES"),
              ElementsAre(ProfileEntry{"lib2", "b"}, ProfileEntry{"LIB1", "a"}));
  // LIB3 goes behind the section's last entry, before the blank line. LIB2 replaces lib2 where it
  // stands, in the new spelling. Only lines that are set get CRLF, the others keep their LF, and
  // the last line gets the end it lacked before a new section follows.
  profile.Set("LIBRARIES", "LIB3", "c");
  profile.Set("LIBRARIES", "LIB2", "B");
  profile.Remove("LIBRARIES", "lib1");
  profile.Set("NEW", "k", "v");
  ASSERT_TRUE(profile.Save());
  EXPECT_EQ(sandbox.Read("windows/KALVERX.INI"),
            "; note\n[ Libraries ]\nLIB2=B\r\n;x=y\nLIB3=c\r\n\n[PCB]\nlib1=\\PCB\r\n"
            "[NEW]\r\nk=v\r\n");
  EXPECT_EQ(Profile::Load()->Value("pcb", "LIB1"), "\\PCB");
}

// Where this program started, taken as it was loaded.
const std::string started_in = fs::current_path();

TEST_F(Files, TheWindowsDirectoryFallsBackToTheUsersSettingsAndStaysWhereTheProgramStarted) {
  using Variable = std::optional<std::string>;
  struct Case {
    Variable windir, config_home, home;
    std::string directory;
  };
  // WINDIR is taken as it is. Without it comes kalverx under XDG_CONFIG_HOME, then .config/kalverx
  // under HOME. A relative value counts from where the program started.
  for (const Case& c : {
           Case{"/w", "/x", "/h", "/w"},
           Case{std::nullopt, "/x", "/h", "/x/kalverx"},
           Case{std::nullopt, std::nullopt, "/h", "/h/.config/kalverx"},
           Case{"w", "/x", "/h", started_in + "/w"},
           Case{std::nullopt, "x", "/h", started_in + "/x/kalverx"},
           Case{std::nullopt, std::nullopt, "h", started_in + "/h/.config/kalverx"},
       }) {
    sandbox.SetEnvironment("WINDIR", c.windir);
    sandbox.SetEnvironment("XDG_CONFIG_HOME", c.config_home);
    sandbox.SetEnvironment("HOME", c.home);
    EXPECT_EQ(WindowsDirectory(), c.directory) << c.directory;
  }

  // As a file dialog leaves it.
  ASSERT_NE(CurrentDirectory(), started_in);
  sandbox.WriteSettings("[PCB]\r\nDirectory=C:\\PCB\r\n");
  const std::string project = sandbox.Write("windows/drives/c/jobs/amp.spj", "");
  // This relative path leads to the sandbox only from the starting directory. Taken from the
  // current one, it would miss both the profile and drive C.
  sandbox.SetEnvironment("WINDIR", fs::relative(sandbox.Path("windows"), started_in));
  EXPECT_EQ(Profile::Load()->Value("PCB", "Directory"), "C:\\PCB");
  EXPECT_TRUE(IsSameFile(ResolvePath("C:\\JOBS\\AMP.SPJ"), project));
}

}  // namespace
}  // namespace platform
