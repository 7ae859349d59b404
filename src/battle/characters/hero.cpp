/*
 * Adds to the character what a hero needs: attacks with two hands, a target lock, automatic
 * potions, and experience with level-ups. An update runs the character first and then, unless it
 * is finished, recovery and the potion check, whose thresholds a refresh copies from the hero's
 * options. Target changes pass through SetAttackTarget, where a live locked target wins, so code
 * that must change the target clears the lock first. Gained experience can raise the level, which
 * leads back into a full refresh. HeroData is looked up anew where it is needed, and methods
 * mostly fall back to a neutral result without it.
 */
#include "battle/characters/hero.h"

#include <limits>
#include <vector>

#include "core/game_input.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_photon_sync.h"
#include "battle/characters/hero_local_chat.h"
#include "model/items/inventory_data.h"
#include "platform/scene_node.h"
#include "battle/combat/character_action.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/hero_ai_controller.h"
#include "battle/combat/hero_attack.h"
#include "battle/combat/hero_skill.h"
#include "battle/world/world.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "core/toast_channel.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/buffs/buff_info.h"
#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/developer_options.h"
#include "net/network_manager.h"
#include "net/save_type.h"

Hero::Hero() = default;
Hero::Hero(const Hero&) = default;
Hero::~Hero() = default;

bool Hero::OnUpdate(float deltaTime) {
  Character::OnUpdate(deltaTime);
  if (!IsFinish) {
    CheckNatureRecovery(deltaTime);
    CheckPotionUse();
  }
  return IsFinish;
}

void Hero::OnCreat() {
  Character::OnCreat();
  if (node() != nullptr) {
    photonSync = node()->GetComponent<CharacterPhotonSync>();
    localChat = node()->GetComponent<HeroLocalChat>();
  }
}

void Hero::OnPush() {
  SetIsControllable(false);
  // 0 is also what ViewID() reports for a hero without a sync component, so a pooled hero keeps no
  // id from its last use.
  if (photonSync != nullptr) photonSync->SetViewID(0);
  if (HeroAIController* ai = GetAIController()) ai->SetMoveLock(false);
  Character::OnPush();
}

void Hero::Refresh(CharacterData* data, bool refreshRuntimeStat) {
  Character::Refresh(data, refreshRuntimeStat);
  hpPotionUseRate = 1.0f;
  mpPotionUseRate = 1.0f;
  if (auto* hero = dynamic_cast<HeroData*>(data)) {
    if (refreshRuntimeStat) hero->RefreshAttackState();
    hpPotionUseRate = hero->optionInfo.GetAutoHpPotion();
    mpPotionUseRate = hero->optionInfo.GetAutoMpPotion();
  }
  // The developer's undying choice outlives map loads; max damage does not.
  SetUltimate(DeveloperOptions::_heroUltimate);
}

bool Hero::CheckRefreshSkills() {
  auto* skill = actionController != nullptr ? actionController->FindAs<HeroSkill>(CharacterActionType::Skill)
                                            : nullptr;
  return skill != nullptr && skill->CheckRefreshSkills();
}

void Hero::SetViewID(int32_t id) {
  if (photonSync != nullptr) photonSync->SetViewID(id);
}

int32_t Hero::ViewID() const { return photonSync != nullptr ? photonSync->ViewID() : 0; }

// Reads the two thresholds again without a whole Refresh, so a changed option can take effect
// without touching stats or actions. Without hero data both stay at 1.
void Hero::RefreshPotionUseRate() {
  hpPotionUseRate = 1.0f;
  mpPotionUseRate = 1.0f;
  if (const HeroData* hero = GetData<HeroData>()) {
    hpPotionUseRate = hero->optionInfo.GetAutoHpPotion();
    mpPotionUseRate = hero->optionInfo.GetAutoMpPotion();
  }
}

// ---- attacks and targets

