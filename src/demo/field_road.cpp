// The field and its fights, for the frames asked: each load of the battle scene, the kills and what
// they credit, level-ups, the boss, the first clear, warps, the deaths and the rebirths; the battle
// screen's controls as a player uses them, through the input widget (the joystick, a tap on a
// monster, the auto toggle, the next-map button); and the hero's skills on the road. The demo
// presses the buttons of the HUD and of the death window that stand in for the player. After every
// road frame it also takes the HUD's looks (field_hud.cpp) and the pet's (field_pet_and_summons.cpp).
#include "demo/flows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/hero.h"
#include "battle/characters/monster.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/cooltime_manager.h"
#include "battle/combat/game_event_projectile.h"
#include "battle/combat/hero_skill.h"
#include "battle/combat/npc_skill.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/game_event.h"
#include "core/input_event_data.h"
#include "data/constant_data.h"
#include "demo/play_steps.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/monster_skill_info.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "platform/camera_rig.h"
#include "platform/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/auto_battle_toggle_button.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/joystick.h"
#include "ui/hud/ui_quick_slot_skill_button.h"
#include "ui/hud/user_input_controller.h"

namespace demo {

namespace {

// The hero panel's name and level, which a rebirth refreshes.
struct RebirthLabels {
  platform::Label* name = nullptr;
  platform::Label* level = nullptr;
};

// Gives a pair of null pointers when there is no UI manager, no active top bar or no battle widget
// in it, so callers test each label before using it.
RebirthLabels HudRebirthLabels() {
  CommonTopWidget* bar = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<CommonTopWidget>() : nullptr;
  if (bar == nullptr || bar->battleTopWidget == nullptr) return {};
  return {bar->battleTopWidget->nameLabel, bar->battleTopWidget->levelLabel};
}

// The controls: touches go through the event system and the main camera, buttons are clicked where
// the template binds them. Where the drag starts: low on the left, where the joystick is drawn, clear of the buttons.
constexpr platform::Vector2 kDragStart{200.0f, 200.0f};
// The drag runs straight along x, so the touch goes from (200, 200) to (400, 200) and the hero's
// walk can be measured on x alone.
constexpr float kDragPixels = 200.0f;
// Seconds on BattleControlsPlay's fight clock, not since the load. They gate stages 0, 2 and 4 of
// its Step and have to keep rising in that order; the return to auto battle is timed from
// kManualAt as well.
constexpr float kDragAt = 2.0f, kTapAt = 5.0f, kManualAt = 8.0f;

const char* ModeName(AIBattleType type) {
  switch (type) {
    case AIBattleType::None: return "None";
    case AIBattleType::AutoBattle: return "AutoBattle";
    case AIBattleType::Hold: return "Hold";
  }
  return "?";
}

// The newest toast's text, "(none)" without one.
std::string NewestToast() {
  UIAlert* alert = UIAlert::Instance();
  // A missing alert and an empty list give the same text, so a caller cannot tell "no toast yet"
  // from "no toast UI". The newest line is the one at the back.
  if (alert == nullptr || alert->ActiveLines().empty()) return "(none)";
  const platform::Label* label = alert->ActiveLines().back()->Label();
  return label != nullptr ? label->text() : "(none)";
}

UserInputController* Controller() {
  return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<UserInputController>() : nullptr;
}

// Whether the part is marked for the next save; the marks stay as they were.
bool IsMarked(const char* sheet) {
  if (!NetworkManager::HasInstance()) return false;
  nlohmann::ordered_json document;
  NetworkManager::Instance()->TryGetSaveDatas(document, false);
  // The contains test has to come first: on a non-const document, operator[] would insert a null
  // "userSheet" instead of reporting that it is absent.
  return document.contains("userSheet") && document["userSheet"].contains(sheet);
}

// What the HUD's quick slot of that skill shows of its cool-down.
std::string HudCooldown(int32_t skillNo) {
  UserInputController* input = Controller();
  if (input == nullptr) return "no HUD";
  for (const UIQuickSlotSkillButton* slot : input->SkillSlotButtons()) {
    if (slot->Data() == nullptr || slot->Data()->no != skillNo) continue;
    const platform::Label* label = slot->cooltimeLabel;
    // The label's text counts only while its node is shown. A hidden label may still hold some
    // text, and that is reported as no cool-down.
    return label != nullptr && label->node()->activeInHierarchy() ? "\"" + label->text() + "\"" : "no cool-down";
  }
  return "nothing (no HUD slot holds it)";
}

// Null when there is no hero, no action controller, or the Skill action is not a HeroSkill. A
// result that is not null also proves that hero is not null, which is why the callers go on to use
// hero after testing only this pointer.
HeroSkill* HeroSkillOf(const Hero* hero) {
  return hero != nullptr && hero->ActionController() != nullptr
             ? dynamic_cast<HeroSkill*>((*hero->ActionController())[CharacterActionType::Skill])
             : nullptr;
}

}  // namespace

// Besides printing, it keeps the line in summary_. The Print methods of BattleControlsPlay and
// SkillPlay only print, so their lines do not enter that list.
void BattlePlay::Print(const std::string& line) {
  std::printf("battle: %s\n", line.c_str());
  summary_.push_back(line);
}

// Runs once per frame and works by comparing the game's present state with what the last frame
// left in the members. The first three plays and the warp check come before the test for a loaded
// battle scene, so they also run while a scene is loading; everything after it needs a finished
// BattleScene and a current hero.
void BattlePlay::Step() {
  if (!GameSceneManager::HasInstance()) return;
  StepPetPlay();
  StepBattleHudPlay();
  StepOfflineRewardListPlay();
  // A warp reloads the scene at once: it shows while the next load runs.
  if (BattleScene::isLoadWarp && !warpSeen_ && !lastMap_.empty()) {
    // Stays set until a new scene object is seen below, so one warp is counted once however many
    // frames its load takes.
    warpSeen_ = true;
    ++warps_;
    Print(core::Format("warp from {0} to map {1}, arriving from the {2} side", lastMap_, BattleScene::loadMapId,
                       BattleScene::warpDirection == WarpDirection::Up ? "Up" : "Down"));
  }
  auto* scene = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
  if (scene == nullptr || !scene->IsLoadingComplete) return;
  HeroData* hero = GameSceneManager::GetCurrentHeroData();
  if (hero == nullptr) return;
  // Null when the battle scene holds a world of another kind. The controls, the skills and the two
  // battle menus are still stepped then; the map-bound part further down is skipped.
  auto* field = dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld());
  const MapInfo* row = field != nullptr ? field->CurrentMapData() : nullptr;
  const float now = platform::Time::time();
  // A negative value means the road has not started. It is set once, on the first frame with a
  // loaded battle scene, and later loads keep it, so the kill stretches run across the whole road.
  if (roadStart_ < 0.0f) roadStart_ = GameSceneManager::GameTime();

