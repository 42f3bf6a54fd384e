// Applies a change file to one placed part: moves it to another section, or else renames it.
#pragma once

#include "pagefiles/page_records.h"
#include "projecttools/backannotate/part_libraries.h"
#include "projecttools/backannotate/problems.h"
#include "projecttools/backannotate/was_is_tree.h"

namespace projecttools {

class ComponentRewriter {
 public:
  // Whether an entry applied, or the message for the damaged library that stopped the work.
  using Applied = platform::Result<bool, platform::Message>;

  ComponentRewriter(const WasIsTree& changes, PartLibraries& libraries, Problems& problems)
      : changes_(changes), libraries_(libraries), problems_(problems) {}

  // What the libraries lack is reported, and the component gets what could be had.
  Applied RewriteComponent(pagefiles::ComponentInstance& component);

 private:
  Applied ApplyWasIs(pagefiles::ComponentInstance& component);
  Applied MoveTo(const Gate& place, const libstore::MultipleRecord& multiple,
                 pagefiles::ComponentInstance& component);
  platform::Result<void, platform::Message> RebuildPins(const libstore::SectionRecord& section,
                                                        pagefiles::ComponentInstance& component);

  const WasIsTree& changes_;
  PartLibraries& libraries_;
  Problems& problems_;
};

}  // namespace projecttools