bool Hero::Attack(Character* target) {
  const bool weapon = Character::Attack(target);
  // Started whatever the weapon did, so both hands can attack from one call. One start is enough
  // for a true result.
  const bool auxiliary = StartAction(CharacterActionType::AttackAuxiliary, false);
  return weapon || auxiliary;
}

bool Hero::IsAttackable() {
  return IsAttackable(CharacterActionType::AttackWeapon) || IsAttackable(CharacterActionType::AttackAuxiliary);
}

bool Hero::IsAttackable(CharacterActionType type) {
  switch (type) {
    case CharacterActionType::AttackWeapon:
    case CharacterActionType::AttackAuxiliary:
    case CharacterActionType::Skill:
      return actionController != nullptr && actionController->IsStartable(type);
    default:
      return false;
  }
}

bool Hero::BaseAttack(CharacterActionType action) {
  // Refuses a type whose action is missing or is not an attack action, before anything is started.
  if (actionController == nullptr || actionController->FindAs<IAttackAction>(action) == nullptr) return false;
  return StartAction(action, false);
}

void Hero::SetAttackTarget(Character* target) {
  // While the locked target is registered, live and unfinished, each other request is dropped, a
  // null one included. With a lock on id 12, a request for 15 changes nothing; once 12 is dead or
  // gone, the lock is released and 15 becomes the target, without a lock of its own.
  if (FixAttackTargetID != INVALID_ID) {
    if (target != nullptr && target->RuntimeID() == FixAttackTargetID) return;
    const Character* fixed = FindRegistered(FixAttackTargetID);
    if (fixed != nullptr && fixed->IsLive() && !fixed->IsFinish) return;
    FixAttackTargetID = INVALID_ID;
  }
  Character::SetAttackTarget(target);
}

void Hero::SetFixAttackTarget(Character* target) {
  // Cleared first, or the guard in SetAttackTarget would refuse the new target in favour of the
  // old one.
  FixAttackTargetID = INVALID_ID;
  SetAttackTarget(target);
  // Read back from the target just set, so a null target is not dereferenced here.
  FixAttackTargetID = AttackTargetID;
  EndAction(CharacterActionType::MoveToPosition);
}

Character* Hero::FindAttackTargetForAI(float targetMaxDistance, bool bossTarget) {
  // A boss comes before other targets, and targetMaxDistance is not applied to it. Without a live
  // boss the ordinary search within that distance decides.
  if (bossTarget && CharacterManager::HasInstance()) {
    Character* boss = CharacterManager::Instance()->GetLiveBossMonster(this, RelationType::Hostile, AttackTargetID);
    if (boss != nullptr) {
      if (boss->RuntimeID() != AttackTargetID) {
        // The same lock steps as in SetFixAttackTarget, except that a walk to a position is not
        // ended. A boss that is already the target leaves the lock as it is.
        FixAttackTargetID = INVALID_ID;
        SetAttackTarget(boss);
        FixAttackTargetID = AttackTargetID;
      }
      return boss;
    }
  }
  return FindAttackTarget(targetMaxDistance);
}

void Hero::OnKeyDownAttack() {
  Character* target = FindAttackTarget(Range());
  if (target != nullptr && Attack(target)) return;
  // The second search has no distance limit, so a target out of range still reaches the attack
  // actions, which keep the reason for a refusal.
  target = FindAttackTarget(std::numeric_limits<float>::max());
  if (target != nullptr && Attack(target)) return;

  // Why nothing started, from the reasons the two hands' attacks kept.
  using ZELRA::AttackError;
  const auto lastError = [this](CharacterActionType type) {
    if (actionController == nullptr) return AttackError::None;
    CharacterAction* action = (*actionController)[type];
    if (const auto* weapon = dynamic_cast<const HeroAttackWeapon*>(action)) return weapon->LastAttackError;
    if (const auto* auxiliary = dynamic_cast<const HeroAttackAuxiliary*>(action)) return auxiliary->LastAttackError;
    return AttackError::None;
  };
  const AttackError weapon = lastError(CharacterActionType::AttackWeapon);
  const AttackError auxiliary = lastError(CharacterActionType::AttackAuxiliary);
  // The order of the tests decides when the hands disagree: weapon RangeOver with auxiliary
  // LostTarget shows "target_none", while weapon RangeOver with auxiliary None shows
  // "target_away". Other reasons show no toast.
  if (weapon == AttackError::LostTarget)
    ToastChannel::Pop("target_none");
  else if (auxiliary == AttackError::RangeOver)
    ToastChannel::Pop("target_away");
  else if (auxiliary == AttackError::LostTarget)
    ToastChannel::Pop("target_none");
  else if (weapon == AttackError::RangeOver)
    ToastChannel::Pop("target_away");
}