  // A load is recognised by a different scene object, not by the map number, so a reload of the
  // same map counts too.
  if (scene != scene_.Get()) {
    scene_ = platform::ObjectRef<BattleScene>(scene);
    ++loads_;
    loadedAt_ = now;
    // These four flags hold for one load. Without this reset the next map would never get its
    // next-map press, and its warp and rebirths would go unnoticed.
    nextPressed_ = rebirthPressed_ = townRebirthPressed_ = warpSeen_ = false;
    deadAt_ = -1.0f;
    Print(core::Format("loaded {0} with the {1} world; hero on the map: {2}", MapName(row),
                       field != nullptr ? "field" : "no", CharacterManager::MyCharacter.IsAlive() ? "yes" : "no"));
    if (row != nullptr && !CharacterManager::MyCharacter.IsAlive())
      Print("no hero stands on the map: the hero's character template (prefab/hero) did not load, so nothing "
            "fights here");
    // No count seen yet on this load. Since -1 differs from every real count, the first positive
    // one is reported even if it equals the last map's.
    lastKills_ = -1;
    lastLevel_ = hero->level;
    // Level, gold and clear state are taken as they stand at the load, so the comparisons further
    // down find no change on this first frame. In particular a map that was already cleared is not
    // announced as a first clear.
    lastGold_ = hero->wealth.Get(GoodsType::Gold);
    if (row != nullptr) lastClear_ = hero->progress.IsClear(row->no);
  }
  const bool onField = field != nullptr && row != nullptr && row->type == MapType::Field;
  // The order matters: the controls see the skill press as it stood after the previous frame, and
  // the skills then get the manual state the controls have just set. A switch to manual play can
  // thus lead to a slot press within the same frame, while the controls learn of that press in the
  // next frame at the earliest.
  controls_.Step(onField && !hero->progress.IsClear(row->no), skills_.Pressed());
  skills_.Step(scene, onField, controls_.ManualPlay());
  StepBattleBottomPlay(scene);
  StepBattleTopMenuPlay(scene);
  if (field == nullptr || row == nullptr) return;
  // Kept because the warp message is printed while the next scene loads, when this map's row is no
  // longer at hand. It being empty also keeps the very first load from being taken for a warp.
  lastMap_ = MapName(row);
  StepFieldHudPlay(scene, row);
  StepGuidePlay(scene, row);
  StepOverlayPlay(scene, row);

