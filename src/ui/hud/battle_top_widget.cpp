/*
 * Fills the hero panel from the hero's data and keeps it current through events. Awake finds the
 * parts and subscribes to the channels; Refresh sets the whole panel and records which hero, data
 * and runtime id are shown. Later events either update a single gauge or, for rebirth, level-up
 * and stat changes, run Refresh again. HP, MP and experience are read anew from the hero's data,
 * not from the event's payload. Parts the template lacks stay null and are skipped.
 */
#include "ui/hud/battle_top_widget.h"

#include <cmath>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/characters/game_event_helper.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_buff_status.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/hud/ui_hp_bar_with_barrier.h"
#include "ui/windows/shop/ui_character_image.h"

// Of this class's own members only the channel keys are copied; the parts, the shown hero and the
// subscriptions belong to one instance, and the copy gets its own through Awake and Refresh.
BattleTopWidget::BattleTopWidget(const BattleTopWidget& other)
    : UI::UIContainer(other),
      rebirthEventKey(other.rebirthEventKey),
      levelUpEventKey(other.levelUpEventKey),
      expGetEventKey(other.expGetEventKey),
      hitEventKey(other.hitEventKey),
      hpChangeEventKey(other.hpChangeEventKey),
      mpChangeEventKey(other.mpChangeEventKey),
      statRefreshEventKey(other.statRefreshEventKey),
      buffStartEventKey(other.buffStartEventKey),
      buffEndEventKey(other.buffEndEventKey) {}

BattleTopWidget::~BattleTopWidget() = default;

void BattleTopWidget::Awake() {
  heroImg = UI::FindPart<UICharacterImage>(node(), "HeroImage");
  nameLabel = UI::FindPart<platform::Label>(node(), "Name");
  levelLabel = UI::FindPart<platform::Label>(node(), "Level");
  hpBar = UI::FindPart<UIHpBarWithBarrier>(node(), "HpBar");
  mpBar = UI::FindPart<UIMpBar>(node(), "MpBar");
  expBar = UI::FindPart<UIExpBar>(node(), "ExpBar");
  buffStatus = UI::FindPart<UIBuffStatus>(node(), "BuffStatus");

  platform::SceneNode* own = node();
  channels.Listen(own, rebirthEventKey, "OnRebirth", std::function<void()>([this] { OnRebirth(); }));
  channels.Listen<Character*>(own, levelUpEventKey, "OnLevelUpHero", [this](Character* c) { OnLevelUpHero(c); });
  channels.Listen<Character*>(own, expGetEventKey, "OnExpGetHero", [this](Character* c) { OnExpGetHero(c); });
  channels.Listen<ProjectileHitData>(own, hitEventKey, "OnProjectileHitHero",
                                     [this](ProjectileHitData hit) { OnProjectileHitHero(hit); });
  channels.Listen<platform::Vector2Int>(own, hpChangeEventKey, "OnChangeHP",
                                        [this](platform::Vector2Int v) { OnChangeHP(v); });
  channels.Listen<platform::Vector2Int>(own, mpChangeEventKey, "OnChanageMP",
                                        [this](platform::Vector2Int v) { OnChanageMP(v); });
  channels.Listen<Character*>(own, statRefreshEventKey, "OnCharacterRefreshStat",
                              [this](Character* c) { OnCharacterRefreshStat(c); });
  channels.Listen<platform::Vector2Int>(own, buffStartEventKey, "OnBuffStartEvent",
                                        [this](platform::Vector2Int v) { OnBuffStartEvent(v); });
  channels.Listen<platform::Vector2Int>(own, buffEndEventKey, "OnBuffEndEvent",
                                        [this](platform::Vector2Int v) { OnBuffEndEvent(v); });
}

void BattleTopWidget::Clear() {
  if (levelLabel != nullptr) levelLabel->SetText("");
  if (nameLabel != nullptr) nameLabel->SetText("");
}

void BattleTopWidget::Refresh(HeroData* data) {
  // 1.
  Clear();
  // Stored even when null: the gauge updates test heroData first, so a Refresh without data also
  // stops them.
  heroData = data;
  if (data == nullptr) return;
  // 2. and 3.
  Hero* shown = CharacterManager::MyCharacter.Get();
  hero = platform::ObjectRef<Hero>(shown);
  if (shown == nullptr) return;
  heroID = shown->RuntimeID();
  // 4.
  if (heroImg != nullptr) heroImg->Refresh(data, UICharacterImage::DirectionType::Right);
  // 5. to 7.
  const CharacterRuntimeStat& stat = data->RuntimeStat;
  if (hpBar != nullptr)
    hpBar->Initialize(static_cast<int64_t>(stat.Get(StatType::HP)), static_cast<int64_t>(stat.Get(StatType::MPBarrier)),
                      static_cast<int64_t>(stat.Get(StatType::MaxHP)));
  if (mpBar != nullptr)
    mpBar->Initialize(static_cast<int32_t>(stat.Get(StatType::MP)), static_cast<int32_t>(stat.Get(StatType::MaxMP)));
  if (expBar != nullptr) {
    float rate = 0.0f;
    uint64_t remain = 0;
    // The gauge counts whole percent on a scale of 100: a rate of 0.457 gives 45. Rounding down
    // keeps it from looking full before the rate reaches 1.
    data->GetUIExp(rate, remain);
    expBar->Initialize(static_cast<int64_t>(std::floor(rate * 100.0f)), 100);
  }
  // 8.
  StringManager* strings = StringManager::Instance();
  if (levelLabel != nullptr)
    levelLabel->SetText(strings->GetText("ui_text_format_level", false, {std::to_string(data->level)}));
  if (nameLabel != nullptr) nameLabel->SetText(data->name);
  // 9.
  if (buffStatus != nullptr) buffStatus->Refresh(shown);
}