void Hero::OnInputEvent(const InputEventData& inputEvent) {
  Character::OnInputEvent(inputEvent);
  if (inputEvent.direction != platform::Vector2::zero()) CheckAttackTargetDistance(true);
}

HeroAIController* Hero::GetAIController() const { return dynamic_cast<HeroAIController*>(AI()); }

std::unique_ptr<AIController> Hero::CreateAIController() { return std::make_unique<HeroAIController>(this); }

bool Hero::StartMoveToNextMap(platform::Vector3 gatePosition) {
  if (actionController == nullptr) return false;
  MoveToTargetPositionData data;
  data.position = gatePosition;
  return actionController->StartAction(CharacterActionType::MoveToNextMap, data, false);
}

bool Hero::EanbleWarp() const {
  if (!IsLive() || IsFinish) return false;
  // In auto battle being alive is not enough: the warp also needs GameInput::IsEventFrame() to be
  // true at this moment.
  if (IsAutoBattle()) return GameInput::IsEventFrame();
  return true;
}

// ---- weapon

int Hero::GetEquipActiveSkillNo(int index) const {
  const HeroData* hero = GetData<HeroData>();
  const ActiveSkillData* skill = hero != nullptr ? hero->activeSkill.GetEquipSlotSkill(hero->level, index) : nullptr;
  // 0 stands for no skill, whether the slot gave none or the hero data is absent.
  return skill != nullptr ? skill->no : 0;
}

SkillDamageType Hero::GetWeaponSkillDamageType() const {
  const HeroData* hero = GetData<HeroData>();
  const Item::ItemData* weapon = hero != nullptr ? hero->GetEquipItem(static_cast<int>(EquipSlot::Weapon)) : nullptr;
  if (weapon == nullptr) return SkillDamageType::PhysicalDamage;
  const ItemOptionDataCache& options = weapon->EquipOption();
  // Tested first, so a weapon with both options counts as physical. An empty weapon slot is
  // physical too, without the error logged for a weapon that has neither option.
  if (options.contains(ItemOption::PhysicalDamageMul)) return SkillDamageType::PhysicalDamage;
  if (options.contains(ItemOption::SpellDamageMul)) return SkillDamageType::SpellDamage;
  LogUtil::LogError("not defined skillDamageType");
  return SkillDamageType::PhysicalDamage;
}

std::string Hero::GetBaseWeaponFxName(bool isRangeAttack, EquipSlot equipSlot) {
  const HeroData* hero = GetData<HeroData>();
  const Item::ItemData* item = hero != nullptr ? hero->GetEquipItem(static_cast<int>(equipSlot)) : nullptr;
  if (item == nullptr) return {};
  std::string name = item->GetProjectileName().value_or("");
  // Only a ranged attack falls back to the item's image name. A melee attack without a projectile
  // name gets an empty string.
  if (name.empty() && isRangeAttack && item->Info() != nullptr) name = item->Info()->img;
  return name;
}

// ---- experience and items

