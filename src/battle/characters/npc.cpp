/*
 * Gives placed characters their shortcut button, reply voices and model scale on top of Character.
 * Refresh decides once whether a shortcut exists, and each update then compares the squared
 * distance to the player's hero and raises an event only when the state flips. Skins are released
 * before the base handles a pop or a pool destroy.
 */
#include "battle/characters/npc.h"

#include <limits>
#include <vector>

#include "resources/resource_manager.h"
#include "sound/sound_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/world/npc_data.h"
#include "core/game_event_channels.h"
#include "data/npc_reply_data.h"
#include "data/table_manager.h"
#include "platform/scene_node.h"

std::unique_ptr<AIController> NPC::CreateAIController() { return std::make_unique<EmptyAIController>(this); }

void NPC::OnPop() {
  if (look != nullptr) look->RelaseSkins();
  Character::OnPop();
}

void NPC::OnPoolDestroy() {
  if (look != nullptr) look->RelaseSkins();
  Character::OnPoolDestroy();
}

void NPC::Refresh(CharacterData* data, bool refreshRuntimeStat) {
  Character::Refresh(data, refreshRuntimeStat);
  AutoBattleType = AIBattleType::None;
  const float scale = GetApplyedScale();
  // The scale comes from a virtual call, so a derived class can resize its model without
  // overriding Refresh.
  if (modelRoot != nullptr) modelRoot->SetLocalScale({scale, scale, scale});
  isShowShortcut = false;
  hasShortcut = false;
  // Monsters and creatures are NPCs too, but only a town NPC offers a shortcut.
  if (Type() != CharacterType::Npc) return;
  const NPCData* npcData = GetData<NPCData>();
  hasShortcut = npcData != nullptr && npcData->type != NPCType::None && npcData->type != NPCType::Training;
  // Voices are loaded for None and Training types as well, though these get no shortcut.
  LoadNpcSound();
}

bool NPC::OnUpdate(float deltaTime) {
  // Runs before the character's step, so the distance is measured from the positions held before
  // that step.
  CheckShortcut();
  return Character::OnUpdate(deltaTime);
}

void NPC::CheckShortcut() {
  if (!hasShortcut) return;
  const float distance = GetPlayerSqrMagnitude();
  // Offsets of 75 and 100 give 5625 + 10000 = 15625, which still counts as near. The flag keeps
  // each event to one raise per crossing.
  if (isShowShortcut && distance > SHORTCUT_CHECK_VALUE) {
    isShowShortcut = false;
    if (shortcutOffEvent != nullptr) shortcutOffEvent->Raise(this);
  } else if (!isShowShortcut && distance <= SHORTCUT_CHECK_VALUE) {
    isShowShortcut = true;
    if (shortcutOnEvent != nullptr) shortcutOnEvent->Raise(this);
  }
}

float NPC::GetPlayerSqrMagnitude() const {
  const Hero* hero = CharacterManager::MyCharacter.Get();
  // The largest float lies beyond the limit, so a button already shown is switched off when the
  // hero disappears.
  if (hero == nullptr || hero->Data == nullptr || Data == nullptr) return std::numeric_limits<float>::max();
  return (hero->Data->position - Data->position).sqrMagnitude();
}

void NPC::LoadNpcSound() {
  const NPCData* npcData = GetData<NPCData>();
  if (npcData == nullptr || !TableManager::HasInstance()) return;
  const NpcReplyData* reply = TableManager::Instance()->Get<NpcReplyData>(npcData->name);
  if (reply == nullptr) return;
  std::vector<std::string> addresses;
  for (const NpcReplyTalkInfo& talk : reply->talk_info)
    for (const std::string& sound : talk.list_sound) addresses.push_back(SoundManager::GetSFXAddress(sound));
  if (ResourceManager* resources = ResourceManager::Instance()) StartRoutine(resources->LoadSounds(std::move(addresses)));
}
