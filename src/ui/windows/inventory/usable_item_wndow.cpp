#include "ui/windows/inventory/usable_item_wndow.h"

#include <algorithm>
#include <cmath>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "battle/characters/character.h"
#include "core/composite_format.h"
#include "battle/combat/cooltime_manager.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/guide_quest_type.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "model/items/item_info.h"
#include "model/items/item_sub_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_item_icon.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/chest_item_window.h"
#include "ui/windows/inventory/potion_item_window.h"
#include "ui/windows/inventory/random_box_item_window.h"
#include "ui/windows/inventory/use_buff_potion_window.h"
#include "ui/windows/inventory/use_onetime_item_window.h"

namespace {

GameScene* CurrentScene() {
  return GameContext::CurrentGameScene();
}

template <class TWindow>
void Open(GameScene* scene, Item::ItemData* item) {
  scene->CreateWidgetAsync<TWindow, Item::ItemData*>(item, nullptr);
}

}  // namespace

void UsableItemWndow::Pop(Item::ItemData* item) {
  if (item == nullptr) return;
  const Item::ItemInfo* row = item->Info();
  LogUtil::Log("item popup : " + (row != nullptr ? StringManager::Instance()->GetText(row->name) : std::string()));
  if (row == nullptr || row->itemType != ItemType::Usable) {
    LogUtil::LogError(core::Format("this item is not useable item! id :{0} type : {1}", item->no,
                                   platform::EnumToString(row != nullptr ? row->itemType : ItemType::None)));
    return;
  }
  GameScene* scene = CurrentScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  UseableFunctionType type = UseableFunctionType::None;
  if (!row->TryUseableFunctionType(type)) return;
  UseableFunctionSubType subType = UseableFunctionSubType::None;
  row->TryUseableFunctionSubType(subType);
  switch (type) {
    case UseableFunctionType::Box:
      if (subType == UseableFunctionSubType::RandomBox) Open<RandomBoxItemWindow>(scene, item);
      else if (subType == UseableFunctionSubType::SelectBox) Open<UseOnetimeItemWindow>(scene, item);
      else if (subType == UseableFunctionSubType::ClearRewardBox) Open<ChestItemWindow>(scene, item);
      return;
    case UseableFunctionType::Potion:
      if (subType == UseableFunctionSubType::BuffPotion) Open<UseBuffPotionWIndow>(scene, item);
      else Open<PotionItemWindow>(scene, item);
      return;
    case UseableFunctionType::Scroll: Open<UseOnetimeItemWindow>(scene, item); return;
    case UseableFunctionType::None: return;
  }
}

void UsableItemWndow::Awake() {
  UI::UIWindow::Awake();
  icon = UI::FindPart<UIItemIcon>(node(), "Popup/Icon");
  nameLabel = UI::FindPart<platform::Label>(node(), "Popup/Name");
  descLabel = UI::FindPart<platform::Label>(node(), "Popup/Desc");
  limitLevelLabel = UI::FindPart<platform::Label>(node(), "Popup/LimitLevel");
}

void UsableItemWndow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  if (!UI::UIManager::HasInstance()) return;
  const platform::ObjectRef<UsableItemWndow> self(this);
  channels_.ListenTo<int>(node(), UI::UIManager::Instance()->onUseItem, "OnUseItem", [self](int itemNo) {
    if (UsableItemWndow* window = self.Get()) window->OnUseItem(itemNo);
  });
}

const UseableItemInfo* UsableItemWndow::UsableRow() const {
  const Item::ItemInfo* row = Data != nullptr ? Data->Info() : nullptr;
  return row != nullptr ? dynamic_cast<const UseableItemInfo*>(row->GetSubInfo()) : nullptr;
}

void UsableItemWndow::Refresh(const std::any& data) { ShowItem(data); }

