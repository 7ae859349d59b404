/*
 * Tracks a field map's kills towards its boss. Refresh takes the map and the hero's clear record
 * and derives the label, bar, button and switches from them. Each monster death heard on the
 * channel then redraws label and bar, and a full bar either offers the button or, with automatic
 * summoning, raises the summon channel and closes the counter. OnCreate has to come first, since
 * it finds the parts and channels; the map and record are held from Refresh until OnClose.
 */
#include "ui/hud/ui_monster_remain_count.h"

#include <algorithm>

#include "core/game_context.h"
#include "battle/characters/character.h"
#include "battle/world/field_map_info.h"
#include "battle/world/world.h"
#include "core/log_util.h"
#include "data/guide_quest_type.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/player/map_clear_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"

namespace {

using Config = HeroConfigData::ConfigType;

NetworkManager* Network() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

}  // namespace

void UIMonsterRemainCount::OnCreate(GameScene* scene) {
  UIFloatingWdget::OnCreate(scene);
  remainCountLabel = UI::FindPart<platform::Label>(node(), "RemainCount");
  progressBar = UI::FindPart<platform::Slider>(node(), "Progress");
  spawnBossButtonObj = UI::FindNode(node(), "BtnSpawnBoss");
  autoBossEffect = UI::FindNode(node(), "AutoBossEffect");
  autoStageToggle = UI::FindPart<platform::Toggle>(node(), "ToggleAutoStage");
  if (platform::SceneNode* spawnToggle = node()->Find("ToggleAutoSpawn")) {
    autoSpawnToggle = spawnToggle->GetComponent<platform::Toggle>();
    autoSpawnToggleObj = spawnToggle->GetComponent<UI::ToggleObject>();
  }
  // The listeners ask this reference at each call, so one that fires when the counter can no
  // longer be reached does nothing.
  const platform::ObjectRef<UIMonsterRemainCount> self(this);
  if (autoStageToggle != nullptr) autoStageToggle->onValueChanged().AddListener([self](bool on) {
    if (UIMonsterRemainCount* counter = self.Get()) counter->OnToggleAutoStage(on);
  });
  // Channels already held are kept, so a repeated OnCreate does not handle each death twice.
  if (!channels.empty()) return;
  onClickSpawnBoss = channels.Channel(onClickSpawnBossKey);
  channels.Listen<Character*>(node(), deathEventKey, "death_listener", [self](Character* character) {
    if (UIMonsterRemainCount* counter = self.Get()) counter->OnDeathMonster(character);
  });
}

// The hero of the scene's user goes first; the game-wide current hero stands in when there is no
// such user or hero. The result can still be null.
HeroData* UIMonsterRemainCount::Hero() const {
  if (UserData* user = SceneUserData(); user != nullptr && user->CurrentHero() != nullptr) return user->CurrentHero();
  return GameContext::GetCurrentHeroData();
}

int UIMonsterRemainCount::KillCount() const { return mapClearData != nullptr ? mapClearData->KillCount() : 0; }
int UIMonsterRemainCount::BossSummon() const { return mapData != nullptr ? mapData->boss_summon : 0; }

float UIMonsterRemainCount::Progress() const {
  const int needed = BossSummon();
  // No kills needed: any kill fills the count, none leaves it empty.
  if (needed <= 0) return KillCount() > 0 ? 1.0f : 0.0f;
  // With 50 needed, 35 kills give 0.7, and 60 are held at 1. A full count is exactly 1.0, which is
  // why callers may compare with ==.
  return std::clamp(static_cast<float>(KillCount()) / static_cast<float>(needed), 0.0f, 1.0f);
}

void UIMonsterRemainCount::SetSpawnButton(bool show) {
  if (spawnBossButtonObj != nullptr) spawnBossButtonObj->SetActive(show);
}

void UIMonsterRemainCount::Refresh() {
  UIFloatingWdget::Refresh();
  World* world = World::CurrentWorld();
  mapData = world != nullptr ? dynamic_cast<const FieldMapInfo*>(world->CurrentMapData()) : nullptr;
  // Without a field map there is nothing to count towards, so the counter closes before any part
  // is redrawn.
  if (mapData == nullptr) {
    LogUtil::LogError("필드 맵이 아닙니다.");
    Close();
    return;
  }
  HeroData* hero = Hero();
  // Held as a pointer, so later deaths read the record's kill count as it then stands, without
  // another Refresh.
  mapClearData = hero != nullptr ? hero->progress.Current() : nullptr;
  isAutoSpawn = hero != nullptr && hero->optionInfo.EnableAutoSpawnBoss();
  // Set without notifying: showing the stored option must not count as a press, which would save
  // it again and pop an alert.
  if (autoSpawnToggle != nullptr) autoSpawnToggle->SetIsOnWithoutNotify(isAutoSpawn);
  if (autoSpawnToggleObj != nullptr) autoSpawnToggleObj->SetIsOnWithoutNotify(isAutoSpawn);
  const float progress = Progress();
  if (progressBar != nullptr) progressBar->SetValueWithoutNotify(progress);
  if (autoBossEffect != nullptr) autoBossEffect->SetActive(false);
  RereshRemainCountText();
  SetSpawnButton(!isAutoSpawn && KillCount() >= BossSummon());
  // Decides whether later deaths still look at the summon. With 50 needed and 50 killed, the
  // manual mode already shows its button and needs no more checks, while the automatic mode stays
  // armed and summons at the next death.
  isCheckSpawnButton = KillCount() < BossSummon() || (isAutoSpawn && progress == 1.0f);
  RefreshAutoMoveNext();
}

