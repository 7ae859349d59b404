/*
 * Fills an information window for one monster from the book row it receives as data. Fill first
 * loads a private MonsterData by the row's number and computes its runtime stats; the stat, drop
 * and box sections read that object and the row, so they have to run afterwards. The template rows
 * are gathered in Awake and then refreshed, shown or hidden, which makes their number the limit of
 * what can be displayed.
 */
#include "ui/windows/meta/monster_info_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/math_helper.h"
#include "core/string_manager.h"
#include "data/monster_book_table.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/goods_type.h"
#include "model/items/item_info.h"
#include "model/items/item_option_extension.h"
#include "model/items/item_table.h"
#include "model/items/monster_drop_info.h"
#include "model/player/wealth.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ui_mob_info_value.h"
#include "ui/windows/shop/ui_character_image.h"

using Game::Drop::DropGroup;
using Game::Drop::DropInfo;
using Game::Drop::MonsterDropInfo;

namespace {

// The rows of a template folder, in order.
std::vector<UIMobInfoValue*> Rows(const platform::SceneNode* root, std::string_view path) {
  std::vector<UIMobInfoValue*> rows;
  const platform::SceneNode* folder = UI::FindNode(root, path);
  // A missing folder gives an empty list; the refresh methods check sizes, so that section simply
  // stays blank.
  if (folder == nullptr) return rows;
  // Children without the component are passed over, so a position counts value rows and not
  // children: behind a plain header, the second child is row 0.
  for (size_t i = 0; i < folder->childCount(); ++i)
    if (auto* row = folder->GetChild(i)->GetComponent<UIMobInfoValue>()) rows.push_back(row);
  return rows;
}

void ShowRow(UIMobInfoValue* row, bool shown) {
  if (row != nullptr) row->node()->SetActive(shown);
}

// The drop slot's group, or none when the monster has no such slot.
const DropGroup* SlotGroup(const MonsterDropInfo* drops, int32_t slot) {
  if (drops == nullptr) return nullptr;
  bool isStatic = false;
  int32_t prob = 0;
  // The call demands both out values; they are not needed here.
  return drops->GetDroupGroup(slot, isStatic, prob);
}

// A goods row of the drop list: its name key and drop slot.
struct GoodsRow {
  GoodsType goods;
  int32_t slot;
};
// The order is that of the display, not of the slots: slot 3 comes first. Entry i fills template
// row i + 1, because row 0 holds the experience.
constexpr GoodsRow GOODS_ROWS[] = {{GoodsType::PetCandy, 3}, {GoodsType::Gold, 0},  {GoodsType::UpgradeGem, 1},
                                   {GoodsType::EquipUpgradeGem, 2}, {GoodsType::Dice, 7}, {GoodsType::StonePiece, 8}};

// The text key of a goods row's name; empty for goods the list does not show.
std::string GoodsNameKey(GoodsType goods) {
  switch (goods) {
    case GoodsType::PetCandy: return "pet_candy";
    case GoodsType::Gold: return "wealth_gold";
    case GoodsType::UpgradeGem:
    case GoodsType::EquipUpgradeGem: return Wealth::GetWealthTypeString(goods);
    case GoodsType::Dice: return "wealth_slot_exchange_gem";
    case GoodsType::StonePiece: return ItemTable::GetGoodsNameKey(goods);
    // RefreshDrops hides a row whose key is empty.
    default: return "";
  }
}

}  // namespace

// Created with the window, so Fill can use it without a null check.
MonsterInfoPopup::MonsterInfoPopup() : monster(std::make_unique<MonsterData>()) {}
// A unique_ptr cannot be copied, so the copy gets a fresh MonsterData. Its part pointers and Data
// start out null, and its own Awake finds the parts.
MonsterInfoPopup::MonsterInfoPopup(const MonsterInfoPopup& other)
    : UI::UIWindow(other), monster(std::make_unique<MonsterData>()) {}
// Defined here because the header only forward-declares MonsterData, and unique_ptr needs the
// complete type to delete it.
MonsterInfoPopup::~MonsterInfoPopup() = default;