  // The next-map button of the HUD, once the warp guard has passed.
  const bool cleared = hero->progress.IsClear(row->no);
  if (!nextPressed_ && now - loadedAt_ > 1.5f && row->next_map > 0 &&
      (row->type == MapType::Town || cleared)) {
    // Set before either route is tried, so each load gets one press at most, whether the HUD
    // button or the direct call carries it out.
    nextPressed_ = true;
    // After a first clear the HUD shows its next-map button; elsewhere the road still stands in for it.
    if (controls_.ClickNextMapButton()) {
      Print("clicks the next-map button of the HUD");
    } else {
      Print("presses the next-map button (standing in for the HUD)");
      field->OnClickGotoNextMap();
    }
  }

  if (const MapClearData* clear = hero->progress.Current(); clear != nullptr && row->type == MapType::Field) {
    if (clear->KillCount() != lastKills_ && clear->KillCount() > 0) {
      // Only a rise adds kills: from 12 to 15 adds 3, while a fall from 12 to 4 adds nothing and 4
      // becomes the new base. The max turns the -1 of a fresh load into 0, so a first count of 2
      // adds 2 and not 3.
      const int made = clear->KillCount() > lastKills_ ? clear->KillCount() - std::max(lastKills_, 0) : 0;
      kills_ += made;
      // The cast drops the fraction, so it gives the index of the stretch. With stretches of ten
      // minutes, as the summary words them, kills seen 1250 s into the road go to index 2.
      const auto stretch = static_cast<size_t>((GameSceneManager::GameTime() - roadStart_) / KILL_STRETCH_SECONDS);
      // Stretches passed without a kill are filled with 0, which keeps the later ones at their
      // proper place in the summary. Stretches after the last kill are not added.
      if (stretchKills_.size() <= stretch) stretchKills_.resize(stretch + 1, 0);
      stretchKills_[stretch] += made;
      Print(core::Format("kills on {0}: {1}/{2}", MapName(row), clear->KillCount(), row->boss_summon));
    }
    // Stored on every field frame, also when the count is 0 and nothing is printed, so that a
    // count which starts over is measured from its new base.
    lastKills_ = clear->KillCount();
  }
  // Fires on the change from not cleared to cleared; lastClear_ follows right after, which keeps
  // it to one report.
  if (cleared && !lastClear_) {
    ++clears_;
    Print(core::Format("first clear of {0}: saved at once, game log \"필드 보스 킬\" posted", MapName(row)));
  }
  lastClear_ = cleared;

  if (hero->level != lastLevel_) {
    Print(core::Format("level up: {0} -> {1}", lastLevel_, hero->level));
    lastLevel_ = hero->level;
  }
  const int64_t gold = hero->wealth.Get(GoodsType::Gold);
  if (gold > lastGold_) {
    credited_ += gold - lastGold_;
    lastGold_ = gold;
  }