void UIMonsterRemainCount::RereshRemainCountText() {
  // With 50 needed, 49 kills show "1"; from 50 on the label is blank, never zero or negative.
  const int left = BossSummon() - KillCount();
  if (remainCountLabel != nullptr) remainCountLabel->SetText(left >= 1 ? std::to_string(left) : std::string());
}

void UIMonsterRemainCount::RefreshAutoMoveNext() {
  const HeroData* hero = Hero();
  if (autoStageToggle != nullptr)
    autoStageToggle->SetIsOnWithoutNotify(hero != nullptr && hero->optionInfo.EnableAutoMoveToNextMap());
}

void UIMonsterRemainCount::OnDeathMonster(Character* character) {
  if (character == nullptr || character->Type() != CharacterType::Monster || mapData == nullptr) return;
  const float progress = Progress();
  if (progressBar != nullptr) progressBar->SetValueWithoutNotify(progress);
  RereshRemainCountText();
  // Once the count has been dealt with, further deaths redraw only the bar and the label.
  if (!isCheckSpawnButton) return;
  SetSpawnButton(!isAutoSpawn && progress == 1.0f);
  if (isAutoSpawn && autoBossEffect != nullptr) {
    const bool show = progress >= AUTO_EFFECT_PROGRESS;
    // Switched only on a change, not at each death. With 50 needed the effect comes on at the 35th
    // kill.
    if (autoBossEffect->activeSelf() != show) autoBossEffect->SetActive(show);
  }
  if (progress == 1.0f) {
    // Cleared before the summon, so that a death reported while the channel is being raised cannot
    // summon a second time.
    isCheckSpawnButton = false;
    if (isAutoSpawn) BossSpawnCmd();
  }
}

void UIMonsterRemainCount::BossSpawnCmd() {
  if (onClickSpawnBoss != nullptr) onClickSpawnBoss->Raise();
  Close();
}

void UIMonsterRemainCount::OnClickSpawnBoss() {
  SetSpawnButton(false);
  BossSpawnCmd();
}

void UIMonsterRemainCount::OnToggleAutoSpawn(bool isActive) {
  HeroData* hero = Hero();
  NetworkManager* net = Network();
  isAutoSpawn = isActive;
  if (hero != nullptr) hero->optionInfo.Set(Config::AutoSpawnBoss, isActive ? 1.0f : 0.0f);
  if (net != nullptr) net->AddSaveDataType({UserSheetType::gameOptions});
  if (!isActive) {
    UIAlert::Pop("boss_off");
    return;
  }
  UIAlert::Pop("boss_auto");
  // A count already full is acted on at once rather than at the next death. The summon closes the
  // counter, so the quest step below works with the hero and network fetched at the top and not
  // with the map.
  if (mapData != nullptr && KillCount() >= BossSummon()) {
    SetSpawnButton(false);
    BossSpawnCmd();
  }
  // The quest event is sent even without a network manager; only a true result is queued for
  // saving.
  if (hero != nullptr && hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Use_AutoBossSummon, 0, 1) &&
      net != nullptr)
    net->AddSaveDataType({SaveType::guideQuest});
}

void UIMonsterRemainCount::OnToggleAutoStage(bool isActive) {
  HeroData* hero = Hero();
  // A value equal to the stored option changes nothing, so it neither saves nor pops an alert.
  if (hero == nullptr || isActive == hero->optionInfo.EnableAutoMoveToNextMap()) return;
  hero->optionInfo.Set(Config::AutoMoveToNextMap, isActive ? 1.0f : 0.0f);
  UIAlert::Pop(isActive ? "stage_auto_txt" : "stage_auto_off");
  if (NetworkManager* net = Network()) net->AddSaveDataType({UserSheetType::gameOptions});
}

void UIMonsterRemainCount::OnClose() {
  // With the map dropped, OnDeathMonster returns early for deaths heard after closing, and the
  // record is no longer read.
  mapData = nullptr;
  mapClearData = nullptr;
  UIFloatingWdget::OnClose();
}