void MonsterInfoPopup::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* root = node();
  image = UI::FindPart<UICharacterImage>(root, "Popup/Image");
  nameLabel = UI::FindPart<platform::Label>(root, "Popup/Name");
  uiLvInfoValue = UI::FindPart<UIMobInfoValue>(root, "Popup/Level");
  listUiStatInfoValue = Rows(root, "Popup/Stats");
  listUiDropInfoValue = Rows(root, "Popup/Drops");
  listUiDropBoxInfoValue = Rows(root, "Popup/Boxes");
}

// In this class only the HP row asks; the damage and defence totals go through
// GetDigitStringWithUnit regardless.
bool MonsterInfoPopup::DisplayUnit(StatDisplayType statType) {
  switch (statType) {
    case StatDisplayType::MaxHP:
    case StatDisplayType::HP:
    case StatDisplayType::PhysicalDamage:
    case StatDisplayType::SpellDamage:
    case StatDisplayType::TotalDamage:
      return true;
    default:
      return false;
  }
}

void MonsterInfoPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  // The pointer form of any_cast yields null on a mismatch and does not throw, so empty data,
  // another type and a null row all end in Close. The type must match exactly: even a non-const
  // MonsterBookInfo* would close the popup.
  if (const auto* info = std::any_cast<const MonsterBookInfo*>(&data); info != nullptr && *info != nullptr) {
    Fill(**info);
    return;
  }
  Close();
}

void MonsterInfoPopup::Fill(const MonsterBookInfo& info) {
  // Only the address is kept and the drop sections read it later, so the row has to outlive its
  // use here.
  Data = &info;
  monster->Refresh(MapType::Field, info.no, {0.0f, 0.0f, 0.0f}, false);
  // Needs the monster loaded by the line above, and has to run before RefreshStats reads the
  // values.
  monster->RuntimeStat.Refresh(monster.get(), nullptr);
  if (image != nullptr) image->Refresh(monster.get());
  StringManager* texts = StringManager::Instance();
  // The number goes into the value column with thousands separators: 1250 reads 1,250.
  if (uiLvInfoValue != nullptr)
    uiLvInfoValue->Refresh(texts->GetText("nlevel", false, {""}), core::Format("{0:#,0}", monster->level));
  UIHelper::SetText(nameLabel, texts->GetText(monster->name));
  RefreshStats();
  RefreshDrops();
  RefreshDropBoxes();
}

void MonsterInfoPopup::RefreshStats() {
  StringManager* texts = StringManager::Instance();
  const CharacterRuntimeStat& stat = monster->RuntimeStat;
  // Bounded by both lists, so a template with fewer rows shows just the first stats.
  for (size_t i = 0; i < DISPLAY_STAT_TYPE.size() && i < listUiStatInfoValue.size(); ++i) {
    const StatDisplayType type = DISPLAY_STAT_TYPE[i];
    std::string name;
    std::string value;
    switch (type) {
      case StatDisplayType::HP:
        name = texts->GetText("index_hp2");
        value = ItemOptionExtension::GetStringValue(ItemOptionExtension::GetItemOption(StatType::HP, false),
                                                    stat.Get(StatType::HP), false, true, DisplayUnit(type));
        break;
      case StatDisplayType::TotalDamage:
        name = texts->GetText("index_dam2");
        // Added first and floored afterwards: 10.6 and 10.6 give 21, where flooring each would
        // give 20.
        value = texts->GetDigitStringWithUnit(
            MathHelper::FloorToLong(stat.Get(StatType::PhysicalDamage) + stat.Get(StatType::SpellDamage)), 2);
        break;
      case StatDisplayType::TotalDefence:
        name = texts->GetText("index_def2");
        value = texts->GetDigitStringWithUnit(
            MathHelper::FloorToLong(stat.Get(StatType::PhysicalDefence) + stat.Get(StatType::SpellDefence)), 2);
        break;
      // A type added to DISPLAY_STAT_TYPE without a case here would show a row with no name and no
      // value.
      default:
        break;
    }
    listUiStatInfoValue[i]->Refresh(name, value);
  }
}

