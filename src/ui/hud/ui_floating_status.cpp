/*
 * Draws the plates that accompany characters on screen, with name, buffs, gauges, chat bubble and
 * hit labels. Refresh finds the parts, clears what the last target left and binds the new one.
 * Hits and recoveries then add labels to a shared list, and SetPosition moves the plate, advances
 * the labels and closes finished ones. Clear closes whatever remains. The plates for monsters,
 * creatures, heroes and NPCs build on these steps and override the parts they need.
 */
#include "ui/hud/ui_floating_status.h"

#include "resources/resource_manager.h"
#include "sound/sound_manager.h"
#include "core/game_context.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/battle_assets.h"
#include "battle/world/cow_monster_info.h"
#include "battle/world/game_config.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/math_helper.h"
#include "core/string_manager.h"
#include "data/npc_reply_data.h"
#include "data/player_title_data.h"
#include "data/table_manager.h"
#include "data/zelra_constant.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_type.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/screen_point_placement.h"
#include "ui/hud/ui_buff_status.h"
#include "ui/hud/ui_chat_bubble.h"
#include "ui/hud/ui_damage_label.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/hud/ui_hit_label.h"
#include "ui/hud/ui_npc_chat_bubble.h"
#include "ui/hud/ui_recovery_label.h"

namespace {

using HitType = ProjectileHitData::HitResult::Type;

// Gives nullptr when either the node or its label is missing, so a template may leave the part out
// and callers test the pointer.
platform::Label* OptionalLabel(platform::SceneNode* root, const char* path) {
  platform::SceneNode* part = root != nullptr ? root->Find(path) : nullptr;
  return part != nullptr ? part->GetComponent<platform::Label>() : nullptr;
}

template <class T>
T* OptionalPart(platform::SceneNode* root, const char* path) {
  platform::SceneNode* part = root != nullptr ? root->Find(path) : nullptr;
  return part != nullptr ? part->GetComponent<T>() : nullptr;
}

// Current and maximum HP of a character, their fractions dropped; 0 without the character's data.
int64_t CurrentHp(const Character* c) {
  if (c == nullptr || c->Data == nullptr) return 0;
  return MathHelper::FloorToLong(c->Data->RuntimeStat.Get(StatType::HP));
}
int64_t MaxHp(const Character* c) {
  if (c == nullptr || c->Data == nullptr) return 0;
  return MathHelper::FloorToLong(c->Data->RuntimeStat.Get(StatType::MaxHP));
}

}  // namespace

// --- the base plate ---

void UIFloatingStatus::Link() {
  // The flag limits the path searches to the first call that has a node; before that it stays off,
  // so a later call tries again. Parts already set are kept.
  if (linked_ || node() == nullptr) return;
  linked_ = true;
  if (nameLabel == nullptr) nameLabel = OptionalLabel(node(), "Name");
  if (nameLabelLegercy == nullptr) nameLabelLegercy = OptionalLabel(node(), "NameLegacy");
  if (buffStatus == nullptr) buffStatus = OptionalPart<UIBuffStatus>(node(), "BuffStatus");
  if (bubblePosition == nullptr) bubblePosition = node()->Find("BubblePosition");
}

void UIFloatingStatus::OnCreat() {
  Link();
  // Read after Link, because it depends on whether the legacy label was found.
  useLegercyNameLabel = nameLabelLegercy != nullptr;
}

void UIFloatingStatus::Refresh(Character* target) {
  Link();
  // Clear resets the character reference, so it has to run before the new target is stored.
  // RefreshName then reads the new reference.
  Clear();
  character = platform::ObjectRef<Character>(target);
  TargetType = target != nullptr ? target->Type() : CharacterType::None;
  RefreshName();
  if (buffStatus != nullptr) buffStatus->Refresh(target);
}

void UIFloatingStatus::RefreshName() {
  if (platform::Label* label = NameLabel()) label->SetText(GetNameString());
}

std::string UIFloatingStatus::GetNameString() const {
  const Character* shown = character.Get();
  if (shown == nullptr || shown->Data == nullptr) return "";
  const CharacterData* data = shown->Data;
  // A level below 1, or a monster whose info is a CowMonsterInfo, shows the looked-up name without
  // a level.
  bool hideLevel = data->level < 1;
  if (!hideLevel && shown->Type() == CharacterType::Monster) {
    if (const auto* monster = dynamic_cast<const MonsterData*>(data))
      hideLevel = dynamic_cast<const CowMonsterInfo*>(monster->Info()) != nullptr;
  }
  if (hideLevel) return StringManager::Instance()->GetText(data->name);
  return "lv. " + std::to_string(data->level) + " ";
}

