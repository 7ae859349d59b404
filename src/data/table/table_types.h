#pragma once
// The registered table asset types, in the order the families registered them. Each family's
// Register...TableTypes() adds its assets here; the loader and the data build walk the list.
#include <string>
#include <vector>

#include "platform/asset.h"

class TableTypes {
 public:
  template <class TAsset>
  static void Add(const char* typeName) {
    platform::AssetTypeRegistry::Register<TAsset>(typeName);
    MutableNames().push_back(typeName);
  }

  static const std::vector<std::string>& Names() { return MutableNames(); }

 private:
  static std::vector<std::string>& MutableNames();
};
