/*
 * Turns item data, grades and upgrade levels into label texts, colours and font materials. Item
 * label setters that need the item's row get it through RowOf and empty the label when there is
 * none; otherwise texts come from the string manager and colours from the tables and constants
 * here. Grade colours, outlined materials and class sprites sit in function-local statics that are
 * filled on first request. ResetCaches drops the class sprites and the filter lists, but leaves
 * the colours and the materials that labels may still point to.
 */
#include "ui/framework/ui_helper.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "resources/resource_manager.h"
#include "core/enum_helper.h"
#include "core/log_util.h"
#include "core/object_path.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/items/category_type.h"
#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "model/items/item_info.h"
#include "model/items/item_option_extension.h"
#include "model/items/item_sub_info.h"
#include "platform/scene_node.h"
#include "platform/ui/font_material.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

using platform::Color;

// A code's position is the numeric value of its ItemGrade, so the order must follow the enum. The
// last two grades share one colour.
constexpr std::array<const char*, 8> kItemGradeColorCode = {"000000", "555555", "0A8C01", "1764AB",
                                                            "8728BC", "B42E20", "DD9C0B", "DD9C0B"};
constexpr std::array<const char*, 8> kTitleGradeColorCode = {"000000", "6f79ff", "6fff9b", "6fd1ff",
                                                             "e66fff", "ff6f6f", "ffbd6f", "ffbd6f"};
// One colour per band of three upgrade levels. Both tables need six entries, because
// GetItemUpgradeLabelColor clamps its index to 0 to 5 for either.
constexpr std::array<uint32_t, 6> kUpgradeColor = {0xAAAAAA, 0x00DA1A, 0x006DD5, 0xDA7500, 0xDA0000, 0xE200FF};
constexpr std::array<uint32_t, 6> kUpgradeExpColor = {0x999999, 0x00A614, 0x0053A3, 0xA65B00, 0xA60000, 0xB800CC};

// Grade -> colour, built from a code table on first use.
using GradeColors = std::unordered_map<ItemGrade, Color>;
// The table is read only while the cache is empty, so a cache must be passed with the same table
// on each call; a different one would be ignored once the map is filled.
const GradeColors& BuildGradeColors(GradeColors& cache, const std::array<const char*, 8>& codes) {
  if (cache.empty()) {
    for (size_t i = 0; i < codes.size(); ++i)
      cache[static_cast<ItemGrade>(i)] =
          ItemExtension::ColorCodeToColor(std::string("0x") + codes[i], UIHelper::DEFAULT_ITEM_GRADE_COLOR);
  }
  return cache;
}
GradeColors& ItemGradeColors() {
  static GradeColors cache;
  return cache;
}
GradeColors& TitleGradeColors() {
  static GradeColors cache;
  return cache;
}

// A grade outside the table, such as 8, is not found and gets the default colour; the lookup adds
// no entry for it.
Color GradeColor(GradeColors& cache, const std::array<const char*, 8>& codes, ItemGrade grade) {
  const GradeColors& colors = BuildGradeColors(cache, codes);
  auto it = colors.find(grade);
  return it != colors.end() ? it->second : UIHelper::DEFAULT_ITEM_GRADE_COLOR;
}

// Clamping comes first so that a component outside 0 to 1 still fits two hex digits. 0.5 gives
// 127.5, which rounds to 128.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Colour -> outlined material, for the whole run.
using ColorKey = std::tuple<float, float, float, float>;
// The map owns the materials and nothing here erases them, so the raw pointers given to labels
// stay valid while it grows. Keys compare the exact float components, so two nearly equal colours
// get separate materials.
std::map<ColorKey, std::unique_ptr<platform::FontMaterial>>& OutlineMaterials() {
  static std::map<ColorKey, std::unique_ptr<platform::FontMaterial>> cache;
  return cache;
}

std::unordered_map<int32_t, const platform::Sprite*>& ClassSprites() {
  static std::unordered_map<int32_t, const platform::Sprite*> cache;
  return cache;
}

