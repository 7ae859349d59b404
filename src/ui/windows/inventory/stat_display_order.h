#pragma once
// The display order of option lists: the options in the order they are shown. Set on the templates
// that list stats; the lookup of positions is built on the first lookup and kept.
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "model/items/item_option.h"
#include "platform/asset.h"
#include "platform/data_asset.h"

class StatDisplayOrder : public platform::DataAssetOf<StatDisplayOrder> {
 public:
  static constexpr const char* TYPE_NAME = "StatDisplayOrder";
  // The sample order that the stat lists share.
  static constexpr const char* ADDRESS = "ui_data/stat_display_order";

  std::vector<ItemOption> optionList;

  // Fills `list` (made when missing) with the options in display order and returns it. Options
  // that optionList lacks come first; equal orders keep no fixed order.
  std::vector<ItemOption>& Sort(std::optional<std::vector<ItemOption>>& list, const std::vector<ItemOption>& options);
  std::vector<ItemOption>& Sort(std::vector<ItemOption>& list, const std::vector<ItemOption>& options);
  // The option's position in optionList (its first one), or -1 when it is not listed.
  int GetOrder(ItemOption option);

  template <class Self = StatDisplayOrder>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("optionList", &Self::optionList));
  }

 private:
  std::optional<std::unordered_map<ItemOption, int>> orderTable_;
};
