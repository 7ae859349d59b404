/*
 * Counts the gold picked up during a Gold Cave run and shows it beside the shared kill counters.
 * Pick-ups arrive as drop ids on a channel, are looked up in the drop manager and added to a
 * running sum. A refresh redraws that sum without clearing it; creation and a scene change set it
 * to zero.
 */
#include "ui/hud/ui_monster_remain_count_in_gold_cave.h"

#include "battle/characters/character.h"
#include "battle/characters/drop_object.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "model/player/mode_clear_data.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

using ZELRA::GoldCave::GoldCaveDungeon;

void UIMonsterRemainCountInGoldCave::OnCreate(GameScene* scene) {
  // Read before the base call, which adds its own listeners to the same channels. Tested
  // afterwards, it would look bound already and the gold listener would not be added.
  const bool bound = !channels.empty();
  UIMonsterRemainCountInMode::OnCreate(scene);
  FindCounterParts();
  totalGoldCountLabel = UI::FindPart<platform::Label>(node(), "TotalGoldCount");
  if (!bound) {
    const platform::ObjectRef<UIMonsterRemainCountInGoldCave> self(this);
    channels.Listen<int>(node(), goldGetEventKey, "gold_get_listener", [self](int dropId) {
      if (UIMonsterRemainCountInGoldCave* hud = self.Get()) hud->OnGoldGet(dropId);
    });
  }
  displayGold = 0;
}

void UIMonsterRemainCountInGoldCave::OnChangeScene(GameScene* scene) {
  UIMonsterRemainCountInMode::OnChangeScene(scene);
  displayGold = 0;
}

bool UIMonsterRemainCountInGoldCave::IsModeWorld(const World* candidate) const {
  return dynamic_cast<const GoldCaveDungeon*>(candidate) != nullptr;
}

GoldCaveDungeon* UIMonsterRemainCountInGoldCave::GoldCaveWorld() const {
  return static_cast<GoldCaveDungeon*>(CurrentModeWorld());
}

void UIMonsterRemainCountInGoldCave::Refresh() {
  UIMonsterRemainCountInMode::Refresh();
  // Forces the next kill text to be written, even when the count, such as 0, equals the one shown
  // before.
  displayKillCount = -1;
  RefreshCounters();
  RefreshTotalGoldCountText();
}

void UIMonsterRemainCountInGoldCave::RereshTotalKillCountText() {
  const int32_t kills = KillCount();
  if (totalKillCountLabel == nullptr || kills == displayKillCount || !StringManager::HasInstance()) return;
  // Stored only once the text can be written, so a call that returns early leaves the count to be
  // written later.
  displayKillCount = kills;
  totalKillCountLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(kills));
}

void UIMonsterRemainCountInGoldCave::RefreshTotalGoldCountText() {
  if (totalGoldCountLabel != nullptr && StringManager::HasInstance())
    totalGoldCountLabel->SetText(StringManager::Instance()->GetDigitStringWithUnit(displayGold, 2));
}

void UIMonsterRemainCountInGoldCave::OnDeathMonster(Character* character) {
  // Repeats the base's test, because the base's early return does not end this method.
  if (character == nullptr || character->Type() != CharacterType::Monster) return;
  UIMonsterRemainCountInMode::OnDeathMonster(character);
  RefreshTotalGoldCountText();
}

void UIMonsterRemainCountInGoldCave::OnGoldGet(int dropId) {
  DropObjectManager* drops = DropObjectManager::HasInstance() ? DropObjectManager::Instance() : nullptr;
  const DropObject* drop = drops != nullptr ? drops->Get(dropId) : nullptr;
  // The id must still be found in the manager at this point, since the amount is read from the
  // drop itself. Drops of another type end here too and add nothing.
  if (drop == nullptr || drop->Type() != DropObject::DropObjectType::Gold) {
    LogUtil::Log(core::Format("not find drop object. id : {0}", dropId));
    return;
  }
  displayGold += drop->Amount;
  RefreshTotalGoldCountText();
}
