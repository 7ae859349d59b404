/*
 * Draws the dragon run's phase, score and phase bar on top of the shared run HUD. Refresh takes
 * the current world and puts two callbacks on it, which rewrite the phase and score texts when the
 * world calls them. The bar moves separately, from the shared countdown while the world is
 * playing. Phase start and end ticks are the state between them: they are read at refresh and at
 * each phase-up.
 */
#include "ui/hud/ui_monster_remain_count_in_dragon.h"

#include <algorithm>

#include "battle/world/modes/dragon/dragon_dungeon.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_parts.h"

using ZELRA::Dragon::DragonDungeon;

void UIMonsterRemainCountInDragon::OnCreate(GameScene* scene) {
  UIMonsterRemainCountInMode::OnCreate(scene);
  phaseLabel = UI::FindPart<platform::Label>(node(), "Phase");
  scoreLabel = UI::FindPart<platform::Label>(node(), "Score/Text");
  scoreSorter = UI::FindPart<UILayoutSorter>(node(), "Score");
  progressImg = UI::FindPart<platform::Image>(node(), "Progress/Fill");
}

bool UIMonsterRemainCountInDragon::IsModeWorld(const World* candidate) const {
  return dynamic_cast<const DragonDungeon*>(candidate) != nullptr;
}

// The static cast relies on IsModeWorld: the base Refresh stores a world only after that test
// passes, and null otherwise.
DragonDungeon* UIMonsterRemainCountInDragon::DragonWorld() const {
  return static_cast<DragonDungeon*>(CurrentModeWorld());
}

void UIMonsterRemainCountInDragon::Refresh() {
  // Must run before the base Refresh replaces the stored world, or the old world would keep its
  // callbacks to this HUD.
  Unhook();
  UIMonsterRemainCountInMode::Refresh();
  DragonDungeon* dragon = DragonWorld();
  if (dragon == nullptr) {
    LogUtil::LogError("아직 DragonDungeon 로딩전이거나 다른 타입의 world가 잘못 로딩 되었습니다.");
    if (IsActive()) Close();
    return;
  }
  // The callbacks live on the world, so they hold a reference that is checked at each call, not a
  // bare this.
  const platform::ObjectRef<UIMonsterRemainCountInDragon> self(this);
  dragon->onPhaseUp = [self] {
    if (UIMonsterRemainCountInDragon* hud = self.Get()) hud->OnPhaseUp();
  };
  dragon->onUpdateScore = [self] {
    if (UIMonsterRemainCountInDragon* hud = self.Get()) hud->OnUpdateScore();
  };
  SetProgress(0.0f, false);
  // The ticks come before RefreshCountDown, which in a playing world reaches OnPlayingCountDown
  // and divides by their span.
  TakePhaseTicks();
  RefreshPhaseText();
  RefreshCountDown();
  RefreshScoreText();
}

void UIMonsterRemainCountInDragon::Unhook() {
  if (DragonDungeon* dragon = DragonWorld()) {
    dragon->onPhaseUp = nullptr;
    dragon->onUpdateScore = nullptr;
  }
}

void UIMonsterRemainCountInDragon::OnClose() {
  // The base OnClose resets the world, after which the callbacks could no longer be reached.
  Unhook();
  UIMonsterRemainCountInMode::OnClose();
}

void UIMonsterRemainCountInDragon::TakePhaseTicks() {
  if (const DragonDungeon* dragon = DragonWorld())
    dragon->GetPhaseTimeTicks(dragon->CurrentPhase(), phaseStartTimeTick, phaseEndTimeTick);
}

void UIMonsterRemainCountInDragon::RefreshPhaseText() {
  const DragonDungeon* dragon = DragonWorld();
  if (dragon == nullptr) return;
  const int32_t phase = dragon->CurrentPhase();
  if (phaseLabel != nullptr && StringManager::HasInstance())
    phaseLabel->SetText(StringManager::Instance()->GetText("dragon_ingame_stage", false, {std::to_string(phase)}));
  if (progressImg == nullptr) return;
  // The casts avoid integer division, which would give 0 until the last phase. Halfway, t is 0.5,
  // and the default colours blend to green 0.5 with blue 0.
  const float t = std::clamp(static_cast<float>(phase) / static_cast<float>(DragonDungeon::MAX_PHASE), 0.0f, 1.0f);
  const platform::Color& a = progressStartColor;
  const platform::Color& b = progressEndColor;
  progressImg->SetColor(
      platform::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
}

void UIMonsterRemainCountInDragon::RefreshScoreText() {
  const DragonDungeon* dragon = DragonWorld();
  if (scoreLabel == nullptr || dragon == nullptr || !StringManager::HasInstance()) return;
  scoreLabel->SetText(StringManager::Instance()->GetDigitStringWithUnit(dragon->Score(), 2));
  // Runs after SetText, so the group is sorted with the new score in place.
  if (scoreSorter != nullptr) scoreSorter->Refresh();
}

bool UIMonsterRemainCountInDragon::IsRemainTimeRed(int64_t remainSeconds) const {
  (void)remainSeconds;
  const DragonDungeon* dragon = DragonWorld();
  return dragon != nullptr && dragon->CurrentPhase() >= DragonDungeon::MAX_PHASE;
}

void UIMonsterRemainCountInDragon::OnPlayingCountDown() {
  if (progressBar == nullptr) return;
  const int64_t elapsed = GameContext::RealTime() - phaseStartTimeTick;
  if (elapsed <= 0) {
    progressBar->SetValueWithoutNotify(0.0f);
    return;
  }
  // At least 1, so equal ticks cannot divide by zero. With start 1000, end 5000 and now 2000 the
  // bar gets 1000 / 4000 = 0.25.
  const double span = static_cast<double>(std::max<int64_t>(phaseEndTimeTick - phaseStartTimeTick, 1));
  progressBar->SetValueWithoutNotify(static_cast<float>(static_cast<double>(elapsed) / span));
}

void UIMonsterRemainCountInDragon::OnPhaseUp() {
  TakePhaseTicks();
  RefreshPhaseText();
}

void UIMonsterRemainCountInDragon::OnUpdateScore() { RefreshScoreText(); }