StringManager& Texts() { return *StringManager::Instance(); }

bool IsFake(const Item::ItemData& item) { return dynamic_cast<const Item::FakeItemData*>(&item) != nullptr; }

// Folds a missing item and an item without a row into one null. A caller that got a row back
// therefore knows that the item pointer is not null either.
const Item::ItemInfo* RowOf(const Item::ItemData* item) { return item != nullptr ? item->Info() : nullptr; }

}  // namespace

// These colours are set during static initialisation, so static initialisers in other source files
// must not count on them being ready.
const platform::Color UIHelper::DEFAULT_ITEM_GRADE_COLOR = ItemExtension::ColorCodeToColor(0u);
const platform::Color UIHelper::POSITIVE_COLOR =
    ItemExtension::ColorCodeToColor(std::string("0x") + UIHelper::POSITIVE_COLOR_CODE, platform::Color(0, 1, 0, 1));
const platform::Color UIHelper::NEGATIVE_COLOR = platform::Color(1, 0, 0, 1);

std::string UIHelper::GetObjectPath(const platform::SceneNode* target, const platform::SceneNode* root) {
  return core::GetObjectPath(target, root);
}

void UIHelper::SetActive(const platform::Component* component, bool isActive) {
  if (component == nullptr || component->node() == nullptr) return;
  component->node()->SetActive(isActive);
}

void UIHelper::SetUISprite(platform::Image* image, const std::string& name) {
  // Returning here for a missing image means that SetSprite's warning is not raised on this path.
  if (image == nullptr || !ResourceManager::HasInstance()) return;
  SetSprite(image, ResourceManager::Instance()->GetUISprite(name));
}

void UIHelper::SetSprite(platform::Image* image, const platform::Sprite* sprite) {
  if (image == nullptr) {
    LogUtil::LogWarning("image 가 비었습니다. 연결을 확인하세요.");
    return;
  }
  image->SetSprite(sprite);
  image->SetEnabled(sprite != nullptr);
}

void UIHelper::SetAlpha(platform::Image* graphic, float alpha) {
  if (graphic != nullptr) graphic->SetAlpha(alpha);
}

void UIHelper::SetAlpha(platform::Label* graphic, float alpha) {
  if (graphic == nullptr) return;
  platform::Color color = graphic->color();
  color.a = alpha;
  graphic->SetColor(color);
}

