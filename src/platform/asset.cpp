/*
 * Keeps one table from type name to factory, which registration fills and Create searches to make
 * a new asset.
 */
#include "platform/asset.h"

#include <map>

namespace platform {
namespace {

// Built on first call, so a registration during static initialisation finds it ready. The
// transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, AssetTypeRegistry::Factory, std::less<>>& Types() {
  static std::map<std::string, AssetTypeRegistry::Factory, std::less<>> types;
  return types;
}

}  // namespace

void AssetTypeRegistry::Register(std::string typeName, Factory factory) { Types()[std::move(typeName)] = std::move(factory); }

bool AssetTypeRegistry::Has(std::string_view typeName) { return Types().find(typeName) != Types().end(); }

std::unique_ptr<Asset> AssetTypeRegistry::Create(std::string_view typeName) {
  const auto it = Types().find(typeName);
  if (it == Types().end()) return nullptr;
  return it->second();
}

std::vector<std::string> AssetTypeRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Types()) names.push_back(name);
  return names;
}

}  // namespace platform
