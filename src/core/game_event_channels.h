#pragma once
// The concrete event channels and their listeners, by payload, with the payload records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game_event.h"
#include "core/input_event_data.h"
#include "model/items/equip_slot.h"
#include "model/items/goods_type.h"
#include "platform/math_types.h"
#include "platform/vector_int.h"

class Character;
class CharacterData;
namespace Item {
class ItemData;
}  // namespace Item

// The equipment channel's payload; one object per channel, refilled on every raise.
class GameEventEquipItemInfo {
 public:
  EquipSlot slotType = EquipSlot::None;
  Item::ItemData* itemData = nullptr;
};

struct PetEventData {
  std::string userId;  // the hero's id
  int petNo = 0;
};

struct WealthChangeData {
  GoodsType wealthType = GoodsType::None;
  int64_t deltaCount = 0;   // the change
  int64_t remainCount = 0;  // the balance after it
};

class GameEventInt : public GameEvent<int> {};
class GameEventIntListener : public GameEventListener<int> {};

class GameEventIntArray : public GameEvent<std::vector<int>> {};
class GameEventIntArrayListener : public GameEventListener<std::vector<int>> {};

class GameEventVector2 : public GameEvent<platform::Vector2> {};
class GameEventVector2Listener : public GameEventListener<platform::Vector2> {};

class GameEventVector2Int : public GameEvent<platform::Vector2Int> {};
class GameEventVector2IntListener : public GameEventListener<platform::Vector2Int> {};

class GameEventVector3Int : public GameEvent<platform::Vector3Int> {};
class GameEventVector3IntListener : public GameEventListener<platform::Vector3Int> {};

class GameEventCharacter : public GameEvent<Character*> {};
class GameEventCharacterListener : public GameEventListener<Character*> {};

class GameEventCharacterData : public GameEvent<CharacterData*> {};
class GameEventCharacterDataListener : public GameEventListener<CharacterData*> {};

class GameEventEquipItem : public GameEvent<GameEventEquipItemInfo*> {
 public:
  using GameEvent::Raise;
  // Refills the channel's one payload object, so a listener must not keep it past its call.
  void Raise(EquipSlot slotType, Item::ItemData* itemData);

 private:
  std::unique_ptr<GameEventEquipItemInfo> info_;
};
class GameEventEquipItemListener : public GameEventListener<GameEventEquipItemInfo*> {};

class GameEventInput : public GameEvent<InputEventData> {};
class GameEventInputListener : public GameEventListener<InputEventData> {};

class GameEventPet : public GameEvent<PetEventData> {
 public:
  using GameEvent::Raise;
  void Raise(const std::string& heroId, int petNo) { Raise(PetEventData{heroId, petNo}); }
};
class GameEventPetListener : public GameEventListener<PetEventData> {};

class GameEventWealthChange : public GameEvent<WealthChangeData> {};
class GameEventWealthChangeListener : public GameEventListener<WealthChangeData> {};