void UIFloatingStatus::Clear() {
  character.Reset();
  if (platform::Label* label = NameLabel()) label->SetText("");
  // Newest first; closing a label hands it back to its pool.
  while (!damageLabels.empty()) {
    UIHitLabel* label = damageLabels.back();
    // Taken off the list before Close, so a call back into the plate during closing no longer
    // finds this label.
    damageLabels.pop_back();
    if (label != nullptr) label->Close();
  }
  if (chatBubble != nullptr) {
    UIChatBubble* bubble = chatBubble;
    chatBubble = nullptr;
    bubble->Close();
  }
}

// Picks the height for the next label: the entry after the one the newest label uses, wrapping at
// the end, so labels in quick succession do not cover each other. With offsets 0, 30 and 60, a
// newest label at 30 gives 60, and one at 60 gives 0. With no labels the first entry is used.
float UIFloatingStatus::GetNewDamageLabelYOffset() {
  const float scale = UIHitLabel::SettingScale.y;
  const std::vector<float>* offsets = &damageYOffsetsDefault;
  if (scale != 1.0f) {
    // The scaled list is kept and rebuilt only when the scale changes; at a scale of 1.5 an offset
    // of 30 becomes 45.
    if (scale != damgeYOffsetCustomScale) {
      damageYOffsetsCustom.resize(damageYOffsetsDefault.size());
      for (size_t i = 0; i < damageYOffsetsDefault.size(); ++i) damageYOffsetsCustom[i] = damageYOffsetsDefault[i] * scale;
      damgeYOffsetCustomScale = scale;
    }
    offsets = &damageYOffsetsCustom;
  }
  if (offsets->empty()) return 0.0f;
  if (damageLabels.empty() || damageLabels.back() == nullptr) return offsets->front();
  const float newest = damageLabels.back()->YOffset();
  // Exact comparison of floats works here because a label's offset was itself taken from this
  // list. After a change of scale the old value may match no entry, and the first offset is used.
  for (size_t i = 0; i < offsets->size(); ++i)
    if ((*offsets)[i] == newest) return (*offsets)[(i + 1) % offsets->size()];
  return offsets->front();
}

void UIFloatingStatus::Adopt(UIHitLabel* label) {
  label->SetLocalPosition({node()->localPosition().x, node()->localPosition().y, 0.0f});
  // Callers pick the offset before this push. Afterwards the label would itself count as the
  // newest one, and its own offset would steer the choice.
  damageLabels.push_back(label);
}

void UIFloatingStatus::OnHitShowLabel(const ProjectileHitData& hitData, UIHitLabel* label) {
  if (label == nullptr || !hitData.result) return;
  const auto& result = *hitData.result;
  // The label's class must fit the result: a UIHitLabelDefault for a miss, a UIDamageLabel for a
  // hit, critical or reflect. Otherwise the label is neither played nor added to the list.
  if (result.type == HitType::Miss) {
    auto* miss = dynamic_cast<UIHitLabelDefault*>(label);
    if (miss == nullptr) return;
    miss->Play(GetNewDamageLabelYOffset());
    Adopt(miss);
    return;
  }
  if (result.type == HitType::Hit || result.type == HitType::HitCritical || result.type == HitType::HitReflect) {
    auto* damage = dynamic_cast<UIDamageLabel*>(label);
    if (damage == nullptr) return;
    // The number shown is the sum of both amounts: 80 damage and 20 mpBarrierDamage read 100.
    damage->Play(TargetType, result.damage + result.mpBarrierDamage, result, GetNewDamageLabelYOffset());
    Adopt(damage);
  }
}

void UIFloatingStatus::OnHitShowBlockLabel(const ProjectileHitData& hitData, UIHitLabel* label) {
  (void)hitData;
  // The hit data plays no part: the label brings its own fixed content, and only the offset is
  // chosen here. Critical labels take the same path.
  auto* fixed = dynamic_cast<UIHitLabelDefault*>(label);
  if (fixed == nullptr) return;
  fixed->Play(GetNewDamageLabelYOffset());
  Adopt(fixed);
}