void MonsterInfoPopup::RefreshDrops() {
  StringManager* texts = StringManager::Instance();
  if (!listUiDropInfoValue.empty())
    listUiDropInfoValue[0]->Refresh(texts->GetText("wealth_exp"),
                                    texts->GetDigitStringWithUnit(static_cast<int64_t>(monster->Exp()), 2));
  const MonsterDropInfo* drops = Data != nullptr ? Data->DropInfo() : nullptr;
  // Written as i + 1 < size() because size() - 1 would wrap to a huge value for an empty list.
  for (size_t i = 0; i < std::size(GOODS_ROWS) && i + 1 < listUiDropInfoValue.size(); ++i) {
    UIMobInfoValue* row = listUiDropInfoValue[i + 1];
    const std::string key = GoodsNameKey(GOODS_ROWS[i].goods);
    const DropGroup* group = SlotGroup(drops, GOODS_ROWS[i].slot);
    // The row is hidden in place; the rows below keep their positions and do not move up.
    if (key.empty() || group == nullptr) {
      ShowRow(row, false);
      continue;
    }
    int64_t low = 0;
    int64_t high = 0;
    // Static drops count towards both ends of the range, random ones only towards the upper end. A
    // static drop of 10 to 20 with a random one of 5 to 30 shows 10 ~ 50.
    for (const DropInfo* drop : group->staticList) {
      low += drop->minValue;
      high += drop->maxValue;
    }
    for (const DropInfo* drop : group->randomList) high += drop->maxValue;
    // An earlier refresh may have hidden this row.
    ShowRow(row, true);
    row->Refresh(texts->GetText(key), core::Format(GOODS_RANDOM_VALUE_FORMAT, core::Format("{0:#,0}", low),
                                                   core::Format("{0:#,0}", high)));
  }
}

void MonsterInfoPopup::RefreshDropBoxes() {
  // The rows are filled from the top, so any not reached below would otherwise keep an old entry.
  for (UIMobInfoValue* row : listUiDropBoxInfoValue) ShowRow(row, false);
  const DropGroup* group = SlotGroup(Data != nullptr ? Data->DropInfo() : nullptr, 4);
  if (group == nullptr) return;
  std::vector<int32_t> staticItems;
  for (const DropInfo* drop : group->staticList)
    if (std::find(staticItems.begin(), staticItems.end(), drop->dropItem) == staticItems.end())
      staticItems.push_back(drop->dropItem);
  // Item id and summed weight, in the order of first appearance.
  std::vector<std::pair<int32_t, int64_t>> randomItems;
  for (const DropInfo* drop : group->randomList) {
    // An item that is already certain is not listed a second time with a chance.
    if (std::find(staticItems.begin(), staticItems.end(), drop->dropItem) != staticItems.end()) continue;
    // Repeated entries of an item are merged: weights of 30 and 20 become 50, which out of a total
    // of 200 shows as 25.00%.
    auto found = std::find_if(randomItems.begin(), randomItems.end(), [&](const auto& entry) { return entry.first == drop->dropItem; });
    if (found == randomItems.end()) randomItems.emplace_back(drop->dropItem, drop->prob);
    else found->second += drop->prob;
  }

  StringManager* texts = StringManager::Instance();
  size_t next = 0;
  auto add = [&](int32_t itemId, float percent) {
    if (next >= listUiDropBoxInfoValue.size()) return;
    const Item::ItemInfo* item = TableManager::Instance()->Get<Item::ItemInfo>(itemId);
    // Checked before next advances, so an unknown or non-usable item leaves no gap between the
    // rows.
    if (item == nullptr || item->itemType != ItemType::Usable) return;
    UIMobInfoValue* row = listUiDropBoxInfoValue[next++];
    ShowRow(row, true);
    row->Refresh(texts->GetText(item->name), core::Format(DROP_RANDOM_BOX_PERCENT_FORMAT, percent));
  };
  // Certain items take the first rows; the random ones continue from the same counter and are
  // dropped once the rows run out.
  for (int32_t itemId : staticItems) add(itemId, 100.0f);
  const auto sum = static_cast<float>(group->RandomSumProb());
  // A total of zero would divide by zero, so the chance is then given as 0.
  for (const auto& [itemId, prob] : randomItems) add(itemId, sum > 0.0f ? static_cast<float>(prob) * 100.0f / sum : 0.0f);
}
