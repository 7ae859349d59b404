/*
 * Carries a mode's run forward by stepping the battle scene in frames of 0.1 s, so the loops below
 * count frames rather than wall time. SetUp fixes the clock and the field map that the exit checks
 * compare with. A test loads a map, takes its world from CurrentMode, waits for Playing, kills or
 * hits monsters found through the CharacterManager, and then checks the way out. Listeners added
 * by HearChannels write to the fixture's stageOvers and clears, so they have to be in place before
 * the raises a test wants to see.
 */
#include "battle/world/mode_run_fixture.h"

#include "battle/combat/projectile_hit_data.h"
#include "battle/world/map_info.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/monster_data.h"
#include "core/game_event.h"
#include "ui/framework/ui_common_popup.h"

namespace mode_run_test {

void ModeRunFixture::SetUp() {
  BattleSceneTest::SetUp();
  net->UpdateServerTime(kNoon);
  Player().lastMap = kField;
}

ModeWorld* ModeRunFixture::CurrentMode() const {
  BattleScene* scene = Scene();
  return scene != nullptr ? dynamic_cast<ModeWorld*>(scene->CurrentSceneWorld()) : nullptr;
}

// Adding 0.5 rounds to the nearest frame, since a product such as 2.3f * 10 can fall just below 23
// and the cast would drop a frame.
void ModeRunFixture::Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

// Waits at most 200 frames, which is 20 simulated seconds. The wait also ends when the countdown
// gives way to a status other than Playing, hence the second check.
bool ModeRunFixture::UntilPlaying(ModeWorld* world) {
  for (int i = 0; i < 200 && world->CurrentStatus() == Status::Countdown; ++i) Frames(1, 0.1f);
  return world->CurrentStatus() == Status::Playing;
}

bool ModeRunFixture::UntilFinished(ModeWorld* world, float limit) {
  for (int i = 0; i < static_cast<int>(limit * 10) && !world->IsFinish(); ++i) Frames(1, 0.1f);
  return world->IsFinish();
}

std::vector<Character*> ModeRunFixture::Monsters(MonsterPick pick) {
  std::vector<Character*> found;
  for (Character* c : CharacterManager::Instance()->GetAll<Character>(true)) {
    if (c->Type() != CharacterType::Monster || c->IsFinish) continue;
    if (pick.liveOnly && !c->RuntimeStat()->IsLive()) continue;
    if (pick.bosses) {
      // With bosses set, to true or false alike, a character whose data is not MonsterData is left
      // out; with it unset such a character is kept.
      const auto* data = dynamic_cast<MonsterData*>(c->Data);
      if (data == nullptr || data->IsBoss() != *pick.bosses) continue;
    }
    found.push_back(c);
  }
  return found;
}

Character* ModeRunFixture::Boss(bool liveOnly) {
  const std::vector<Character*> bosses = Monsters({true, liveOnly});
  return bosses.empty() ? nullptr : bosses.front();
}

void ModeRunFixture::Kill(Character* monster) {
  monster->FinalAttackerID = MyHero()->RuntimeID();
  monster->OnStartDeathAction();
  monster->OnFinishDeathAction(true);
}

int ModeRunFixture::KillMonsters(int count, MonsterPick pick) {
  int killed = 0;
  // The 2000 passes are shared by kills and waiting frames, so a wave that does not come ends the
  // loop with a result below count. The list is taken anew on every pass, because a kill or a
  // frame may change who stands.
  for (int i = 0; i < 2000 && killed < count; ++i) {
    const std::vector<Character*> standing = Monsters(pick);
    if (standing.empty()) {
      Frames(1, 0.1f);
      continue;
    }
    Kill(standing.front());
    ++killed;
  }
  return killed;
}

void ModeRunFixture::Hit(World& world, int32_t targetId, int64_t damage, int32_t skillNo) {
  ProjectileHitData hit;
  hit.ownerID = MyHero()->RuntimeID();
  hit.targetID = targetId;
  hit.skillNo = skillNo;
  // The result has to exist before its fields are filled in through the arrow.
  hit.result = ProjectileHitData::HitResult{};
  hit.result->isHit = true;
  hit.result->damage = damage;
  world.OnHitMonster(hit);
}

void ModeRunFixture::HearChannels(ModeWorld& world) {
  auto* over = world.node()->AddComponent<GameEventListener<>>();
  over->response.push_back([this] { ++stageOvers; });
  world.stageOverEvent->RegistListener(over);
  auto* clear = world.node()->AddComponent<GameEventListener<int>>();
  clear->response.push_back([this](int first) { clears.push_back(first); });
  world.stageClearEvent->RegistListener(clear);
}

std::vector<json> ModeRunFixture::GameLogs(const std::string& content, size_t atLeast) {
  std::vector<json> bodies;
  // Asks for one more log per pass and filters the whole list again, hence the clear. It stops
  // once enough match, or when fewer logs came back than were asked for.
  for (size_t expected = 1; expected < 1000; ++expected) {
    bodies.clear();
    for (const auto& stored : Logs(expected))
      if (stored.body.value("content", "") == content) bodies.push_back(stored.body);
    if (bodies.size() >= atLeast || Logs(expected).size() < expected) break;
  }
  return bodies;
}

std::string ModeRunFixture::LogField(const json& body, const std::string& code, const char* member) {
  for (const auto& record : body["record"])
    if (record.value("code", "") == code) return record.value(member, "");
  return "";
}

UICommonPopup* ModeRunFixture::SaveFailurePopup() {
  auto* popup = UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>();
  if (popup == nullptr) return nullptr;
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_EQ(popup->MessageLabel()->text(), "cow_fail_txt");
  EXPECT_FALSE(popup->CancelButton()->node()->activeSelf());
  return popup;
}

void ModeRunFixture::ConfirmSaveFailure(UICommonPopup* popup, BattleScene* scene) {
  // Lifted before the click, so that a save made on the way out is not refused by it.
  saveError.reset();
  popup->OnClickOk();
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
}

void ModeRunFixture::ExpectLeftAfterExitDelay(BattleScene* scene, MapType mode) {
  // Looks half a second before and half a second after the delay. The margin covers frames the
  // caller has already run since the toast, such as two of 0.1 s.
  Seconds(ModeRunEnd::EXIT_DELAY_SECONDS - 0.5f);
  EXPECT_EQ(BattleScene::loadMapType, mode);
  Seconds(1.0f);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
}

}  // namespace mode_run_test