int32_t Hero::AddExp(uint64_t addExp, bool applyExpBonus) {
  if (applyExpBonus && Data != nullptr) {
    const double bonus = Data->RuntimeStat.Get(StatType::ExpBonus);
    // The bonus is a factor and the result is cut to a whole number: 1.5 on 100 gives 150, 1.25 on
    // 10 gives 12. A factor of 1 or less leaves the amount unchanged.
    if (bonus > 1.0) addExp = static_cast<uint64_t>(bonus * static_cast<double>(addExp));
  }
  HeroData* hero = GetData<HeroData>();
  const int32_t levels = hero != nullptr ? hero->AddExp(addExp) : 0;
  // Raised before the level-up is handled, and also when no level was gained.
  if (expGetEvent != nullptr) expGetEvent->Raise(this);
  // Runs once however many levels were gained, so a jump of three levels raises levelUpEvent a
  // single time.
  if (levels > 0) OnLevelUp();
  return levels;
}

void Hero::OnLevelUp() {
  HeroData* hero = GetData<HeroData>();
  if (hero == nullptr) return;
  if (const BuffTable* buffs = TableManager::HasInstance() ? TableManager::Instance()->GetTable<BuffTable>() : nullptr) {
    // The online buffs for the new level are set before the Refresh below, so the stat refresh
    // works with them. Without the table the old buffs stay and the rest still runs.
    std::vector<const BuffInfo*> online;
    buffs->GetOlineBuffList(hero->level, online);
    hero->buffs.RefreshOlineBuffs(online);
  }
  Refresh(Data, true);
  // Comes after the refresh, so listeners see the hero already refreshed for its new level.
  if (levelUpEvent != nullptr) levelUpEvent->Raise(this);
  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::User_Level, hero->level, 1))
    NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
}

// Ignores the value: the level used here is the one in HeroData, which is reached through
// experience.
void Hero::SetLevel(int32_t) {}

Item::ItemData* Hero::AddItem(int32_t itemNo, int32_t count) {
  HeroData* hero = GetData<HeroData>();
  if (hero == nullptr) {
    LogUtil::LogError("Hero.AddItem: the hero carries no hero data");
    return nullptr;
  }
  Item::ItemData* item = hero->AddItem(itemNo, count);
  // Only an item flagged isNew refreshes the stats; adding to the count of one already held does
  // not.
  if (item != nullptr && item->isNew) RefreshByStatChange();
  return item;
}

// ---- potions

void Hero::CheckPotionUse() {
  const World* world = World::CurrentWorld();
  // Only the world's current hero drinks by itself; another Hero object stops here on each update.
  if (world == nullptr || world->CurrentHero() != this || !world->EnablePotion()) return;
  if (World::CurrentMapType() == MapType::Cow) return;
  // The test for hero data also covers UsePotion, which uses the pointer without checking it
  // again.
  if (GetData<HeroData>() == nullptr || !IsLive() || IsFinish) return;
  const CharacterRuntimeStat& stat = Data->RuntimeStat;
  const auto fraction = [&stat](StatType value, StatType max) {
    return static_cast<float>(stat.Get(value)) / static_cast<float>(stat.Get(max));
  };
  // Strictly greater: at a rate of 0.5, 300 of 1000 HP uses a potion and 500 of 1000 does not. The
  // default rate of 1 drinks as soon as anything is missing. HP and MP are tested separately, so
  // both potions can go in one update.
  if (hpPotionUseRate > fraction(StatType::HP, StatType::MaxHP)) UsePotion(EquipSlot::Usable1);
  if (mpPotionUseRate > fraction(StatType::MP, StatType::MaxMP)) UsePotion(EquipSlot::Usable2);
}

void Hero::UsePotion(EquipSlot slot) {
  HeroData* hero = GetData<HeroData>();
  const int32_t itemNo = hero->equip.Get(slot);
  // An empty slot is passed over silently; the toast below is for a slot with an item that has run
  // out.
  if (itemNo <= 0) return;
  const Item::ItemData* item = hero->inventory.Get(itemNo);
  // This is reached on each update while the value stays below its threshold, which is why the
  // shortage toast goes through the repeat check.
  if (item != nullptr && item->count > 0)
    ItemExtension::UseItem(item, hero, false, false);
  else
    ToastChannel::PopWithRepeatCheck("slot_posion_not_enough");
}
