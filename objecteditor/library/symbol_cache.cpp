/*
 * Finds symbols by name and builds their nodes from library records, reading nested symbols on the
 * way. FindSymbol calls LoadSymbol, whose items may call FindSymbol again, and loading_ holds the
 * names now being read, to stop endless recursion.
 */
#include "objecteditor/library/symbol_cache.h"

#include "objecteditor/library/library_access.h"
#include "objecteditor/library/stored_items.h"
#include "objecteditor/model/text.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

// They bound the stack and the time that drawing one instance can take.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxExpandedCount = 1'000'000;

// An instance of a symbol with a count of 10 adds 11: itself and all that it draws.
void Add(SymbolCacheNode& node, std::unique_ptr<GEOMETRY> object) {
  ++node.expanded_count;
  if (const auto* instance = dynamic_cast<const SYMBOL_INSTANCE*>(object.get())) {
    node.depth = std::max(node.depth, instance->Symbol().depth + 1);
    node.expanded_count += instance->Symbol().expanded_count;
  }
  node.objects.push_back(std::move(object));
}

}  // namespace

platform::Message SymbolNotFoundMessage(std::string name) {
  return {"Symbol Not Found in Open Database", platform::Icon::Stop, std::move(name)};
}

SharedSymbol SymbolCache::FindSymbol(std::string_view name) {
  const std::string kept_name = InternString(name);
  const std::string key = platform::ToUpper(kept_name);
  if (const auto cached = nodes_.find(key); cached != nodes_.end()) return cached->second;

  SharedSymbol node;
  // If A contains B and B contains A, the inner search for A finds its name in loading_ and gets
  // an empty node.
  if (loading_.size() < kMaxDepth && loading_.insert(key).second) {
    node = LoadSymbol(kept_name);
    loading_.erase(key);
  }
  if (node) return nodes_[key] = node;
  library_.User().Tell(SymbolNotFoundMessage(kept_name));
  // The empty node is not cached, so the next search tries the library again.
  return std::make_shared<SymbolCacheNode>(kept_name);
}

SharedSymbol SymbolCache::LoadSymbol(const std::string& name) {
  const auto record = library_.Read<libstore::SymbolRecord>(name);
  if (!record || !*record) return nullptr;
  auto node = std::make_shared<SymbolCacheNode>(name);
  for (const libstore::GraphicItem& item : (*record)->items) {
    Add(*node, ReadGraphicItem(item, *this));
  }
  // Nodes from the cache don't lengthen loading_, so the depth needs this test as well.
  if (node->depth > kMaxDepth + 1 || node->expanded_count > kMaxExpandedCount) return nullptr;
  return node;
}

}  // namespace objecteditor