void UIFloatingStatus::OnHitShowCriticalLabel(const ProjectileHitData& hitData, UIHitLabel* label) {
  OnHitShowBlockLabel(hitData, label);
}

// Tells the subclasses whether to read the HP again. A reflected hit gets a number from
// OnHitShowLabel but gives false here, as does a miss.
bool UIFloatingStatus::OnHitChangeStatus(const ProjectileHitData& hitData) {
  return hitData.result && (hitData.result->type == HitType::Hit || hitData.result->type == HitType::HitCritical);
}

void UIFloatingStatus::SetPosition(platform::Vector3 screenPoint, float deltaTime) {
  if (buffStatus != nullptr) buffStatus->OnUpdate(deltaTime);
  node()->SetPosition(screenPoint);
  // The screen point is set as a position first and read back as a local one, whose z is then set
  // to 0 to keep the plate in its parent's plane.
  const platform::Vector3 local = node()->localPosition();
  node()->SetLocalPosition({local.x, local.y, 0.0f});
  UI::PlaceRectAt(node(), {screenPoint.x, screenPoint.y});
  // True from the bubble's OnUpdate means its time is over. The pointer is emptied before Close,
  // so the plate never holds a closed bubble.
  if (chatBubble != nullptr && chatBubble->OnUpdate(deltaTime)) {
    UIChatBubble* bubble = chatBubble;
    chatBubble = nullptr;
    bubble->Close();
  }
  const platform::Vector3 at{local.x, local.y, 0.0f};
  // Runs from the back, so erasing an entry does not shift those still to be visited. A label that
  // finishes during its OnUpdate is closed on the next call, since the flag is tested first.
  for (size_t i = damageLabels.size(); i-- > 0;) {
    UIHitLabel* label = damageLabels[i];
    if (label == nullptr || label->IsFinish) {
      damageLabels.erase(damageLabels.begin() + static_cast<std::ptrdiff_t>(i));
      if (label != nullptr) label->Close();
      continue;
    }
    label->OnUpdate(deltaTime);
    label->SetLocalPosition(at);
  }
}

void UIFloatingStatus::OnRecoveryHP(int64_t amount, UIRecoveryLabel* label) {
  if (label == nullptr) return;
  // Recovery labels share the list and the offsets with damage labels, so a heal right after a hit
  // takes the next height.
  label->PlayHP(amount, GetNewDamageLabelYOffset());
  Adopt(label);
}

void UIFloatingStatus::OnRecoveryMP(int64_t amount, UIRecoveryLabel* label) {
  if (label == nullptr) return;
  label->PlayMP(amount, GetNewDamageLabelYOffset());
  Adopt(label);
}

void UIFloatingStatus::OnBuffStartEvent(platform::Vector2Int pair) {
  if (buffStatus != nullptr) buffStatus->OnBuffStartEvent(pair);
}

void UIFloatingStatus::OnBuffEndEvent(platform::Vector2Int pair) {
  if (buffStatus != nullptr) buffStatus->OnBuffEndEvent(pair);
}

