/*
 * Plays the skill part of the demo and counts what comes of it. One entry point teaches the hero
 * two active skills and a passive, then queues the changed parts for saving. A watcher stepped
 * with the battle scene compares each frame with what it remembers of earlier ones, so a skill
 * use, a summon or a telegraph is counted when it first shows. Its totals run on across scenes
 * until the summary prints them. Bulk promotion stands apart and shows the weapon inventory before
 * and after.
 */
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/monster.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/game_event_projectile.h"
#include "battle/combat/hero_skill.h"
#include "battle/combat/npc_skill.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/cooltime_manager.h"
#include "core/game_event.h"
#include "core/input_event_data.h"
#include "model/items/inventory_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/monster_skill_info.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/hud/alert_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_quick_slot_skill_button.h"
#include "ui/hud/user_input_controller.h"
#include "data/table_manager.h"
#include "model/player/user_data.h"
#include "model/skills/active_skill_info.h"
#include "net/network_manager.h"
#include "net/saved_part_records.h"

namespace app {

namespace {

// What the HUD's quick slot of that skill shows of its cool-down.
std::string HudCooldown(int32_t skillNo) {
  auto* input = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<UserInputController>() : nullptr;
  if (input == nullptr) return "no HUD";
  for (const UIQuickSlotSkillButton* slot : input->SkillSlotButtons()) {
    // Empty slots have no data, so that test must come before the number is compared.
    if (slot->Data() == nullptr || slot->Data()->no != skillNo) continue;
    const platform::Label* label = slot->cooltimeLabel;
    // The label may keep an old text while hidden, so only one active in the hierarchy counts as a
    // running cool-down.
    return label != nullptr && label->node()->activeInHierarchy() ? "\"" + label->text() + "\"" : "no cool-down";
  }
  return "nothing (no HUD slot holds it)";
}

// The sample's first sword skill and the one that needs it, and the passive of maximum HP.
constexpr int32_t kActiveSkills[] = {101, 102};
constexpr int32_t kPassiveSkill = 1;

// Learns an active skill as the skill window does: the learn check, the gold paid, level 1.
bool LearnActive(HeroData& hero, int32_t no) {
  const ActiveSkillInfo* row = TableManager::Instance()->Get<ActiveSkillInfo>(no);
  const ActiveSkillLevelUpInfo* schedule = row != nullptr ? row->LevelUpInfo() : nullptr;
  int64_t gold = 0;
  // A missing row leaves the schedule null, so an unknown skill number and a skill without a learn
  // price both end here, before anything is printed or paid.
  if (schedule == nullptr || !schedule->TryGetLearnGold(gold)) return false;
  const auto result = hero.activeSkill.CanLearn(no, hero.GetRemainSkillPoint(), hero.level,
                                                hero.wealth.Get(GoodsType::Gold), false);
  std::printf("play: learn active skill %d: result %d\n", no, static_cast<int>(result));
  if (result != ActiveSkillinventory::IsLearnableResult::Enable) return false;
  if (gold > 0) hero.wealth.Consume(GoodsType::Gold, gold);
  return hero.activeSkill.Learn(no);
}

}  // namespace

// The user must have a current hero, since the pointer is dereferenced unchecked. The skills are
// learned in array order, 101 before 102, because the second needs the first, and only a skill
// that was really learned is put in a quick slot.
void RunSkillPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  std::printf("play: skill points %d at level %d, gold %lld\n", hero.GetRemainSkillPoint(), hero.level,
              static_cast<long long>(hero.wealth.Get(GoodsType::Gold)));
  for (const int32_t no : kActiveSkills)
    if (LearnActive(hero, no)) hero.activeSkill.SetEquipSlot(hero.level, no, -1, true);
  std::printf("play: quick slots");
  for (const int32_t no : hero.activeSkill.EquipSlot()) std::printf(" %d", no);
  std::printf("\n");

  // The stats are refreshed on both sides of Learn, so the two MaxHP figures differ by the passive
  // and not by a stale value.
  hero.RuntimeStat.Refresh(&hero, nullptr);
  const double before = hero.RuntimeStat.Get(StatType::MaxHP);
  const bool learned = hero.passiveSkill.Learn(kPassiveSkill, hero.GetRemainSkillPoint());
  hero.RuntimeStat.Refresh(&hero, nullptr);
  std::printf("play: passive %d learned %s, MaxHP %.0f -> %.0f, skill points left %d\n", kPassiveSkill,
              learned ? "yes" : "no", before, hero.RuntimeStat.Get(StatType::MaxHP), hero.GetRemainSkillPoint());
  NetworkManager::Instance()->AddSaveDataType({SaveType::skill, SaveType::passive});
  NetworkManager::Instance()->AddSaveDataType({UserSheetType::gold});
  std::printf("skill=%s\n", Json(hero.activeSkill.ToServerData()).c_str());
  std::printf("passive=%s\n", Json(hero.passiveSkill.ToServerData()).c_str());
}

