// A user of the built object editor, who has nothing but the keys and the pointer.
#pragma once

#include "tests/system/programs.h"

namespace test {

class EditorUser {
 public:
  // Starts the editor and sits out its splash.
  explicit EditorUser(const Screen& screen);

  // It has to become the second of the list.
  void AddAndSelectLibrary(const std::string& file) const;
  // A rectangle 1000 mils wide and 500 high, with a corner on the insertion point.
  void DrawBoxSymbol(const std::string& name) const;
  // The symbol stands 500 mils to the right of the insertion point, which pin "1" is on.
  void DrawTemplateWithOnePin(const std::string& name, const std::string& symbol) const;
  // A section for each name of that pin.
  void DefineMultiple(const std::string& name, const std::string& template_name,
                      const std::vector<std::string>& pin_names) const;
  // The exit status.
  int Exit();

 private:
  void SaveAndClose(const std::string& name) const;

  const Screen& screen_;
  Program orvelta_{{"orvelta"}};
};

}  // namespace test