// A plate holds one bubble at a time: the old one is closed before the new one is taken. Passing
// nullptr just closes the old one.
void UIFloatingStatus::OnChatBubble(UIChatBubble* bubble) {
  if (chatBubble != nullptr) {
    UIChatBubble* old = chatBubble;
    chatBubble = nullptr;
    old->Close();
  }
  chatBubble = bubble;
  if (bubble == nullptr) return;
  if (platform::SceneNode* bubbleNode = bubble->node()) {
    bubbleNode->SetParent(bubblePosition != nullptr ? bubblePosition : node(), false);
    bubbleNode->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
}

void UIFloatingStatus::SetNameColor(platform::Color color) {
  if (platform::Label* label = NameLabel()) label->SetColor(color);
}

// --- monsters ---

void UIMonsterFloatingStatus::Link() {
  // Tested before the base call, because the base Link sets the flag; a test after it would skip
  // the parts below.
  if (linked_) return;
  UIFloatingStatus::Link();
  if (hpBar == nullptr) hpBar = OptionalPart<UIHpBar>(node(), "HpBar");
  if (imgDifficulty == nullptr) imgDifficulty = OptionalPart<platform::Image>(node(), "Difficulty");
}

void UIMonsterFloatingStatus::Refresh(Character* target) {
  UIFloatingStatus::Refresh(target);
  if (hpBar != nullptr) hpBar->Initialize(CurrentHp(target), MaxHp(target));
  // -1 stands for the level of the player's own hero.
  RefreshNameColor(-1);
  if (imgDifficulty == nullptr) return;
  const World* world = World::CurrentWorld();
  const MapInfo* map = world != nullptr ? world->CurrentMapData() : nullptr;
  // Without map data, or on a normal map, the icon is hidden. This matters because the plate may
  // still show the icon of an earlier target.
  if (map == nullptr || map->difficulty == MapDifficulty::Normal) {
    imgDifficulty->node()->SetActive(false);
    return;
  }
  // Hard and Nightmare maps both show their icon.
  const auto& names = ZELRAConstant::DIC_DIFFICULTY_ICON_SPRITE_NAME();
  const auto it = names.find(map->difficulty);
  const bool known = it != names.end() && !it->second.empty();
  if (known && ResourceManager::HasInstance()) imgDifficulty->SetSprite(ResourceManager::Instance()->GetUISprite(it->second));
  imgDifficulty->node()->SetActive(known);
}

void UIMonsterFloatingStatus::RefreshNameColor(int heroLevel) {
  const Character* shown = character.Get();
  if (shown == nullptr) return;
  // When there is no hero with data, -1 itself goes on to TryGetLevelDamageRate.
  if (heroLevel == -1)
    if (const Hero* hero = CharacterManager::MyCharacter.Get(); hero != nullptr && hero->Data != nullptr)
      heroLevel = hero->Data->level;
  platform::Color color = platform::Color::white();
  float rate = 0.0f;
  const GameConfig* config = BattleAssets::GetGameConfig();
  // The call can write to the colour it is given, so white is set again when it fails.
  if (config == nullptr || !config->TryGetLevelDamageRate(heroLevel, shown, rate, color)) color = platform::Color::white();
  SetNameColor(color);
}

bool UIMonsterFloatingStatus::OnHitChangeStatus(const ProjectileHitData& hitData) {
  const bool changed = UIFloatingStatus::OnHitChangeStatus(hitData);
  // The HP is read from the character's data, not reduced by the hit's damage. The maximum stays
  // as Refresh gave it to Initialize.
  if (changed && hpBar != nullptr) hpBar->Set(static_cast<double>(CurrentHp(character.Get())));
  return changed;
}

// --- creatures and the alter ego ---

void UICreatureFloatingStatus::Link() {
  if (linked_) return;
  UIFloatingStatus::Link();
  if (hpBar == nullptr) hpBar = OptionalPart<UIHpBar>(node(), "HpBar");
}

// The gauge is filled after the base Refresh; unlike on the monster plate, the name colour is left
// alone.
void UICreatureFloatingStatus::Refresh(Character* target) {
  UIFloatingStatus::Refresh(target);
  if (hpBar != nullptr) hpBar->Initialize(CurrentHp(target), MaxHp(target));
}

bool UICreatureFloatingStatus::OnHitChangeStatus(const ProjectileHitData& hitData) {
  const bool changed = UIFloatingStatus::OnHitChangeStatus(hitData);
  if (changed && hpBar != nullptr) hpBar->Set(static_cast<double>(CurrentHp(character.Get())));
  return changed;
}

// --- heroes ---

void UIHeroFloatingStatus::Link() {
  if (linked_) return;
  UIFloatingStatus::Link();
  if (titleLabel == nullptr) titleLabel = OptionalLabel(node(), "Title");
  // The listener holds a checked reference instead of this, so an event raised after the plate is
  // gone does nothing.
  const platform::ObjectRef<UIHeroFloatingStatus> self(this);
  channels.Listen<Character*>(node(), statRefreshEventKey, "stat_refresh_listener", [self](Character* changed) {
    if (UIHeroFloatingStatus* plate = self.Get()) plate->OnStatRefresh(changed);
  });
}

// A hero's name is shown as stored, without a level or a text lookup.
std::string UIHeroFloatingStatus::GetNameString() const {
  const Character* shown = character.Get();
  return shown != nullptr && shown->Data != nullptr ? shown->Data->name : "";
}

void UIHeroFloatingStatus::Refresh(Character* target) {
  UIFloatingStatus::Refresh(target);
  RefreshTitle();
}

void UIHeroFloatingStatus::RefreshTitle() {
  if (titleLabel == nullptr) return;
  // Emptied and hidden first, so each early return below leaves no title of an earlier hero
  // behind.
  titleLabel->SetText("");
  titleLabel->node()->SetActive(false);
  const Character* shown = character.Get();
  const auto* hero = shown != nullptr ? dynamic_cast<const HeroData*>(shown->Data) : nullptr;
  if (hero == nullptr || hero->titleInfo.EquipId() == 0) return;
  const PlayerTitleData* row = TableManager::Instance()->Get<PlayerTitleData>(hero->titleInfo.EquipId());
  if (row == nullptr) return;
  // txtColor fills the whole opening tag, so it has to read like color=#FF0000 for the closing tag
  // to match.
  titleLabel->SetText(core::Format("<{0}>{1}</color>", row->txtColor, StringManager::Instance()->GetText(row->titleName)));
  titleLabel->node()->SetActive(true);
}

void UIHeroFloatingStatus::OnStatRefresh(Character* changed) {
  // The event reports changes of other characters too, so only the one on this plate leads to a
  // new title.
  if (changed != nullptr && changed == character.Get()) RefreshTitle();
}

void UIHeroFloatingStatus::Clear() {
  if (titleLabel != nullptr) {
    titleLabel->SetText("");
    titleLabel->node()->SetActive(false);
  }
  UIFloatingStatus::Clear();
}

// --- NPCs ---

void UINPCFloatingStatus::Link() {
  if (linked_) return;
  UIFloatingStatus::Link();
  if (jobNameLabel == nullptr) jobNameLabel = OptionalLabel(node(), "JobName");
  if (uiChatBubble == nullptr) uiChatBubble = OptionalPart<UINpcChatBubble>(node(), "ChatBubble");
}

std::string UINPCFloatingStatus::GetNameString() const {
  const Character* shown = character.Get();
  return shown != nullptr && shown->Data != nullptr ? StringManager::Instance()->GetText(shown->Data->name) : "";
}

void UINPCFloatingStatus::Refresh(Character* target) {
  UIFloatingStatus::Refresh(target);
  if (jobNameLabel == nullptr) return;
  // Data of another kind than NPCData gives an empty job name, which also wipes the previous
  // target's.
  const auto* npc = target != nullptr ? dynamic_cast<const NPCData*>(target->Data) : nullptr;
  jobNameLabel->SetText(npc != nullptr ? StringManager::Instance()->GetText(npc->jobName) : "");
}

void UINPCFloatingStatus::Clear() {
  // This bubble is a part of the plate, unlike the one given to OnChatBubble, so it is closed and
  // hidden but its pointer is kept.
  if (uiChatBubble != nullptr) {
    uiChatBubble->Close();
    uiChatBubble->node()->SetActive(false);
  }
  UIFloatingStatus::Clear();
}

void UINPCFloatingStatus::ShowChatMessage() {
  const Character* shown = character.Get();
  const auto* npc = shown != nullptr ? dynamic_cast<const NPCData*>(shown->Data) : nullptr;
  // While a line is still showing, further calls are ignored, so it is not cut short.
  if (npc == nullptr || uiChatBubble == nullptr || uiChatBubble->IsActive) return;
  const auto* table = TableManager::Instance()->GetTable<NpcReplyDataTable>();
  const NpcReplyData* row = table != nullptr ? table->GetValue(npc->name) : nullptr;
  if (row == nullptr || row->talk_info.empty()) return;
  // One line is drawn at random; with three lines the index must be 0, 1 or 2. The return above
  // keeps an empty list from getting here.
  const NpcReplyTalkInfo& line = row->talk_info[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(row->talk_info.size())))];
  uiChatBubble->Refresh(StringManager::Instance()->GetText(line.chat_tag));
  uiChatBubble->node()->SetActive(true);
  // The sound is drawn separately, from the chosen line's own list; an empty list leaves the line
  // silent.
  if (!line.list_sound.empty() && SoundManager::HasInstance())
    SoundManager::Instance()->PlayBySFXName(
        line.list_sound[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(line.list_sound.size())))]);
}

void UINPCFloatingStatus::Update() {
  if (uiChatBubble == nullptr || !uiChatBubble->IsActive) return;
  // The NPC's own bubble is timed here by the frame time, whereas the base plate's bubble is
  // advanced in SetPosition.
  if (uiChatBubble->OnUpdate(platform::Time::deltaTime())) {
    uiChatBubble->Close();
    uiChatBubble->node()->SetActive(false);
  }
}