  Hero* mine = CharacterManager::MyCharacter.Get();
  if (mine != nullptr && !mine->IsLive() && deadAt_ < 0.0f) {
    // deadAt_ also serves as the "dead" mark: while it is 0 or more, the same death is not counted
    // again on the following frames.
    deadAt_ = now;
    ++deaths_;
    Print(core::Format("the hero died on {0}", MapName(row)));
    // The HUD's labels are blanked here, so that what they show after the rebirth is the refresh the
    // game's rebirth channel brought.
    if (!rebirthHudShown_) {
      const RebirthLabels labels = HudRebirthLabels();
      for (platform::Label* label : {labels.name, labels.level})
        if (label != nullptr) label->SetText("");
    }
  }
  if (deadAt_ >= 0.0f && !rebirthPressed_ && !townRebirthPressed_) {
    // Asked again on each frame until it reports a paid or a town rebirth. It is told whether the
    // hero's gems cover the rebirth price; any other answer leaves both flags down and the wait
    // goes on.
    const DeathWindowPress pressed = StepDeathWindowPlay(hero->wealth.Enough(GoodsType::Gem, ConstantDataTable::RebirthGemPrice()));
    if (pressed == DeathWindowPress::Paid) {
      rebirthPressed_ = true;
    } else if (pressed == DeathWindowPress::Town) {
      // The town rebirth reloads the scene, which starts the next load's look.
      townRebirthPressed_ = true;
      ++townRebirths_;
    }
  }
  if (rebirthPressed_ && mine != nullptr && mine->IsLive() && deadAt_ >= 0.0f) {
    // The paid press alone does not count as a rebirth; the hero has to be seen alive again first.
    // Clearing both marks lets the next death on this map be noticed.
    deadAt_ = -1.0f;
    rebirthPressed_ = false;
    ++rebirths_;
    Print("the hero is reborn where it fell");
    if (!rebirthHudShown_) {
      // The panel is checked on the first such rebirth only. From then on the death branch no
      // longer blanks the labels either.
      rebirthHudShown_ = true;
      const RebirthLabels labels = HudRebirthLabels();
      Print(core::Format("the rebirth refreshes the HUD's hero panel (blanked at the death): \"{0}\" \"{1}\"",
                         labels.name != nullptr ? labels.name->text() : std::string("none"),
                         labels.level != nullptr ? labels.level->text() : std::string("none")));
    }
  }
}

std::string BattlePlay::Summary() const {
  std::string stretches;
  // One number per stretch, oldest first and parted by spaces, such as "41 0 37" for a road whose
  // second stretch had no kills.
  for (const int kills : stretchKills_) stretches += (stretches.empty() ? "" : " ") + std::to_string(kills);
  return core::Format("battle summary: loads={0} warps={1} kills={2} gold_credited={3} first_clears={4} deaths={5} "
                      "rebirths={6} town_rebirths={7}\nbattle kills by ten minutes of game time: {8}\n",
                      loads_, warps_, kills_, credited_, clears_, deaths_, rebirths_, townRebirths_,
                      stretches.empty() ? std::string("none") : stretches) +
         skills_.Summary() + PetPlaySummary();
}

void BattleControlsPlay::Print(const std::string& line) { std::printf("battle: %s\n", line.c_str()); }

// Clicks the toggle until it shows the wanted mode and returns each mode passed with the toast
// read right after that click. The three tries match the three modes of AIBattleType and end the
// loop if the mode never comes up. The result is empty when the toggle already stands at the mode.
std::string BattleControlsPlay::CycleTo(int mode) {
  UserInputController* controller = Controller();
  AutoBattleToggleButton* toggle = controller != nullptr ? controller->AutoBattleToggel() : nullptr;
  if (toggle == nullptr || toggle->button == nullptr) return "no toggle";
  std::string toasts;
  for (int i = 0; i < 3 && static_cast<int>(toggle->BattleType()) != mode; ++i) {
    toggle->button->Click();
    toasts += (toasts.empty() ? "" : ", ") + std::string(ModeName(toggle->BattleType())) + " \"" + NewestToast() + "\"";
  }
  return toasts;
}

