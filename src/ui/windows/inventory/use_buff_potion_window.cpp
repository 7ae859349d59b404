/*
 * Takes a picked number of potions from the slider or buttons to one use. Slider moves go to the
 * picker with MaxCount as their limit, button steps go through UpdateConsumeCount, and UseItem
 * reads the picked count back from the picker. A use passes its gates and CheckUse before ApplyUse
 * gets it. The lock it waits on is static, so it outlasts a single window.
 */
#include "ui/windows/inventory/use_buff_potion_window.h"

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"

void UseBuffPotionWIndow::OnCreate(GameScene* scene) {
  ItemUseSaveWindow::OnCreate(scene);
  // A repeated OnCreate stops here, so the slider keeps a single listener.
  if (listening_) return;
  listening_ = true;
  picker.Find(node());
  // Held as an ObjectRef rather than a bare this: a slider event that comes after the window is
  // gone finds null and does nothing.
  const platform::ObjectRef<UseBuffPotionWIndow> self(this);
  picker.Listen([self](float value) {
    if (UseBuffPotionWIndow* window = self.Get()) window->picker.OnSliderChange(value, window->MaxCount());
  });
}

int32_t UseBuffPotionWIndow::MaxCount() const {
  UseableFunctionSubType subType = UseableFunctionSubType::None;
  const Item::ItemInfo* row = Data != nullptr ? Data->Info() : nullptr;
  // A missing item, a missing row or another sub type falls to 1, so the picker then has nothing
  // to choose.
  if (row == nullptr || !row->TryUseableFunctionSubType(subType) || subType != UseableFunctionSubType::BuffPotion)
    return 1;
  return Data->count;
}

void UseBuffPotionWIndow::Refresh(const std::any& data) {
  if (!ShowItem(data)) return;
  UpdateConsumeCount(1, true);
}

void UseBuffPotionWIndow::UpdateConsumeCount(int32_t count, bool updateSlider) {
  picker.UpdateConsumeCount(count, updateSlider, MaxCount(), Data != nullptr ? Data->count : 0);
}

void UseBuffPotionWIndow::OnClickPlus() {
  if (Data != nullptr && picker.consumeCount < Data->count) UpdateConsumeCount(picker.consumeCount + 1, true);
}

void UseBuffPotionWIndow::OnClickMinus() {
  if (picker.consumeCount > 1) UpdateConsumeCount(picker.consumeCount - 1, true);
}

bool UseBuffPotionWIndow::UseItem() {
  const int32_t count = picker.consumeCount;
  // The lock still holds at its own value: with useLockTime 100 a use is refused at server time
  // 100 and gets past this test at 101.
  if (IsPending() || useLockTime >= NetworkManager::ServerTime() || Data == nullptr || Data->count < count) return false;
  UserData* user = SceneUserData();
  HeroData* hero = user != nullptr ? user->hero.get() : nullptr;
  Hero* character = CharacterManager::MyCharacter.Get();
  if (hero == nullptr || character == nullptr) return false;
  Item::ItemData* item = CheckUse(*hero, *character, count);
  if (item == nullptr) return false;
  return ApplyUse(*hero, *character, *item, count, useLockTime, USE_COOLTIME,
                  [count](const Item::ItemInfo& row, int32_t prevCount, int32_t nowCount) {
                    if (!NetworkManager::HasInstance()) return;
                    // The change is logged as a negative amount: 10 potions with 3 used gives 10,
                    // -3 and the count after the use.
                    const LogGoodsData records[] = {
                        LogGoodsData(std::to_string(row.id), prevCount, -static_cast<int64_t>(count), nowCount)};
                    const int64_t now = NetworkManager::ServerTime();
                    NetworkManager::Instance()->RequestGameLog(
                        LOG_USE, records, now, now,
                        core::Format("{0}({1})x{2}", StringManager::Instance()->GetText(row.name), row.id, count));
                  });
}
