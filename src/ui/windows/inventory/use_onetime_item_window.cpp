/*
 * Uses one item per click, in one of two ways chosen by IsSelectBox. A select box opens
 * SelectBoxWindow with its table row and closes this window without reaching ApplyUse; another
 * item goes through ApplyUse with a count of 1. Both ways first pass the same pending, lock, count
 * and CheckUse gates.
 */
#include "ui/windows/inventory/use_onetime_item_window.h"

#include <nlohmann/json.hpp>

#include "ui/framework/game_scene.h"

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/select_box_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "ui/windows/inventory/select_box_window.h"

bool UseOnetimeItemWindow::UseItem() {
  if (IsPending() || useLockTime >= NetworkManager::ServerTime() || Data == nullptr || Data->count <= 0) return false;
  UserData* user = SceneUserData();
  HeroData* hero = user != nullptr ? user->hero.get() : nullptr;
  Hero* character = CharacterManager::MyCharacter.Get();
  if (hero == nullptr || character == nullptr) return false;
  Item::ItemData* item = CheckUse(*hero, *character, 1);
  if (item == nullptr) return false;
  if (item->IsSelectBox()) {
    const SelectBoxInfo* box = TableManager::Instance()->Get<SelectBoxInfo>(item->no);
    // A box without its row has nothing to offer: refused, nothing consumed.
    if (box == nullptr) {
      LogUtil::LogError(core::Format("item.no : {0}의 selectBox 정보를 확인 할 수 없습니다.", item->no));
      return false;
    }
    LogUtil::Log("items : " + nlohmann::json(box->items).dump());
    // ApplyUse is not called on this path, so true here means that the choice window was
    // requested.
    CreateWidgetAsync<SelectBoxWindow, SelectBoxInfo>(*box, nullptr);
    OnClickClose();
    return true;
  }
  // No callback is given for the last argument, where the buff potion window passes its game log.
  return ApplyUse(*hero, *character, *item, 1, useLockTime, USE_COOLTIME, nullptr);
}
