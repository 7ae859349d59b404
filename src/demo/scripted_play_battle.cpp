// The field road as the battle scene plays it: each load of the battle scene, the kills and what
// they credit, level-ups, the boss, the first clear, warps, the deaths and the rebirths. The demo
// presses the buttons of the HUD and of the death window that stand in for them; the field HUD's
// own look is StepFieldHudPlay.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/map_info.h"
#include "core/composite_format.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "platform/enum_names.h"
#include "platform/time.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/common_top_widget.h"

namespace app {

namespace {

// The hero panel's name and level, which a rebirth refreshes.
struct RebirthLabels {
  platform::Label* name = nullptr;
  platform::Label* level = nullptr;
};

RebirthLabels HudRebirthLabels() {
  CommonTopWidget* bar = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<CommonTopWidget>() : nullptr;
  if (bar == nullptr || bar->battleTopWidget == nullptr) return {};
  return {bar->battleTopWidget->nameLabel, bar->battleTopWidget->levelLabel};
}

std::string MapName(const MapInfo* row) {
  if (row == nullptr) return "none";
  return core::Format("{0}({1})", platform::EnumToString(row->type), row->CurrentLevel());
}

}  // namespace

void BattlePlay::Print(const std::string& line) {
  std::printf("battle: %s\n", line.c_str());
  summary_.push_back(line);
}

void BattlePlay::Step() {
  if (!GameSceneManager::HasInstance()) return;
  StepPetPlay();
  StepBattleHudPlay();
  StepOfflineRewardListPlay();
  // A warp reloads the scene at once: it shows while the next load runs.
  if (BattleScene::isLoadWarp && !warpSeen_ && !lastMap_.empty()) {
    warpSeen_ = true;
    ++warps_;
    Print(core::Format("warp from {0} to map {1}, arriving from the {2} side", lastMap_, BattleScene::loadMapId,
                       BattleScene::warpDirection == WarpDirection::Up ? "Up" : "Down"));
  }
  auto* scene = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
  if (scene == nullptr || !scene->IsLoadingComplete) return;
  HeroData* hero = GameSceneManager::GetCurrentHeroData();
  if (hero == nullptr) return;
  auto* field = dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld());
  const MapInfo* row = field != nullptr ? field->CurrentMapData() : nullptr;
  const float now = platform::Time::time();
  if (roadStart_ < 0.0f) roadStart_ = GameSceneManager::GameTime();

  if (scene != scene_.Get()) {
    scene_ = platform::ObjectRef<BattleScene>(scene);
    ++loads_;
    loadedAt_ = now;
    nextPressed_ = rebirthPressed_ = townRebirthPressed_ = warpSeen_ = false;
    deadAt_ = -1.0f;
    Print(core::Format("loaded {0} with the {1} world; hero on the map: {2}", MapName(row),
                       field != nullptr ? "field" : "no", CharacterManager::MyCharacter.IsAlive() ? "yes" : "no"));
    if (row != nullptr && !CharacterManager::MyCharacter.IsAlive())
      Print("no hero stands on the map: the hero's character template (prefab/hero) did not load, so nothing "
            "fights here");
    lastKills_ = -1;
    lastLevel_ = hero->level;
    lastGold_ = hero->wealth.Get(GoodsType::Gold);
    if (row != nullptr) lastClear_ = hero->progress.IsClear(row->no);
  }
  const bool onField = field != nullptr && row != nullptr && row->type == MapType::Field;
  controls_.Step(onField && !hero->progress.IsClear(row->no), skills_.Pressed());
  skills_.Step(scene, onField, controls_.ManualPlay());
  StepBattleBottomPlay(scene);
  StepBattleTopMenuPlay(scene);
  if (field == nullptr || row == nullptr) return;
  lastMap_ = MapName(row);
  StepFieldHudPlay(scene, row);
  StepGuidePlay(scene, row);
  StepOverlayPlay(scene, row);

  // The next-map button of the HUD, once the warp guard has passed.
  const bool cleared = hero->progress.IsClear(row->no);
  if (!nextPressed_ && now - loadedAt_ > 1.5f && row->next_map > 0 &&
      (row->type == MapType::Town || cleared)) {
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
      const int made = clear->KillCount() > lastKills_ ? clear->KillCount() - std::max(lastKills_, 0) : 0;
      kills_ += made;
      const auto stretch = static_cast<size_t>((GameSceneManager::GameTime() - roadStart_) / KILL_STRETCH_SECONDS);
      if (stretchKills_.size() <= stretch) stretchKills_.resize(stretch + 1, 0);
      stretchKills_[stretch] += made;
      Print(core::Format("kills on {0}: {1}/{2}", MapName(row), clear->KillCount(), row->boss_summon));
    }
    lastKills_ = clear->KillCount();
  }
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
    deadAt_ = -1.0f;
    rebirthPressed_ = false;
    ++rebirths_;
    Print("the hero is reborn where it fell");
    if (!rebirthHudShown_) {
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
  for (const int kills : stretchKills_) stretches += (stretches.empty() ? "" : " ") + std::to_string(kills);
  return core::Format("battle summary: loads={0} warps={1} kills={2} gold_credited={3} first_clears={4} deaths={5} "
                      "rebirths={6} town_rebirths={7}\nbattle kills by ten minutes of game time: {8}\n",
                      loads_, warps_, kills_, credited_, clears_, deaths_, rebirths_, townRebirths_,
                      stretches.empty() ? std::string("none") : stretches) +
         skills_.Summary() + PetPlaySummary();
}

}  // namespace app