// A script of six stages, at most one of them handled per call. A stage that still waits for its
// time or its target returns without raising stage_ and is tried again next frame; after stage 5
// nothing more is done.
void BattleControlsPlay::Step(bool fighting, bool skillPressed) {
  UserInputController* controller = Controller();
  if (controller == nullptr) return;
  // Headless there is no screen: the touches still need the pointer routing and a camera to look
  // through, kept across loads as a window run keeps them.
  platform::Engine* engine = platform::Engine::Current();
  if (platform::EventSystem::current() == nullptr && engine != nullptr) {
    platform::SceneNode* node = engine->CreateNode("EventSystem");
    engine->DontDestroyOnLoad(node);
    node->AddComponent<platform::EventSystem>();
  }
  if (platform::Camera::Main() == nullptr && engine != nullptr) {
    platform::SceneNode* node = engine->CreateNode("Main Camera");
    engine->DontDestroyOnLoad(node);
    auto* camera = node->AddComponent<platform::Camera>();
    // Marks this camera as the main one, which the tap stage later asks for to turn a world
    // position into a screen point.
    camera->isMain = true;
    node->AddComponent<platform::CameraBrain>();
  }
  // Read again only now, so that an event system created just above is used in this same frame.
  platform::EventSystem* events = platform::EventSystem::current();
  // The flow's clock runs while the hero fights on a map it has not cleared yet, so no warp comes
  // between a touch and its look.
  const float now = GameSceneManager::GameTime();
  const float deltaTime = lastTime_ < 0.0f ? 0.0f : now - lastTime_;
  // Moved on even while the hero is not fighting. Otherwise the first frame of the next fight
  // would add all the time spent in town or on a cleared map to fightTime_.
  lastTime_ = now;
  if (!fighting) return;
  fightTime_ += deltaTime;
  const float fieldTime = fightTime_;
  Hero* hero = CharacterManager::MyCharacter.Get();
  if (events == nullptr || hero == nullptr || hero->node() == nullptr) return;
  const platform::Vector3 at = hero->node()->position();
  switch (stage_) {
    case 0:
      if (fieldTime < kDragAt) return;
      events->InjectTouch({0, platform::TouchPhase::Began, kDragStart});
      events->InjectTouch({0, platform::TouchPhase::Moved, kDragStart + platform::Vector2(kDragPixels, 0.0f)});
      // Taken in the frame the drag begins, so the next stage can report how far the hero has
      // moved since then.
      walkFromX_ = at.x;
      walkFromY_ = at.y;
      stageAt_ = fieldTime;
      ++stage_;
      return;
    case 1: {
      // The touch is left held for one second of fight time. The joystick has to be read before
      // the Ended touch below, which lets it go.
      if (fieldTime - stageAt_ < 1.0f) return;
      const Joystick* stick = controller->GetJoystick();
      const platform::Vector2 dir = stick != nullptr ? stick->Dir() : platform::Vector2::zero();
      Print(core::Format("drags the joystick {0} px: held {1}, direction ({2:0.00}, {3:0.00}); the hero walks {4:0.00} "
                         "to the right in 1 s",
                         static_cast<int>(kDragPixels), stick != nullptr && stick->IsDown() ? "yes" : "no", dir.x,
                         dir.y, at.x - walkFromX_));
      // Ends the same finger, 0, at the point it was dragged to, so the hero is not left walking.
      events->InjectTouch({0, platform::TouchPhase::Ended, kDragStart + platform::Vector2(kDragPixels, 0.0f)});
      ++stage_;
      return;
    }
    case 2: {
      if (fieldTime < kTapAt) return;
      const platform::Camera* camera = platform::Camera::Main();
      Monster* nearest = nullptr;
      float best = 0.0f;
      for (Character* c : CharacterManager::Instance()->GetAll<Character>(false)) {
        auto* monster = dynamic_cast<Monster*>(c);
        // Not the one the hero is fighting, which may fall before the tap is seen.
        if (monster == nullptr || !monster->IsLive() || monster->node() == nullptr ||
            monster->RuntimeID() == hero->AttackTargetID)
          continue;
        const platform::Vector3 p = monster->node()->position();
        // The squared distance is enough for finding the nearest: offsets of (3, 4) and (6, 0)
        // give 25 and 36, the same order as 5 and 6.
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (nearest == nullptr || d < best) {
          nearest = monster;
          best = d;
        }
      }
      // With no other living monster about, the stage stays where it is and looks again next
      // frame.
      if (camera == nullptr || nearest == nullptr) return;
      // The body the tap meets: the collider of the monster's collision part.
      const CollisionParts* parts = nearest->node()->GetComponentInChildren<CollisionParts>();
      const platform::Collider2D* body = parts != nullptr ? parts->Sensor() : nullptr;
      const platform::Vector3 p = nearest->node()->position();
      // Without a collider the node's own position is tapped instead.
      const platform::Vector2 centre = body != nullptr ? body->WorldCenter() : platform::Vector2(p.x, p.y);
      events->InjectTap(camera->WorldToScreenPoint(centre), 0);
      // Remembered by runtime id and not by pointer, since the monster may be gone by the time the
      // next stage compares it.
      tappedId_ = nearest->RuntimeID();
      ++stage_;
      return;
    }
    case 3:
      // A tap that found nothing alive is tried again, as a player would.
      if (hero->FixAttackTargetID != tappedId_ && ++tapTries_ < 5) {
        // Stage 2 then picks the nearest monster afresh, so the retry may go to another one.
        // tapTries_ rises with each miss, and the fifth miss is reported instead of tried again:
        // five taps at most.
        stage_ = 2;
        return;
      }
      Print(core::Format("taps a monster: the hero's fixed target is {0}",
                         hero->FixAttackTargetID == tappedId_ ? "the tapped monster"
                         : hero->FixAttackTargetID == Unit::NoRuntimeID ? "none" : "another unit"));
      ++stage_;
      return;
    case 4:
      if (fieldTime < kManualAt) return;
      Print("cycles the auto toggle to None: " + CycleTo(static_cast<int>(AIBattleType::None)));
      // Raised after the toggle has been cycled. SkillPlay waits for this before it presses its
      // slot.
      manual_ = true;
      ++stage_;
      return;
    case 5: {
      // Back to auto battle once the skills play has pressed its slot, or a little later without one.
      if (!skillPressed && fieldTime < kManualAt + 3.0f) return;
      manual_ = false;
      // A statement of its own because the clicks must be over before the saved option and the
      // mark are read; as arguments of one call their order would not be fixed.
      const std::string toasts = CycleTo(static_cast<int>(AIBattleType::AutoBattle));
      const HeroData* data = GameSceneManager::GetCurrentHeroData();
      Print(core::Format("cycles the auto toggle back to AutoBattle: {0}; saved option {1}, gameOptions marked: {2}",
                         toasts, data != nullptr ? data->optionInfo.GetAutoBattleType() : -1,
                         IsMarked("gameOptions") ? "yes" : "no"));
      ++stage_;
      return;
    }
    default: return;
  }
}