bool BattleTopWidget::OnUpdate(float deltaTime) {
  // When the container's update returns true, this one ends too and the buff strip is not
  // advanced.
  if (UI::UIContainer::OnUpdate(deltaTime)) return true;
  if (buffStatus != nullptr) buffStatus->OnUpdate(deltaTime);
  return false;
}

// The id alone is not enough: Refresh keeps the old heroID when there is no hero, so the reference
// must also still point to one.
bool BattleTopWidget::IsShownHero(int runtimeId) const { return hero.Get() != nullptr && runtimeId == heroID; }

// HP and barrier are passed together, without the maximum; a changed maximum reaches the gauge
// through Initialize in Refresh.
void BattleTopWidget::RefreshHpBar() {
  if (hpBar == nullptr || heroData == nullptr) return;
  const CharacterRuntimeStat& stat = heroData->RuntimeStat;
  hpBar->Set(stat.Get(StatType::HP), stat.Get(StatType::MPBarrier));
}

void BattleTopWidget::OnRebirth() {
  Hero* mine = CharacterManager::MyCharacter.Get();
  // Asks CharacterManager for the current hero instead of using the stored reference. Without one,
  // Refresh gets null, which empties the labels and drops the data.
  Refresh(mine != nullptr ? mine->GetData<HeroData>() : nullptr);
}

void BattleTopWidget::OnLevelUpHero(Character* character) {
  if (character == nullptr || heroData == nullptr || character->Data != heroData) return;
  Refresh(heroData);
}

void BattleTopWidget::OnExpGetHero(Character* character) {
  if (character == nullptr || heroData == nullptr || character->Data != heroData || expBar == nullptr) return;
  float rate = 0.0f;
  uint64_t remain = 0;
  heroData->GetUIExp(rate, remain);
  expBar->Set(std::floor(rate * 100.0f));
}

void BattleTopWidget::OnProjectileHitHero(const ProjectileHitData& hit) {
  if (hit.targetID != heroID || !hit.result || !hit.result->isHit) return;
  // The barrier can take damage while HP does not, and the gauge shows both, so a hit is ignored
  // only when both amounts are below 1: damage 0 with barrier damage 30 updates the gauge, 0 and 0
  // does not.
  if (hit.result->damage < 1 && hit.result->mpBarrierDamage < 1) return;
  RefreshHpBar();
}

void BattleTopWidget::OnChangeHP(platform::Vector2Int change) {
  // The payload only identifies the character; the value shown comes from the stat record, which
  // must therefore be updated before the event is raised.
  if (!IsShownHero(GameEventHelper::GetTargetID(change))) return;
  RefreshHpBar();
}

void BattleTopWidget::OnChanageMP(platform::Vector2Int change) {
  if (!IsShownHero(GameEventHelper::GetTargetID(change)) || mpBar == nullptr || heroData == nullptr) return;
  mpBar->Set(heroData->RuntimeStat.Get(StatType::MP));
}

void BattleTopWidget::OnCharacterRefreshStat(Character* character) {
  if (character == nullptr || !IsShownHero(character->RuntimeID())) return;
  // Runs the full Refresh because the maxima may have changed as well, and Set does not carry
  // them.
  Refresh(character->GetData<HeroData>());
}

void BattleTopWidget::OnDestroy() {
  UI::SetPartActive(heroImg, false);
  Clear();
  // Once these are reset, IsShownHero fails and the heroData tests stop the gauge updates, should
  // an event still arrive during teardown.
  hero.Reset();
  heroData = nullptr;
  heroID = 0;
  UI::UIContainer::OnDestroy();
}

void BattleTopWidget::OnBuffStartEvent(platform::Vector2Int payload) {
  if (buffStatus != nullptr) buffStatus->OnBuffStartEvent(payload);
}

void BattleTopWidget::OnBuffEndEvent(platform::Vector2Int payload) {
  if (buffStatus != nullptr) buffStatus->OnBuffEndEvent(payload);
}
