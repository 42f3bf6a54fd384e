// The part library that a conversion builds in memory, and the records it writes there.
#pragma once

#include <string>
#include <string_view>

#include "converter/library/nested_symbols.h"
#include "converter/library/template_groups.h"
#include "libstore/library.h"

namespace converter {

enum class BodyKind { Ordinary, Hierarchy };

// A name that is there already gives a warning. A record that does not fit the format is left out
// with an error.
class LibraryWriter {
 public:
  LibraryWriter(const NestedSymbols& symbols, Conversion& conversion)
      : symbols_(symbols), conversion_(conversion) {}
  LibraryWriter(const LibraryWriter&) = delete;

  void WriteBuiltinSymbols();
  void WriteSymbolRecord(const LegacyObject& object, const ObjectScan& scan);
  // The scan's pins must have been prepared. Notes the template's bottom in the group.
  void WriteTemplateRecord(std::string name, BodyKind kind, const LegacyObject& body,
                           ObjectScan scan, TemplateGroup& group);
  void WriteComponentRecord(const LegacyObject& part, std::string_view template_name,
                            BodyKind kind);
  void WriteMultipleRecord(const LegacyObject& part, std::string_view template_name,
                           const TemplateGroup& group);

  const std::string& Bytes() const { return memory_.Bytes(); }

 private:
  template <libstore::LibraryRecord Record>
  void Append(const Record& record, const Narrowing& narrow = {});

  const NestedSymbols& symbols_;
  Conversion& conversion_;
  platform::MemoryFile memory_;
  libstore::Library library_ = libstore::Library::Create(memory_);
};

}  // namespace converter