// False means that no click took place: there is no HUD, the button is hidden or missing, or the
// button did not take the click. The caller then goes to the field directly.
bool BattleControlsPlay::ClickNextMapButton() {
  UserInputController* controller = Controller();
  platform::SceneNode* next = controller != nullptr ? controller->GoToNextButtonObj() : nullptr;
  if (next == nullptr || !next->activeInHierarchy()) return false;
  platform::Button* button = next->GetComponent<platform::Button>();
  return button != nullptr && button->Click();
}

void SkillPlay::Print(const std::string& line) { std::printf("skills: %s\n", line.c_str()); }

void SkillPlay::Step(BattleScene* scene, bool onField, bool manualPlay) {
  if (scene == nullptr) return;
  if (scene != scene_.Get()) {
    scene_ = platform::ObjectRef<BattleScene>(scene);
    // The marks are keyed by runtime id and belong to the monsters of the scene just left.
    marked_.clear();
    // The scene's hit channel tells whose hit it was; the listener goes with the scene.
    platform::SceneNode* node = scene->node()->CreateChild("skill play hits");
    // Inactive while the channel and the response are filled in, so the listener is complete when
    // the node is switched on below. The response captures this object, which therefore has to
    // outlive the scene's node.
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventListener<ProjectileHitData>>();
    listener->gameEvent = platform::ObjectRef<GameEvent<ProjectileHitData>>(BattleScene::HitMonsterChannel());
    listener->response.push_back([this](ProjectileHitData hit) {
      const Hero* hero = CharacterManager::MyCharacter.Get();
      // Counts only strikes by the player's own hero that landed; misses and the hits of other
      // units are left out. Below, skill number 0 stands for a weapon hit.
      if (hero == nullptr || hit.ownerID != hero->RuntimeID() || !hit.result || !hit.result->isHit) return;
      if (hit.skillNo != 0)
        ++skillHits_;
      else
        ++weaponHits_;
    });
    node->SetActive(true);
  }
  const float now = GameSceneManager::GameTime();
  const float deltaTime = lastTime_ < 0.0f ? 0.0f : now - lastTime_;
  // Moved on before the field test, so time spent off the field does not enter the cool-down
  // waits.
  lastTime_ = now;
  if (!onField) return;
  fieldTime_ += deltaTime;
  WatchHero(deltaTime);
  // Comes before PressShortOfMp, so the toast of a press is never read in the frame of the press
  // itself.
  if (toastPending_) {
    toastPending_ = false;
    Print(core::Format(pressLine_, NewestToast()));
  }
  if (!pressed_ && manualPlay) PressShortOfMp();
  WatchBosses();
}

