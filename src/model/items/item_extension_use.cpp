// The use of a consumable by the player's hero.
#include <nlohmann/json.hpp>

#include "battle/characters/character_manager.h"
#include "core/composite_format.h"
#include "battle/combat/cooltime_manager.h"
#include "core/log_util.h"
#include "core/toast_channel.h"
#include "core/ui_event_channel.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "model/items/select_box_info.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"

bool ItemExtension::UseItem(const Item::ItemData* item, HeroData* heroData, bool showAlert, bool saveForce) {
  // The passed item serves only as a request: after these checks just its number is used, and
  // everything below works on the hero's own entry.
  if (item == nullptr || item->count <= 0 || dynamic_cast<const Item::FakeItemData*>(item) != nullptr ||
      heroData == nullptr)
    return false;
  Character* character = CharacterManager::MyCharacter.Get();
  if (character == nullptr || character->Data != heroData) return false;

  Item::ItemData* owned = heroData->inventory.Get(item->no);
  if (owned == nullptr || owned->count <= 0) {
    if (showAlert) ToastChannel::Pop("slot_posion_not_enough");
    return false;
  }
  // Without a cool time manager there is no waiting time to respect, and the use goes on.
  if (CooltimeManager* cooltimes = CooltimeManager::Instance();
      cooltimes != nullptr && !cooltimes->IsUseableItemTime(character, owned)) {
    if (showAlert) ToastChannel::Pop("nowcooltime");
    return false;
  }
  // Boxes leave with false before any effect, so no cool time starts and no copy is spent here.
  if (owned->IsSelectBox()) {
    if (const SelectBoxInfo* box = TableManager::Instance()->Get<SelectBoxInfo>(owned->no)) {
      LogUtil::Log("items : " + nlohmann::json(box->items).dump());
      if (OpenSelectBoxWindow) OpenSelectBoxWindow(*box);
    } else {
      LogUtil::LogError(core::Format("item.no : {0}의 selectBox 정보를 확인 할 수 없습니다.", owned->no));
    }
    return false;
  }

  // Taken before the effect runs, because the effect may change the combat power; the comparison
  // further down needs the old value.
  const int64_t combatBefore = heroData->RuntimeStat.Combat;
  bool useBuff = false;
  // The automatic potions ask for silence: a full HP bar refuses them without a toast.
  const bool applied = ApplyItemUseEffect ? ApplyItemUseEffect(*character, *owned, useBuff, showAlert, 1)
                                          : character->ApplyItemUseEffect(owned, useBuff, showAlert, 1);
  // Up to here neither the cool time nor the inventory has been touched, so a refused effect costs
  // the player nothing.
  if (!applied) return false;

  // The cool time starts before the copy is spent because it still needs owned.
  if (CooltimeManager* cooltimes = CooltimeManager::Instance()) cooltimes->OnUseItem(character, owned);
  // Number and type are copied now, since the save and the event below need them after owned may
  // be gone.
  const int32_t itemNo = owned->no;
  const ItemType itemType = owned->Type();
  // The last copy leaves the inventory here: owned is not used after this.
  heroData->inventory.UseItem(itemNo, 1);
  NetworkManager* network = NetworkManager::Instance();
  if (useBuff) network->AddSaveDataType({SaveType::buff});
  // Combat power is marked only when a buff was applied and the value really moved.
  if (useBuff && heroData->RuntimeStat.Combat != combatBefore) network->AddSaveDataType({UserSheetType::combatPower});
  const ItemType saved[] = {itemType};
  if (saveForce) {
    // The number is captured by value because the answer can arrive after this function has
    // returned.
    network->RequestSaveDataByInven(true, [itemNo](NetworkRequestResult, const std::string&) {
      UIEventChannel::SendEventUseItem(itemNo);
    }, saved);
  } else {
    network->AddSaveDataType(saved);
    UIEventChannel::SendEventUseItem(itemNo);
  }
  return true;
}
