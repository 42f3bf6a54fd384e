// From the records of a library to the entries of library source.
#pragma once

#include "libmanager/source/source_text.h"
#include "libstore/records.h"

namespace libmanager {

// Each writes the lines that follow the entry's keyword line.
void DecompileSymbol(SourceText& out, const libstore::SymbolRecord& symbol);
void DecompileTemplate(SourceText& out, const libstore::TemplateRecord& record);
void DecompileComponent(SourceText& out, const libstore::ComponentRecord& component);
void DecompileMultiple(SourceText& out, const libstore::MultipleRecord& multiple);
void DecompileLabel(SourceText& out, const libstore::LabelRecord& label);
void DecompileConnector(SourceText& out, const libstore::ConnectorRecord& connector);

}  // namespace libmanager
