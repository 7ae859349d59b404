/*
 * Lets the player put one chosen skill into a quick slot by touching that slot. Awake collects the
 * slot buttons, OnCreate binds their touches and the two event channels, and Refresh stores the
 * skill and redraws the slots. A touch then runs OnClickSlot, which checks cooldown and level,
 * equips the skill, asks for a save, raises the change event and refreshes the window. OnUseSkill
 * and OnUpdate keep the slots' cooldown display moving in the meantime.
 */
#include "ui/windows/growth/active_skill_regist_window.h"

#include <algorithm>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/cooltime_manager.h"
#include "core/game_context.h"
#include "core/game_event_channels.h"
#include "data/guide_quest_type.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/skills/active_skill_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_quick_slot_skill_button.h"

void ActiveSkillRegistWindow::Awake() {
  UI::UIWindow::Awake();
  slots.clear();
  if (platform::SceneNode* root = UI::FindNode(node(), "Popup/Slots")) {
    for (size_t i = 0; i < root->childCount(); ++i)
      if (auto* slot = root->GetChild(i)->GetComponent<UIQuickSlotSkillButton>()) slots.push_back(slot);
  }
}

void ActiveSkillRegistWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  // The callbacks hold this reference instead of a bare this, and each does nothing when Get
  // returns null.
  const platform::ObjectRef<ActiveSkillRegistWindow> self(this);
  // Each slot answers a touch once, however often the window is created over it.
  for (UIQuickSlotSkillButton* slot : slots) {
    if (std::find(boundSlots.begin(), boundSlots.end(), slot) != boundSlots.end()) continue;
    boundSlots.push_back(slot);
    slot->onClick.push_back([self](UIQuickSlotSkill* touched) {
      if (ActiveSkillRegistWindow* window = self.Get()) window->OnClickSlot(touched);
    });
  }
  // Guards against a second OnCreate, which would otherwise add another "channels" node and a
  // second set of listeners.
  if (channels_.empty() && node() != nullptr) {
    platform::SceneNode* root = node()->CreateChild("channels");
    channels_.Listen<platform::Vector2Int>(root, useSkillEventKey, "OnUseSkill", [self](platform::Vector2Int skillEvent) {
      if (ActiveSkillRegistWindow* window = self.Get()) window->OnUseSkill(skillEvent);
    });
    // Raised only: the window keeps no listener on its own change channel.
    activeSkillChangeEvent = channels_.Listen<int>(root, activeSkillChangeEventKey, "ActiveSkillChange", [](int) {});
  }
}

void ActiveSkillRegistWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  // The pointer form of any_cast gives null on another type instead of throwing; the second test
  // covers a null skill pointer inside a matching payload.
  const auto* data = std::any_cast<ActiveSkillData*>(&uiData);
  if (data == nullptr || *data == nullptr) return;
  selectedSkillData = *data;
  RefreshSlots();
}

void ActiveSkillRegistWindow::RefreshSlots() {
  HeroData* hero = SceneUserData() != nullptr ? SceneUserData()->CurrentHero() : GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  const bool isAutoBattle = hero->optionInfo.GetAutoBattleType() != 0;
  for (UIQuickSlotSkillButton* slot : slots) slot->Refresh(hero, isAutoBattle);
}

bool ActiveSkillRegistWindow::OnUpdate(float deltaTime) {
  for (UIQuickSlotSkillButton* slot : slots) slot->OnUpdate(deltaTime, false);
  return UI::UIWindow::OnUpdate(deltaTime);
}

void ActiveSkillRegistWindow::OnClickSlot(UIQuickSlotSkill* slot) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (slot == nullptr || hero == nullptr || selectedSkillData == nullptr) return;
  const Hero* myHero = CharacterManager::MyCharacter.Get();
  // The cooldown that matters is that of the skill already in the slot, so an empty slot passes
  // straight on.
  if (slot->Data() != nullptr && CooltimeManager::HasInstance() &&
      !CooltimeManager::Instance()->IsUseableSkillTime(myHero, slot->Data())) {
    UIAlert::Pop("cannotchangeincooltime", true);
    return;
  }
  if (!ActiveSkillinventory::IsOpenSlot(hero->level, slot->Index())) {
    UIAlert::Pop("not_enough_level", true);
    return;
  }
  const int32_t skillNo = selectedSkillData->no;
  // Touching a slot that already holds this skill changes and saves nothing, and goes straight to
  // the "is_set" toast.
  if (slot->Data() == nullptr || slot->Data()->no != skillNo) {
    if (!hero->activeSkill.SetEquipSlot(hero->level, skillNo, slot->Index(), false)) return;
    NetworkManager* network = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
    // The quest event stands left of the && so that it is counted even without a network manager;
    // only the save mark depends on one.
    if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::QuickSlot_Skill, skillNo, 1) && network != nullptr)
      network->AddSaveDataType({SaveType::guideQuest});
    if (network != nullptr) {
      const SaveType parts[] = {SaveType::skill};
      network->RequestSaveData(
          false,
          [](NetworkRequestResult result, const std::string& text) {
            // A save held back by the save wait is no failure: the part stays marked for the next one.
            if (result == NetworkRequestResult::Success || (result == NetworkRequestResult::Fail_before_request && text == "COOL"))
              return;
            UIAlert::Pop("error_request_fail", false, "", {"quick slot"});
          },
          parts);
    }
    if (activeSkillChangeEvent != nullptr) activeSkillChangeEvent->Raise(skillNo);
    // Uses the hero's own entry for the skill, which becomes selectedSkillData and redraws the
    // slots with the new assignment.
    if (ActiveSkillData* learned = hero->activeSkill.Item(skillNo)) Refresh(std::any(learned));
  }
  UIAlert::Pop("is_set", false);
}

void ActiveSkillRegistWindow::OnUseSkill(platform::Vector2Int skillEvent) {
  const Hero* myHero = CharacterManager::MyCharacter.Get();
  // x carries the user's runtime id and y the skill number: with (7, 120), a hero whose id is 7
  // updates the first slot holding skill 120, and any other hero ignores it.
  if (myHero == nullptr || skillEvent.x != myHero->RuntimeID()) return;
  for (UIQuickSlotSkillButton* slot : slots) {
    if (slot->Data() != nullptr && slot->Data()->no == skillEvent.y) {
      slot->SetEnabled(true);
      slot->RefreshCooltime();
      return;
    }
  }
}