// Finds skill uses by polling: a last-use time later than the one stored counts as one use and is
// then stored.
void SkillPlay::WatchHero(float deltaTime) {
  Hero* hero = CharacterManager::MyCharacter.Get();
  HeroSkill* action = HeroSkillOf(hero);
  if (action == nullptr || !hero->IsLive() || !CooltimeManager::HasInstance()) return;
  const CooltimeManager* cooltimes = CooltimeManager::Instance();
  for (int i = 0; i < HeroSkill::SLOT_COUNT; ++i) {
    const ActiveSkillData* skill = action->Slot(i).SkillData();
    if (skill == nullptr) continue;
    // The lookup creates the entry, so a skill that sits in a slot but is never used still appears
    // in the summary with uses=0.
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
    // Set as soon as a slot with an MP check is found, before the HUD button is looked for. A
    // missing button is thus reported once and not on every manual frame.
    pressed_ = true;
    const int64_t mp = static_cast<int64_t>(hero->Data->RuntimeStat.Get(StatType::MP));
    // One MP short of the cost. With a cost of 30 and 100 MP, left is 29 and 71 MP are spent; a
    // hero already at 29 or less spends nothing.
    const int64_t left = slot.UseMp() - 1;
    // The road seldom runs the MP dry by itself: the demo spends it down first.
    if (mp > left) hero->ConsumeMP(mp - left);
    auto* controller = UI::UIManager::Instance()->GetActiveWidget<UserInputController>();
    const auto& buttons = controller != nullptr ? controller->SkillSlotButtons() : std::vector<UIQuickSlotSkillButton*>{};
    // Matched by the button's own slot index, so the order of the HUD's list does not matter.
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
    // Filled in now, while the MP and the slot are at hand. The last "{0}" is joined on after this
    // Format has run, so it survives as the place where Step puts the toast.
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
    // Characters without monster data, the hero among them, give null here and are passed over.
    auto* data = dynamic_cast<MonsterData*>(character->Data);
    if (data == nullptr || !character->IsLive()) continue;
    if (data->IsSummoned()) {
      // insert reports true only for an id not yet in the set, so a summoned monster is announced
      // once though it is met on every frame of its life.
      if (summoned_.insert(character->RuntimeID()).second) {
        ++summons_;
        // The cast is unchecked and rests on the rule that data which says it is summoned is a
        // SummonMonsterData.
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
      // One key for each pair of unit and slot; since i stays below MAX_SKILL_COUNT, no two pairs
      // meet. If that count were 4, slot 2 of unit 7 would give 30 and slot 0 of unit 8 would give
      // 32.
      const int32_t key = character->RuntimeID() * MonsterSkill::MAX_SKILL_COUNT + i;
      // A telegraph is counted when the list goes from empty to filled. Target counts of 0, 3, 3,
      // 0, 2 over five frames make two telegraphs, not three.
      if (places > 0 && marked_[key] == 0) {
        ++telegraphs_;
        Print(core::Format("the boss {0} telegraphs skill {1} on {2} places", data->no, slot->SkillData->no, places));
      }
      // Stored on every frame, 0 included; without the zeros a second telegraph from the same slot
      // would go unseen.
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

}  // namespace demo