bool UsableItemWndow::ShowItem(const std::any& data) {
  const auto* item = std::any_cast<Item::ItemData*>(&data);
  if (item == nullptr || *item == nullptr) {
    OnClickClose();
    return false;
  }
  Data = *item;
  dataNo = Data->no;
  if (icon != nullptr) icon->Refresh(Data);
  if (descLabel != nullptr) descLabel->SetText(GetDescriptionString());
  // Seeing the item in its use window marks it seen.
  if (Data->isNew) Data->isNew = false;
  StringManager* texts = StringManager::Instance();
  const Item::ItemInfo* row = Data->Info();
  if (nameLabel != nullptr) nameLabel->SetText(row != nullptr ? texts->GetText(row->name) : std::string());
  if (limitLevelLabel == nullptr) return true;
  limitLevelLabel->node()->SetActive(false);
  limitLevelLabel->SetText("");
  const UseableItemInfo* usable = UsableRow();
  if (usable == nullptr || usable->limit_level == 0) return true;
  const UserData* user = SceneUserData();
  const HeroData* hero = user != nullptr ? user->hero.get() : nullptr;
  const int heroLevel = hero != nullptr ? hero->level : 0;
  const char* color = heroLevel > usable->limit_level ? "FF0000" : "00FF00";
  const std::string limit = core::Format("<color=#{0}>{1}</color>", color,
                                         texts->GetDigtStringWithComma(static_cast<int32_t>(usable->limit_level)));
  limitLevelLabel->SetText(texts->GetText("level_limit", false, {limit}));
  limitLevelLabel->node()->SetActive(true);
  return true;
}

std::string UsableItemWndow::GetDescriptionString() {
  const UseableItemInfo* usable = UsableRow();
  return usable != nullptr ? StringManager::Instance()->GetText(usable->explain) : std::string();
}

void UsableItemWndow::OnUseItem(int itemNo) {
  if (Data == nullptr || !IsActive() || itemNo != dataNo) return;
  HeroData* hero = SceneUserData() != nullptr ? SceneUserData()->hero.get() : nullptr;
  // The last one used leaves the inventory: the window shows nothing more.
  Item::ItemData* owned = hero != nullptr ? hero->inventory.Get(itemNo) : nullptr;
  if (owned == nullptr) {
    Data = nullptr;
    return;
  }
  Refresh(std::any(owned));
}

void UseCountPicker::Find(platform::SceneNode* root) {
  consueCountLabel = UI::FindPart<platform::Label>(root, "Popup/Count");
  consumeCountSlier = UI::FindPart<platform::Slider>(root, "Popup/CountSlider");
}

void UseCountPicker::Listen(std::function<void(float)> onChange) {
  if (consumeCountSlier != nullptr) consumeCountSlier->onValueChanged().AddListener(std::move(onChange));
}

void UseCountPicker::OnSliderChange(float value, int32_t maximum) {
  consumeCount = static_cast<int32_t>(std::floor(static_cast<float>(maximum - 1) * value)) + 1;
  if (consueCountLabel != nullptr) consueCountLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(consumeCount));
}

void UseCountPicker::UpdateConsumeCount(int32_t count, bool updateSlider, int32_t maximum, int32_t itemCount) {
  consumeCount = std::clamp(count, 1, std::max(1, maximum));
  if (consueCountLabel != nullptr) consueCountLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(consumeCount));
  if (!updateSlider || consumeCountSlier == nullptr) return;
  if (maximum == 1 || itemCount == 1)
    consumeCountSlier->SetValueWithoutNotify(1.0f);
  else
    consumeCountSlier->SetValueWithoutNotify(static_cast<float>(consumeCount - 1) / static_cast<float>(itemCount - 1));
  consumeCountSlier->SetInteractable(maximum > 1);
}

void ItemUseSaveWindow::OnClickClose() {
  if (blockUIId > 0) return;
  UsableItemWndow::OnClickClose();
}

