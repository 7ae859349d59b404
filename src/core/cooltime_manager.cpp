/*
 * Turns a character into a text id and uses such ids and item numbers to reach the cooldown
 * tables. Alerts are locked for the player's own character, items for whichever character is
 * passed in. Clear touches the two active-skill tables and leaves the alert and item locks alone.
 */
#include "core/cooltime_manager.h"

#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"

// Runtime id 12 and name "Slime" give "12", SEPERATOR, "Slime". Heroes go by user id alone, so the
// key does not depend on the runtime id. An empty result means the character has no id.
std::string CooltimeManager::GetID(const Character* character) {
  if (character == nullptr) return {};
  switch (character->Type()) {
    case CharacterType::Monster:
    case CharacterType::Creature:
    case CharacterType::Alter:
      // Pooled characters are reused, so the runtime id alone would not tell two lives apart.
      return std::to_string(character->RuntimeID()) + SEPERATOR + character->name();
    case CharacterType::Hero: {
      const HeroData* hero = character->GetData<HeroData>();
      return hero == nullptr ? std::string() : hero->userId;
    }
    default:
      return {};
  }
}

void CooltimeManager::Clear(const Character* character) {
  const std::string id = GetID(character);
  if (id.empty()) return;
  activeSkillTable.erase(id);
  activeSkillUsetimeTable.erase(id);
}

bool CooltimeManager::IsShowAlert(const std::string& stringKey) const {
  return IsUseableTime(CharacterManager::MyCharacter.Get(), alertLockTable, stringKey);
}

void CooltimeManager::OnShowAlert(const std::string& stringKey) {
  OnUse(CharacterManager::MyCharacter.Get(), alertLockTable, stringKey, ALERT_COOLTIME);
}

// No item means nothing is locked, hence true.
bool CooltimeManager::IsUseableItemTime(const Character* character, const Item::ItemData* item) const {
  return item == nullptr || IsUseableItemTime(character, item->no);
}

void CooltimeManager::OnUseItem(const Character* character, const Item::ItemData* item) {
  // Items without a cooldown leave no entry in the table.
  if (item == nullptr || !item->HasCooltime()) return;
  OnUse(character, itemLockTable, item->no, item->CooltimeSec());
}