namespace {

// Gives null for a missing hero, a missing controller or another kind of action. Callers lean on
// this: once the result is not null, the hero is not null either.
HeroSkill* HeroSkillOf(const Hero* hero) {
  return hero != nullptr && hero->ActionController() != nullptr
             ? dynamic_cast<HeroSkill*>((*hero->ActionController())[CharacterActionType::Skill])
             : nullptr;
}

std::string NewestToast() {
  UIAlert* alert = UIAlert::Instance();
  if (alert == nullptr || alert->ActiveLines().empty()) return "(none)";
  const platform::Label* label = alert->ActiveLines().back()->Label();
  return label != nullptr ? label->text() : "(none)";
}

}  // namespace

void SkillPlay::Print(const std::string& line) { std::printf("skills: %s\n", line.c_str()); }

// Expects one call per frame. The clock is updated before the field check, so time spent off the
// field is not added in one lump on the return.
void SkillPlay::Step(BattleScene* scene, bool onField, bool manualPlay) {
  if (scene == nullptr) return;
  // A new scene gets its own hit listener and an empty telegraph memory; the use, hit and summon
  // totals are kept.
  if (scene != scene_.Get()) {
    scene_ = platform::ObjectRef<BattleScene>(scene);
    marked_.clear();
    // The scene's hit channel tells whose hit it was; the listener goes with the scene.
    platform::SceneNode* node = scene->node()->CreateChild("skill play hits");
    // The node stays inactive until the channel and the response are set, so the listener does not
    // go live half configured.
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventListener<ProjectileHitData>>();
    listener->gameEvent = platform::ObjectRef<GameEvent<ProjectileHitData>>(BattleScene::HitMonsterChannel());
    // The lambda holds this object, which therefore has to outlive the scene's node.
    listener->response.push_back([this](ProjectileHitData hit) {
      const Hero* hero = CharacterManager::MyCharacter.Get();
      // Only hits by the player's own hero that landed are counted; a skill number of 0 marks a
      // weapon hit.
      if (hero == nullptr || hit.ownerID != hero->RuntimeID() || !hit.result || !hit.result->isHit) return;
      if (hit.skillNo != 0)
        ++skillHits_;
      else
        ++weaponHits_;
    });
    node->SetActive(true);
  }
  const float now = GameSceneManager::GameTime();
  // A negative last time means there was no earlier frame, so the first call counts 0 s; after
  // that, 10.0 followed by 10.5 gives 0.5 s.
  const float deltaTime = lastTime_ < 0.0f ? 0.0f : now - lastTime_;
  lastTime_ = now;
  if (!onField) return;
  fieldTime_ += deltaTime;
  WatchHero(deltaTime);
  // This runs before the press below, so a toast is read on the next field step at the earliest
  // and never in the call that pressed.
  if (toastPending_) {
    toastPending_ = false;
    Print(core::Format(pressLine_, NewestToast()));
  }
  if (!pressed_ && manualPlay) PressShortOfMp();
  WatchBosses();
}

// A use is noticed by the skill's last use time moving forward, not by an event.
void SkillPlay::WatchHero(float deltaTime) {
  Hero* hero = CharacterManager::MyCharacter.Get();
  HeroSkill* action = HeroSkillOf(hero);
  if (action == nullptr || !hero->IsLive() || !CooltimeManager::HasInstance()) return;
  const CooltimeManager* cooltimes = CooltimeManager::Instance();
  for (int i = 0; i < HeroSkill::SLOT_COUNT; ++i) {
    const ActiveSkillData* skill = action->Slot(i).SkillData();
    if (skill == nullptr) continue;
    // The lookup creates the entry, so an equipped skill that is never used still appears in the
    // summary with 0 uses.
    SkillUse& use = skills_[skill->no];
    const float lastUse = cooltimes->GetLastSkillUseTime(hero, skill);
    if (lastUse > use.lastUse) {
      use.lastUse = lastUse;
      ++use.uses;
      use.mp += action->Slot(i).UseMp();
      if (use.uses == 1)
        Print(core::Format("the hero's first use of skill {0}: {1} MP paid, {2} MP left, {3} s of cool-down; the HUD's "
                           "slot shows {4}",
                           skill->no, action->Slot(i).UseMp(), static_cast<int64_t>(hero->Data->RuntimeStat.Get(StatType::MP)),
                           skill->Cooltime(), HudCooldown(skill->no)));
    }
    // Waiting: the hero fights while the skill cools.
    if (hero->AttackTargetID != -1 && cooltimes->GetRemainSkillCooltime(hero, skill) > 0.0f) use.waited += deltaTime;
  }
}

