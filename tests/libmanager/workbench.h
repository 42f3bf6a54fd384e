// The library manager's commands without its window, and library source to feed them.
#pragma once

#include <gmock/gmock.h>

#include "libmanager/compile.h"
#include "libmanager/workspace.h"
#include "platform/system/text.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace libmanager {

using enum LibraryObjectKind;
using enum platform::Answer;
using platform::Icon;
using platform::Message;
using platform::WithLineEnds;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Zero times gives an empty string.
inline std::string Repeat(std::string_view text, size_t times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// The 22 lines with which a component, a multiple and a connector begin.
inline std::string PartLines(const std::string& keyword_line, const std::string& prefix = "U") {
  // The four lines written out and the 18 repeated ones make up the 22. Callers add what follows
  // for their kind of part.
  return keyword_line + "\n?\n?\n" + prefix + "\n" + Repeat("?\n", 18);
}

// One label for each word, all with the same first text.
inline std::string Labels(std::string_view names, const std::string& text = "t") {
  // A label takes three lines, so "L M" gives six. The names may come in any order; the index
  // sorts them.
  std::string source;
  for (const std::string_view name : platform::SplitWords(names)) {
    source += "LABEL " + std::string(name) + "\n" + text + "\n?\n";
  }
  return source;
}

// Every kind of object and of item, laid out as the decompiler does.
inline std::string EverythingSource() {
  // The columns are part of the layout, so the spaces here count as much as the words.
  const std::string no_text = "         0         0   L         0     0  BLACK  NORMAL  NORMAL\n";
  // Counts in this text must agree with the lines after them: 14 is the number of items in the
  // symbol, the polygons say 3 and 2 for their points, and the template says 2 pins and 1 item.
  // Whoever adds an item raises its count too. The text opens with an empty line, since the raw
  // string begins with a line break.
  return WithLineEnds(R"(
SYMBOL ALL
14
LINE                1        -2         3         4  RED  DASH  5
ARC                 1         2        30   45  270  0x123AB  DOT  1
CIRCLE              1         2        30            BLUE  DASH_DOT  2
TEXT                1         2  C  60  90  GREEN  ITALIC  BOLD  Two words
POLYGON    3          CYAN  DASH_DOT_DOT  4         1         2
         3         4
         5         6
FILLED_POLYGON  2  GOLD         1         2
        -3        -4
SYMBOL     dot  10        20  180  -512
FILLED_CIRCLE           1         2         3  TAN
TRIANGLE            1         2         3         4         5         6  PINK  SOLID  7
FILLED_TRIANGLE           1         2         3         4         5         6  OLIVE
RECTANGLE           1         2         3         4  WHITE  SOLID  0
FILLED_RECTANGLE           1         2         3         4  BLACK
POINT               1         2  YELLOW
BITMAP              1         2        12         3         4
        00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f
        3c ff

TEMPLATE GATE
Gate2
?
      -100      -200
       300       400
        10        20   R        60    90  RED  ITALIC  BOLD
        30        40   M        50     0  BLUE  NORMAL  NORMAL
)" + Repeat(no_text, 8) +
                      R"(         7         8   P         9    10  GRAY  BOLD  NORMAL
2
V     -100         0   I  a
         1         2   L         3     4  RED  NORMAL  NORMAL  1
         5         6   C         7     8  RED  NORMAL  NORMAL  Clock in
F      300         0   @  ?
         0         0   L         0     0  BLACK  NORMAL  NORMAL  ?
         0         0   L         0     0  BLACK  NORMAL  NORMAL  ?
1
POINT               0         0  RED

COMPONENT 7404
 74 ls 04 
DIP14

Inverter
model
p1
p2
p3
p4
p5
p6
p7
p8
d1
d2
d3
d4
d5
d6
d7
d8
GATE
a

)" + PartLines("MULTIPLE 7400", "ICS") +
                      R"(         2     -1000
GATE
A
0
GATE
B
2
4  x  In
?  ?  ?

LABEL BUS
first
second

)" + PartLines("CONNECTOR DB9", "J") +
                      "PLUG\n1\n1  ?  TX\n");
}

// The bench for tests without a window: source goes in as text, and helpers read the result from
// the file itself, so they show what is on the disk and not what an open library remembers.
struct Workbench : testing::Test {
  // Gives the library's bytes.
  std::string Compile(std::string_view source, const std::string& name = "out") {
    sandbox.Write(name + ".lib", source);
    // The former library goes first, so objects of an earlier compile cannot linger. Removing must
    // also succeed where there is no such file, as on the first call.
    EXPECT_TRUE(platform::RemoveFile(name + ".ldx"));
    // A workspace of its own has no library open, so what `workspace` holds in A and B plays no
    // part in the compile.
    CompileLibrary(Workspace{user}, name + ".lib", name + ".ldx");
    return sandbox.Read(name + ".ldx");
  }
  void OpenA(std::string_view source) {
    Compile(source, "a");
    // A failed ASSERT leaves just this function, and the test runs on; a test that depends on A
    // will then fail at its next step.
    ASSERT_TRUE(workspace.a.Open(user, "a.ldx"));
  }
  void OpenB(std::string_view source) {
    Compile(source, "b");
    ASSERT_TRUE(workspace.b.Open(user, "b.ldx"));
  }

  static libstore::Library Open(std::string_view path) {
    // `path` must name a library that opens, for the result is unwrapped without a look.
    return std::move(*libstore::Library::Open(path, platform::Access::ReadOnly));
  }
  // Of the live objects, kind after kind.
  static Texts Names(std::string_view path) {
    Texts names;
    // The order is that of the kinds in the file and then of the names: a template GATE comes
    // before a component 7404.
    for (const LibraryObjectKind kind : libstore::kKindsInFileOrder) {
      const auto entries = Open(path).LiveEntries(kind);
      for (const libstore::IndexEntry& entry : *entries) names.push_back(entry.name);
    }
    return names;
  }
  static std::string RecordBytes(std::string_view path, LibraryObjectKind kind,
                                 std::string_view name) {
    // The object must exist. The entry says where the record lies, and the bytes are then cut from
    // the plain file, so records of two libraries can be compared although their offsets differ.
    const libstore::IndexEntry entry = Open(path).Find(kind, name)->value();
    return platform::ReadFile(path)->substr(entry.record_offset, entry.record_length);
  }

  // Both of these hand over what has gathered and leave the list empty, so the next call gives
  // later messages alone.
  std::vector<Message> TakeMessages() { return std::exchange(user.messages, {}); }
  Texts TakeTexts() {
    Texts texts = user.Texts();
    user.messages.clear();
    return texts;
  }

  // `workspace` is built with `user`, so it has to come after it.
  test::Sandbox sandbox;
  test::ScriptedUser user;
  Workspace workspace{user};
};

}  // namespace libmanager
