/*
 * Translates descriptions into the older product's library and page files, with the test builders
 * doing the encoding. MakeOlderLibrary feeds the statements of each block to AddEntry, and
 * MakeOlderPage feeds its statements to AddRecord. Both helpers read the words that the entries
 * have in common first and then choose by keyword, so the order of reading is the grammar of a
 * line.
 */
#include "examples/builder/older.h"

#include <map>

#include "tests/support/legacy_builders.h"

namespace example {
namespace {

using Object = test::LegacyObjectBuilder;

const std::map<std::string, Object::Side> kSides = {{"left", Object::kLeft},
                                                    {"right", Object::kRight},
                                                    {"top", Object::kTop},
                                                    {"bottom", Object::kBottom}};
const std::map<std::string, Object::Stub> kStubs = {{"plain", Object::kAcross},
                                                    {"bubble", Object::kBubbleLeft}};

void AddEntry(Object& object, Statement& statement) {
  // Handled first because a value has a parameter number and a text, but no point.
  if (statement.Is("value")) {
    const int parameter = statement.Number();
    object.Value(parameter, statement.Rest());
    return;
  }
  // These three have a word before the point: "pin left 0 40 IN" gives the sort "left", the point
  // 0,40 and the rest "IN". An unknown side or stub makes at() throw.
  const bool has_sort = statement.Is("stub") || statement.Is("pin") || statement.Is("place");
  const std::string sort = has_sort ? statement.Word() : "";
  const int x = statement.Number();
  const int y = statement.Number();
  if (statement.Is("stub")) {
    object.Stubs(kStubs.at(sort), x, y, 1);
  } else if (statement.Is("pin")) {
    object.Pin(kSides.at(sort), x, y, statement.Rest());
  } else if (statement.Is("place")) {
    object.Place(std::stoi(sort), x, y);
  } else if (statement.Is("across")) {
    object.LineAcross(x, y, statement.Number());
  } else if (statement.Is("down")) {
    object.LineDown(x, y, statement.Number());
  } else if (statement.Is("arc")) {
    object.Arc(x, y, statement.Rest());
  } else if (statement.Is("nested")) {
    object.Nested(x, y, statement.Rest());
  } else {
    statement.Refuse();
  }
}

void AddRecord(test::LegacyPageBuilder& page, Statement& statement) {
  const int x = statement.Number();
  const int y = statement.Number();
  if (statement.Is("part")) {
    page.Part(x, y, statement.Rest());
  } else if (statement.Is("wire")) {
    // Read on its own line because the order in which arguments are evaluated is not fixed, and
    // two reads in one call could swap x and y.
    const int x2 = statement.Number();
    page.Wire(x, y, x2, statement.Number());
  } else if (statement.Is("net")) {
    // The pair -3, 4 is that of the GEN_RIGHT row in kGenerators.
    page.Generator(x, y, -3, 4, statement.Rest());  // the name stands right of its wire
  } else if (statement.Is("text")) {
    page.Text(x, y, statement.Rest());
  } else {
    statement.Refuse();
  }
}

}  // namespace

std::string MakeOlderLibrary(std::string_view description) {
  test::LegacyLibraryBuilder library;
  for (auto& [head, body] : ReadBlocks(description, "object")) {
    const std::string name = head.Word();
    // The braces matter: they read the two numbers in the order written, after the name.
    Object object{head.Number(), head.Number()};
    for (Statement& statement : body) AddEntry(object, statement);
    library.Add(name, object);
  }
  return library.Bytes();
}

std::string MakeOlderPage(std::vector<Statement> statements) {
  test::LegacyPageBuilder page;
  for (Statement& statement : statements) AddRecord(page, statement);
  return page.Bytes();
}

}  // namespace example