void SkillPlay::PressShortOfMp() {
  Hero* hero = CharacterManager::MyCharacter.Get();
  HeroSkill* action = HeroSkillOf(hero);
  if (action == nullptr || !hero->IsLive() || hero->Data == nullptr) return;
  for (int i = 0; i < HeroSkill::SLOT_COUNT; ++i) {
    const SkillAttackActionBehaviour& slot = action->Slot(i);
    if (slot.SkillData() == nullptr || !slot.CheckMp) continue;
    // Set before the button is looked up, so a HUD without that button is not tried again. If no
    // slot qualifies, the flag stays false and the next step tries anew.
    pressed_ = true;
    const int64_t mp = static_cast<int64_t>(hero->Data->RuntimeStat.Get(StatType::MP));
    // One less than the cost: for a cost of 30 and 100 MP, 71 are consumed and 29 remain. A hero
    // already at 29 or below loses nothing.
    const int64_t left = slot.UseMp() - 1;
    // The road seldom runs the MP dry by itself: the demo spends it down first.
    if (mp > left) hero->ConsumeMP(mp - left);
    auto* controller = UI::UIManager::Instance()->GetActiveWidget<UserInputController>();
    // The conditional yields a temporary vector, which the const reference keeps alive to the end
    // of this scope.
    const auto& buttons = controller != nullptr ? controller->SkillSlotButtons() : std::vector<UIQuickSlotSkillButton*>{};
    UIQuickSlotSkillButton* button = nullptr;
    for (UIQuickSlotSkillButton* b : buttons)
      if (b->Index() == i) button = b;
    if (button == nullptr) {
      Print("no skill slot of the HUD to press");
      return;
    }
    button->OnClick();
    // The press goes to the hero with the next frame's input; the toast is read then.
    toastPending_ = true;
    // The last "{0}" is joined on after formatting, so it survives as a placeholder that Step
    // fills with the toast.
    pressLine_ = core::Format("spends the hero's MP down to {0} and presses skill slot {1} of the HUD, whose skill {2} "
                              "costs {3}: the toast says \"",
                              static_cast<int64_t>(hero->Data->RuntimeStat.Get(StatType::MP)), i, slot.SkillData()->no,
                              slot.UseMp()) +
                 "{0}\"";
    return;
  }
}

void SkillPlay::WatchBosses() {
  if (!CharacterManager::HasInstance()) return;
  for (Character* character : CharacterManager::Instance()->GetAll<Character>(false)) {
    auto* data = dynamic_cast<MonsterData*>(character->Data);
    if (data == nullptr || !character->IsLive()) continue;
    // Summoned monsters are dealt with first and skipped afterwards, so they are not examined for
    // boss telegraphs.
    if (data->IsSummoned()) {
      // The insert succeeds only for a runtime ID not seen before, so a monster is reported once
      // however many frames it lives.
      if (summoned_.insert(character->RuntimeID()).second) {
        ++summons_;
        const auto* summon = static_cast<SummonMonsterData*>(data);
        const Hero* hero = CharacterManager::MyCharacter.Get();
        const bool atHero = hero != nullptr && character->AttackTargetID == hero->RuntimeID();
        Print(core::Format("a monster {0} is summoned, living {1} s and going for {2}", data->no, summon->lifeTime,
                           atHero ? "the hero" : "no one yet"));
      }
      continue;
    }
    if (!data->IsBoss() || character->ActionController() == nullptr) continue;
    auto* skills = dynamic_cast<MonsterSkill*>((*character->ActionController())[CharacterActionType::Skill]);
    if (skills == nullptr) continue;
    for (int i = 0; i < MonsterSkill::MAX_SKILL_COUNT; ++i) {
      const NPCSkillActionBehaviour* slot = skills->Slot(i);
      const size_t places = slot != nullptr ? slot->targetList.size() : 0;
      // Gives each boss and slot pair its own key, as i stays below the multiplier. If that were
      // 4, ID 7 with slot 2 would give 30.
      const int32_t key = character->RuntimeID() * MonsterSkill::MAX_SKILL_COUNT + i;
      // Counts only the change from no places to some: 0, 3, 3, 0, 2 over five frames makes two
      // telegraphs.
      if (places > 0 && marked_[key] == 0) {
        ++telegraphs_;
        Print(core::Format("the boss {0} telegraphs skill {1} on {2} places", data->no, slot->SkillData->no, places));
      }
      // Stored even when it is zero, which is what lets the same slot count again later.
      marked_[key] = places;
    }
  }
}

std::string SkillPlay::Summary() const {
  std::string text;
  for (const auto& [no, use] : skills_)
    text += core::Format("skill summary: skill {0}: uses={1} mp_spent={2} cooldown_wait={3:0.0}s\n", no, use.uses,
                         use.mp, use.waited);
  text += core::Format("skill summary: boss telegraphs={0} summons={1}; hero hits by skill={2} by weapon={3}\n",
                       telegraphs_, summons_, skillHits_, weaponHits_);
  return text;
}

void RunBulkPromotionPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  std::string before;
  // Written out before the promotion, which changes the inventory in place; afterwards the old
  // state could not be shown.
  hero.inventory.WriteServerData(SaveType::invtWpn, before);
  const bool promoted = hero.PromotionItemAll(ItemType::Weapon);
  std::string after;
  hero.inventory.WriteServerData(SaveType::invtWpn, after);
  std::printf("play: bulk promotion of the spare weapons: %s\n", promoted ? "promoted" : "nothing to promote");
  if (promoted) std::printf("play: weapons %s -> %s\n", before.c_str(), after.c_str());
}

}  // namespace app