void UIHelper::SetText(platform::Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

const platform::Sprite* UIHelper::GetClassSprite(int32_t classNo) {
  auto& cache = ClassSprites();
  auto it = cache.find(classNo);
  if (it != cache.end()) return it->second;
  const platform::Sprite* sprite = ResourceManager::HasInstance()
                                       ? ResourceManager::Instance()->GetUISprite("skill_" + std::to_string(classNo * 100))
                                       : nullptr;
  // A null is stored too, so a class first asked for before the resource manager exists keeps no
  // icon until ResetCaches.
  cache.emplace(classNo, sprite);
  return sprite;
}

platform::Color UIHelper::GetItemNameLabelColor(ItemGrade grade) {
  return GradeColor(ItemGradeColors(), kItemGradeColorCode, grade);
}

platform::Color UIHelper::GetTitleNameLabelColor(ItemGrade grade) {
  return GradeColor(TitleGradeColors(), kTitleGradeColorCode, grade);
}

std::string UIHelper::GetItemColorCode(ItemGrade grade) { return ItemExtension::GetItemColorCode(grade); }

platform::Color UIHelper::GetItemUpgradeLabelColor(int32_t upgrade, bool isExp) {
  // Integer division groups the levels: 1 to 3 give index 0, 4 to 6 give 1, and 16 and above stay
  // at 5. Level 0 also gives 0, since -1 / 3 truncates towards zero; the lower clamp matters from
  // -2 down.
  const int index = std::clamp((upgrade - 1) / 3, 0, 5);
  return ItemExtension::ColorCodeToColor(isExp ? kUpgradeExpColor[index] : kUpgradeColor[index]);
}

// The order of the tests is the order of precedence: a stat that is at its maximum and has also
// changed gets the maximum's colour, and a bonus shows only when neither applies.
platform::Color UIHelper::GetStatChangeColor(bool isChange, bool hasBonus, bool isMax) {
  if (isMax) return ItemExtension::ColorCodeToColor(0xCA2ACCu);
  if (isChange) return ItemExtension::ColorCodeToColor(0x0FCFFFu);
  if (hasBonus) return ItemExtension::ColorCodeToColor(0x2ACC2Au);
  return platform::Color::white();
}

// Alpha is dropped, as the tag carries six digits only. Red 1, green 0.5 and blue 0 become
// "<color=#FF8000>".
void UIHelper::AppendOpenColorColde(std::string& sBuilder, platform::Color color) {
  char code[8];
  std::snprintf(code, sizeof code, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
  AppendOpenColorColde(sBuilder, std::string_view(code, 6));
}

// The code is appended unchecked and must come without "#", which is added here. The caller has to
// append CLOSE_COLOR_TAG after the coloured text, as WrappingColorCode does.
void UIHelper::AppendOpenColorColde(std::string& sBuilder, std::string_view colorCode) {
  sBuilder.append("<color=#").append(colorCode).append(">");
}

void UIHelper::WrappingColorCode(std::string& sBuilder, std::string_view value, platform::Color color) {
  AppendOpenColorColde(sBuilder, color);
  sBuilder.append(value).append(CLOSE_COLOR_TAG);
}

// The text key is "grade" followed by the enum's number, so grade 3 looks up "grade3"; renumbering
// the enum would change the texts as well as the colours.
std::string UIHelper::GetNameText(ItemGrade grade) {
  std::string text;
  WrappingColorCode(text, Texts().GetText("grade" + std::to_string(static_cast<int>(grade))), GetItemNameLabelColor(grade));
  return text;
}

std::string UIHelper::GetNameText(SubType subType) { return Texts().GetText(EnumHelper<SubType>::GetStringKey(subType)); }

// Works on a copy, so the sample stays as it was; without a sample it starts from a default
// material. The colour is added to the name with three decimals, so opaque red appends
// "_RGBA(1.000, 0.000, 0.000, 1.000)".
platform::FontMaterial UIHelper::CreateOutlineColorMaterial(const platform::FontMaterial* origin, platform::Color color) {
  platform::FontMaterial material = origin != nullptr ? *origin : platform::FontMaterial{};
  char form[64];
  std::snprintf(form, sizeof form, "RGBA(%.3f, %.3f, %.3f, %.3f)", color.r, color.g, color.b, color.a);
  material.name = (origin != nullptr ? origin->name : std::string()) + "_" + form;
  material.outlineColor = color;
  material.EnableKeyword("OUTLINE_ON");
  return material;
}

// The key holds the colour alone. The sample is used only the first time a colour is asked for,
// and later calls get that same material whatever sample they pass.
const platform::FontMaterial* UIHelper::GetFontMaterial(const platform::FontMaterial* sample, platform::Color color) {
  auto& cache = OutlineMaterials();
  const ColorKey key{color.r, color.g, color.b, color.a};
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.emplace(key, std::make_unique<platform::FontMaterial>(CreateOutlineColorMaterial(sample, color))).first;
  return it->second.get();
}

const platform::FontMaterial* UIHelper::GetFontMaterial(const platform::FontMaterial* sample, ItemGrade grade) {
  return GetFontMaterial(sample, GetItemNameLabelColor(grade));
}

void UIHelper::SetOutlineColor(platform::Label* label, platform::Color color) {
  if (label == nullptr) return;
  // The label's current material serves as the sample. Setting the same colour again finds the
  // cached material, so outlines and name suffixes do not pile up.
  label->SetFontMaterial(GetFontMaterial(label->fontMaterial(), color));
}

void UIHelper::SetItemTypeLabel(platform::Label* label, ItemType itemType) {
  if (label == nullptr) return;
  // None returns before the colour is touched, so the label keeps the colour of its last item.
  if (itemType == ItemType::None) {
    label->SetText("");
    return;
  }
  label->SetText(Texts().GetText(EnumHelper<ItemType>::GetStringKey(itemType)));
  // Types without a case below keep this grey.
  uint32_t code = 0xAAAAAA;
  switch (itemType) {
    case ItemType::Weapon: code = 0xB33027; break;
    case ItemType::SubWeapon: code = 0xB39927; break;
    case ItemType::Armor: code = 0x27A7B3; break;
    case ItemType::Accessory: code = 0x27B372; break;
    case ItemType::Usable: code = 0x82B327; break;
    default: break;
  }
  label->SetColor(ItemExtension::ColorCodeToColor(code));
}

void UIHelper::SetItemTypeLabel(platform::Label* label, const Item::ItemData* item) {
  SetItemTypeLabel(label, item != nullptr ? item->Type() : ItemType::None);
}

void UIHelper::SetItemSubLabel(platform::Label* label, const Item::ItemData* item) {
  if (label == nullptr) return;
  // The row is tested before the sub type is asked for, so an item without a row is treated like
  // no item and empties the label.
  const SubType sub = item != nullptr && item->Info() != nullptr ? item->GetSubType() : SubType::None;
  label->SetText(sub == SubType::None ? std::string() : GetNameText(sub));
}

void UIHelper::SetItemCategoryLabel(platform::Label* label, const Item::ItemData* item) {
  if (label == nullptr) return;
  const Item::ItemInfo* row = RowOf(item);
  // Without a row the category becomes the enum's zero value, which the next statement shows as an
  // empty label; a real category with value 0 is shown the same way.
  const CategoryType category = row != nullptr ? row->Category() : CategoryType{};
  label->SetText(static_cast<int>(category) == 0 ? std::string()
                                                 : Texts().GetText(EnumHelper<CategoryType>::GetStringKey(category)));
}

void UIHelper::SetItemGradeLabel(platform::Label* label, const Item::ItemData* item) {
  if (label == nullptr) return;
  const Item::ItemInfo* row = RowOf(item);
  if (row == nullptr) {
    label->SetText("");
    return;
  }
  const ItemGrade grade = row->Grade();
  label->SetText(Texts().GetText("grade" + std::to_string(static_cast<int>(grade))));
  label->SetColor(GetItemNameLabelColor(grade));
}

void UIHelper::SetItemNameLabel(platform::Label* label, const Item::ItemData* item) {
  if (label == nullptr) return;
  const Item::ItemInfo* row = RowOf(item);
  if (row == nullptr) {
    label->SetText("");
    return;
  }
  // The outline carries the grade's colour here, while the label's own text colour is left alone.
  label->SetFontMaterial(GetFontMaterial(label->fontMaterial(), row->Grade()));
  std::string name = Texts().GetText(row->name);
  // The row's name is a text key, and the upgrade is added only from 1 up: level 0 shows the bare
  // name, level 5 adds " +5".
  if (item->upgrade >= 1) name += " +" + Texts().GetDigtStringWithComma(item->upgrade);
  // Headless the text is laid out as it is set.
  label->SetText(name);
}

void UIHelper::SetItemLevelLabel(platform::Label* label, const Item::ItemData* item) {
  if (label == nullptr) return;
  const Item::ItemInfo* row = RowOf(item);
  // The row test has to come first, since the tests after it dereference the item. Usable and fake
  // items have no level to show, so the label's whole object is hidden.
  if (row == nullptr || item->Type() == ItemType::Usable || IsFake(*item)) {
    label->SetText("");
    SetActive(label, false);
    return;
  }
  label->SetText(Texts().GetDigtStringWithComma(item->level));
  // Turns the object on again, so a label hidden for one item reappears when it is reused for
  // another.
  SetActive(label, true);
}

void UIHelper::SetItemUpgradeLabel(platform::Label* label, const Item::ItemData* item) {
  if (label == nullptr) return;
  const Item::ItemInfo* row = RowOf(item);
  // Unlike the level label, this one is only emptied and its object stays as it was. An item with
  // upgrade 0 still shows "+0", in the colour of the first band.
  if (row == nullptr || item->Type() == ItemType::Usable || IsFake(*item)) {
    label->SetText("");
    return;
  }
  label->SetText("+" + std::to_string(item->upgrade));
  label->SetColor(GetItemUpgradeLabelColor(item->upgrade, false));
}

void UIHelper::SetItemStepLabel(platform::Label* itemStepLabel, const Item::ItemData* item) {
  if (itemStepLabel == nullptr) return;
  const Item::ItemInfo* row = RowOf(item);
  // Fake items are not excluded here, so they show their rank like real ones.
  if (row == nullptr || item->Type() == ItemType::Usable) {
    itemStepLabel->SetText("");
    return;
  }
  itemStepLabel->SetText(Texts().GetTextReplace("nstep", "[step]", std::to_string(item->Rank())).value_or(""));
}

void UIHelper::SetItemCharmLabel(platform::Label* label, const Item::ItemData* item) {
  if (label == nullptr) return;
  const Item::ItemInfo* row = RowOf(item);
  if (row == nullptr || item->Type() == ItemType::Usable) {
    label->SetText("");
    return;
  }
  std::string text = Texts().GetText("buffwhenyouhave");
  text += "\n";
  // Without charm stats the heading and its line break stand alone; otherwise each option adds its
  // name, a space and its formatted value.
  if (const ItemOptionFloatMap* charms = item->CharmStats()) {
    for (const auto& [option, value] : *charms) {
      text += Texts().GetText(EnumHelper<ItemOption>::GetStringKey(option));
      text += " ";
      text += ItemOptionExtension::GetStringValue(option, value, true, false, false);
    }
  }
  label->SetText(text);
}

void UIHelper::SetItemExplainLabel(platform::Label* label, const Item::ItemData* item) {
  if (label == nullptr) return;
  const Item::ItemInfo* row = RowOf(item);
  // The item's type and the real class of its sub info must both fit; if either does not, the
  // pointer is null and the label is hidden below.
  const auto* usable = row != nullptr && item->Type() == ItemType::Usable
                           ? dynamic_cast<const UseableItemInfo*>(row->GetSubInfo())
                           : nullptr;
  if (usable == nullptr) {
    label->SetText("");
    SetActive(label, false);
    return;
  }
  label->SetText(Texts().GetText(usable->explain));
  SetActive(label, true);
}

void UIHelper::SetItemPromotionCountLabel(platform::Label* label, const Item::ItemData* item) {
  if (label == nullptr) return;
  const Item::ItemInfo* row = RowOf(item);
  if (row == nullptr) {
    label->SetText("");
    return;
  }
  const ItemType type = item->Type();
  // Usable items and stones show a plain count and leave before the promotion lookup, so their
  // label's colour is not changed.
  if (type == ItemType::Usable || type == ItemType::Stone) {
    label->SetText(std::to_string(item->count));
    return;
  }
  const int32_t need = ConstantDataTable::EquipPromotionConsumeCount(item->no);
  const platform::Color grey = ItemExtension::ColorCodeToColor(0xC7C7C7u);
  // A need equal to the largest int32_t counts as having no target, so the bare count is shown in
  // grey, as for a fake item.
  if (IsFake(*item) || need == 2147483647) {
    label->SetText(Texts().GetDigtStringWithComma(item->count));
    label->SetColor(grey);
    return;
  }
  // With 3 owned and 5 needed this reads "3 / 5". Green depends on the item's own
  // EnoughPromotionCount, not on comparing the two numbers shown.
  label->SetText(std::to_string(item->count) + " / " + std::to_string(need));
  label->SetColor(item->EnoughPromotionCount() ? ItemExtension::ColorCodeToColor(0x00FF00u) : grey);
}

// Grade colours and font materials are kept on purpose of lifetime: labels hold plain pointers to
// the materials, and clearing that map would leave them dangling.
void UIHelper::ResetCaches() {
  ClassSprites().clear();
  ResetFilterCaches();
}
