// A page (.Wnn), opened as back annotation opens it, and written again with its components: as they
// were, which must give the same bytes, and with each one renamed, which must read back so.

#include "pagefiles/page_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto page = pagefiles::StoredPage::Decode(std::string(fuzz::AsText(data, size)));
  if (!page) return 0;
  std::vector<pagefiles::ComponentInstance> components = page->Components();
  if (page->WithComponents(components) != page->Bytes()) fuzz::Fault("an unchanged page changes");

  for (pagefiles::ComponentInstance& component : components) {
    if (component.refd) component.refd->text += 'X';
  }
  const auto renamed = page->WithComponents(components);
  if (!renamed) return 0;  // a name grew too long for its field
  const auto reread = pagefiles::StoredPage::Decode(*renamed);
  if (!reread || reread->Components() != components) fuzz::Fault("a renamed page reads otherwise");
  return 0;
}