Item::ItemData* ItemUseSaveWindow::CheckUse(HeroData& hero, Character& character, int32_t count) {
  Item::ItemData* owned = hero.inventory.Get(dataNo);
  if (owned == nullptr || owned->count < count || owned->count <= 0) {
    UIAlert::Pop("notenough", true);
    return nullptr;
  }
  const UseableItemInfo* usable = UsableRow();
  if (usable != nullptr && usable->limit_level != 0 && usable->limit_level < hero.level) {
    UIAlert::Pop("level_limit_txt");
    return nullptr;
  }
  if (CooltimeManager::HasInstance() && !CooltimeManager::Instance()->IsUseableItemTime(&character, owned)) {
    UIAlert::Pop("nowcooltime", true);
    return nullptr;
  }
  return owned;
}

bool ItemUseSaveWindow::ApplyUse(
    HeroData& hero, Character& character, Item::ItemData& item, int32_t count, int64_t& lockTime, int64_t lockSeconds,
    const std::function<void(const Item::ItemInfo& row, int32_t prevCount, int32_t nowCount)>& onConsumed) {
  const int64_t combatBefore = hero.RuntimeStat.Combat;
  bool useBuff = false;
  const bool applied = ItemExtension::ApplyItemUseEffect
                           ? ItemExtension::ApplyItemUseEffect(character, item, useBuff, true, count)
                           : character.ApplyItemUseEffect(&item, useBuff, true, count);
  if (!applied) return false;
  const Item::ItemInfo* row = item.Info();
  if (row == nullptr) return false;
  // The item goes from the inventory with its last copy: only its number is used after this.
  const int32_t itemNo = item.no;
  const int32_t prevCount = item.count;
  if (CooltimeManager::HasInstance()) CooltimeManager::Instance()->OnUseItem(&character, &item);
  if (!hero.inventory.UseItem(itemNo, count)) return false;
  if (onConsumed) onConsumed(*row, prevCount, hero.inventory.GetItemCount(itemNo));
  const bool combatChanged = useBuff && hero.RuntimeStat.Combat != combatBefore;
  lockTime = NetworkManager::ServerTime() + lockSeconds;
  NetworkManager* net = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  if (hero.guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Use_Item, row->id, 1) && net != nullptr)
    net->AddSaveDataType({SaveType::guideQuest});
  SaveUse(itemNo, row->itemType, useBuff, combatChanged);
  return true;
}

void ItemUseSaveWindow::SaveUse(int32_t itemNo, ItemType itemType, bool useBuff, bool combatChanged) {
  pendingItemNo_ = itemNo;
  blockUIId = UI::ServerWaitWindow::Pop();
  if (!NetworkManager::HasInstance()) return;
  NetworkManager* net = NetworkManager::Instance();
  if (useBuff) net->AddSaveDataType({SaveType::buff});
  if (combatChanged) net->AddSaveDataType({UserSheetType::combatPower});
  const ItemType types[] = {itemType};
  const std::weak_ptr<bool> alive = alive_;
  net->RequestSaveDataByInven(
      true,
      [this, alive](NetworkRequestResult result, const std::string& response) {
        if (!alive.expired()) OnCompleteSave(result, response);
      },
      types);
}

void ItemUseSaveWindow::OnCompleteSave(NetworkRequestResult result, const std::string&) {
  if (result != NetworkRequestResult::Success) {
    LogUtil::LogError("something wrong. save fail!");
    UI::ServerWaitWindow::Close(blockUIId);
    blockUIId = 0;
    return;
  }
  const int64_t now = NetworkManager::ServerTime();
  const int64_t lock = LockTime();
  if (lock < now) {
    OnFinishSave();
    return;
  }
  const platform::ObjectRef<ItemUseSaveWindow> self(this);
  StartRoutine([](platform::ObjectRef<ItemUseSaveWindow> window, float seconds) -> platform::Routine {
    co_await platform::WaitForSeconds{seconds};
    if (ItemUseSaveWindow* alive = window.Get()) alive->OnFinishSave();
  }(self, static_cast<float>(lock - now)));
}

void ItemUseSaveWindow::OnFinishSave() {
  if (blockUIId < 1) return;
  UI::UIManager::SendEventUseItem(pendingItemNo_);
  UI::ServerWaitWindow::Close(blockUIId);
  blockUIId = 0;
  OnClickClose();
}
