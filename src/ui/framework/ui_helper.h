#pragma once
// Helpers every window uses: showing parts, sprites, the standard item labels with their fixed
// colours, rich-text colour tags, outlined font materials, remaining-time texts and the sub-type
// filter lists. Every helper that takes a label does nothing without one. Colour tables, materials,
// class icons and filter lists are built once and kept for the run.
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/items/item_grade.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "platform/color.h"

namespace platform {
class Component;
class Image;
class Label;
class SceneNode;
struct FontMaterial;
struct Sprite;
}  // namespace platform
namespace Item {
class ItemData;
}

class UIHelper {
 public:
  UIHelper() = delete;

  // A span of time in 100-ns ticks.
  using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

  static constexpr float RANGE_TO_METER = 0.02f;
  static constexpr const char* POSITIVE_COLOR_CODE = "7FDB52";
  static constexpr const char* CHANGE_VALUE_COLOR_CODE = "F69936";
  static constexpr const char* CLOSE_COLOR_TAG = "</color>";
  static const platform::Color DEFAULT_ITEM_GRADE_COLOR;
  static const platform::Color POSITIVE_COLOR;
  static const platform::Color NEGATIVE_COLOR;

  // "/a/b/target": the names below root (below nothing: from the scene's top) down to target;
  // "/" when target is root, "null" without a target.
  static std::string GetObjectPath(const platform::SceneNode* target, const platform::SceneNode* root);

  // Shows or hides the component's object; nothing without one.
  static void SetActive(const platform::Component* component, bool isActive);
  // The image is on exactly while it has a sprite; a missing image is warned about.
  static void SetSprite(platform::Image* image, const platform::Sprite* sprite);
  // The UI atlas's sprite of that name; nothing without an image or the resource manager.
  static void SetUISprite(platform::Image* image, const std::string& name);
  // Keeps the colour, replaces its alpha.
  static void SetAlpha(platform::Image* graphic, float alpha);
  static void SetAlpha(platform::Label* graphic, float alpha);
  static void SetText(platform::Label* label, std::string_view text);
  // The UI sprite "skill_" + classNo x 100, kept per class number (a miss too).
  static const platform::Sprite* GetClassSprite(int32_t classNo);

  // Colours and rich text.
  static platform::Color GetItemNameLabelColor(ItemGrade grade);
  static platform::Color GetTitleNameLabelColor(ItemGrade grade);
  // The grade's colour for toast parameters: six hex digits without "#"; "000000" outside
  // Normal to Legend2.
  static std::string GetItemColorCode(ItemGrade grade);
  static platform::Color GetItemUpgradeLabelColor(int32_t upgrade, bool isExp);
  static platform::Color GetStatChangeColor(bool isChange, bool hasBonus, bool isMax);
  static void AppendOpenColorColde(std::string& sBuilder, platform::Color color);
  static void AppendOpenColorColde(std::string& sBuilder, std::string_view colorCode);
  static void WrappingColorCode(std::string& sBuilder, std::string_view value, platform::Color color);
  static std::string GetNameText(ItemGrade grade);
  static std::string GetNameText(SubType subType);

  // Fonts. Materials are owned here for the whole run.
  static const platform::FontMaterial* GetFontMaterial(const platform::FontMaterial* sample, platform::Color color);
  static const platform::FontMaterial* GetFontMaterial(const platform::FontMaterial* sample, ItemGrade grade);
  static platform::FontMaterial CreateOutlineColorMaterial(const platform::FontMaterial* origin, platform::Color color);
  static void SetOutlineColor(platform::Label* label, platform::Color color);

  // Item labels.
  static void SetItemTypeLabel(platform::Label* label, ItemType itemType);
  static void SetItemTypeLabel(platform::Label* label, const Item::ItemData* item);
  static void SetItemSubLabel(platform::Label* label, const Item::ItemData* item);
  static void SetItemCategoryLabel(platform::Label* label, const Item::ItemData* item);
  static void SetItemGradeLabel(platform::Label* label, const Item::ItemData* item);
  static void SetItemNameLabel(platform::Label* label, const Item::ItemData* item);
  static void SetItemLevelLabel(platform::Label* label, const Item::ItemData* item);
  static void SetItemUpgradeLabel(platform::Label* label, const Item::ItemData* item);
  static void SetItemStepLabel(platform::Label* itemStepLabel, const Item::ItemData* item);
  static void SetItemCharmLabel(platform::Label* label, const Item::ItemData* item);
  static void SetItemExplainLabel(platform::Label* label, const Item::ItemData* item);
  static void SetItemPromotionCountLabel(platform::Label* label, const Item::ItemData* item);

  // Remaining times (ui_helper_time.cpp).
  static std::string TimeSpanToRemainStr(TimeSpan remainTime, bool isShort);
  static std::string MinutesToRemainStr(double minutes, bool isShort);
  static std::string TicksToRemainStr(int64_t ticks, bool isShort);
  // A duration in ticks as years (365 days), months (30 days), days, hours and, unless short,
  // minutes and seconds.
  static std::string TimeToRemainStr(int64_t ticks, bool isShort);
  static std::string TimeSpanToRemain(TimeSpan remainTime, bool forceIncludeSeconds = false);
  static std::string TicksToRemain(int64_t ticks);
  static std::string SecondsToRemain(int64_t seconds, bool forceIncludeSeconds = false);
  // Into the caller's buffer, allocating nothing: true when the text fits (then from the first
  // character on); `length` gets the length it needs, -1 without a buffer.
  static bool TryTimeSpanToRemain(TimeSpan remainTime, std::span<char> buffer, int& length);
  static bool TrySecondsToRemain(int64_t seconds, std::span<char> buffer, int& length);
  static std::string TimeSpanToRemainDetail(TimeSpan remainTime);
  static std::string SecondsToRemainDetail(int64_t seconds);

  // Sub-type filters (ui_helper_filters.cpp): the filter names of an item type, with the matching
  // sub types put in the other list; empty when they cannot be built.
  static const std::vector<std::string>& GetSubTypeOptions(ItemType mainType, std::vector<SubType>& subTypeList);
  static const std::vector<SubType>& GetSubTypeOptionEnums(ItemType mainType, std::vector<std::string>& list);
  // Forgets the built filter lists and class icons (tests change language and content).
  static void ResetCaches();

 private:
  static void ResetFilterCaches();
};
