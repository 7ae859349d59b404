/*
 * Runs the wait before a paid rebirth and sends the rebirth requests. Refresh loads the wait,
 * OnUpdate counts it down, and RefreshRebirthColltime shows what is left and may start the paid
 * rebirth once it is over. Both requests go out as channel events. The lock is held from a paid
 * request until Refresh or a failed save clears it.
 */
#include "ui/hud/ui_death_confirm_window.h"

#include <cmath>

#include "core/game_context.h"
#include "model/player/zelra_statics.h"
#include "sound/sound_manager.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "data/constant_data.h"
#include "model/items/goods_type.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"

namespace {

HeroData* PlayerHeroData() { return GameContext::GetCurrentHeroData(); }

platform::Label* OptionalLabel(platform::SceneNode* root, const char* path) {
  platform::SceneNode* part = root != nullptr ? root->Find(path) : nullptr;
  return part != nullptr ? part->GetComponent<platform::Label>() : nullptr;
}

}  // namespace

void UIDeathConfirmWindow::OnCreate(GameScene* scene) {
  UIWindow::OnCreate(scene);
  if (costLabel == nullptr) costLabel = UI::FindPart<platform::Label>(node(), "Cost");
  if (cooltimeLockObj == nullptr) cooltimeLockObj = node()->Find("CooltimeLock");
  if (cooltimeLabel == nullptr) cooltimeLabel = UI::FindPart<platform::Label>(node(), "CooltimeLock/Cooltime");
  if (txtRemainAutoRebirthCount == nullptr) txtRemainAutoRebirthCount = OptionalLabel(node(), "RemainAutoRebirth");
  if (txtRemainAutoRebirthCount != nullptr) txtRemainAutoRebirthCount->node()->SetActive(false);
  if (channels.empty()) {
    onClickPaidRebirth = channels.Channel(onClickPaidRebirthKey);
    onClickTownRebirth = channels.Channel(onClickTownRebirthKey);
  }
}

void UIDeathConfirmWindow::Refresh() {
  UIWindow::Refresh();
  if (costLabel != nullptr) costLabel->SetText("- " + std::to_string(ConstantDataTable::RebirthGemPrice()));
  // Lock and wait are set before RefreshRebirthColltime, because with a wait of 0 that call can
  // already start the automatic rebirth.
  paiedRebirthLock = false;
  cooltime = static_cast<float>(ConstantDataTable::ResurrectionWaitTime());
  RefreshRebirthColltime();
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Death);
  if (txtRemainAutoRebirthCount == nullptr) return;
  txtRemainAutoRebirthCount->node()->SetActive(false);
  const int32_t remain = ZELRA::ZELRAStatics::GetRemainResurrectionCount(PlayerHeroData());
  // A negative count leaves the label hidden, while 0 is still shown.
  if (remain >= 0) {
    txtRemainAutoRebirthCount->SetText(StringManager::Instance()->GetText("rebirth_number", false, {std::to_string(remain)}));
    txtRemainAutoRebirthCount->node()->SetActive(true);
  }
}

bool UIDeathConfirmWindow::OnUpdate(float deltaTime) {
  if (UIWindow::OnUpdate(deltaTime)) return true;
  // Once the wait reaches 0 this branch stops, so the countdown tries the automatic rebirth on the
  // frame that ends the wait and not on later ones.
  if (cooltime > 0.0f) {
    cooltime -= deltaTime;
    RefreshRebirthColltime();
  }
  return false;
}

void UIDeathConfirmWindow::RefreshRebirthColltime() {
  if (cooltimeLockObj != nullptr) cooltimeLockObj->SetActive(cooltime > 0.0f);
  // Rounded down: 3.7 seconds left reads 3, and 0.4 reads 0 with the cover still up.
  if (cooltimeLabel != nullptr) cooltimeLabel->SetText(std::to_string(static_cast<int64_t>(std::floor(cooltime))));
  // AddResurrectionCount stands last, so it is called only when the wait is over and no request is
  // pending.
  if (cooltime <= 0.0f && !paiedRebirthLock && ZELRA::ZELRAStatics::AddResurrectionCount(PlayerHeroData()))
    OnClickPaidRebirth();
}

void UIDeathConfirmWindow::OnClickPaidRebirth() {
  if (paiedRebirthLock || cooltime > 0.0f) return;
  const HeroData* hero = PlayerHeroData();
  if (hero == nullptr || !hero->wealth.Enough(GoodsType::Gem, ConstantDataTable::RebirthGemPrice())) {
    UIAlert::Pop(GoodsType::Gem, "not_enough_gem", true);
    return;
  }
  // Taken before the event is raised: if a handler reports a failed save during Raise, the lock it
  // clears must not be set again afterwards.
  paiedRebirthLock = true;
  if (onClickPaidRebirth != nullptr) onClickPaidRebirth->Raise();
}

void UIDeathConfirmWindow::OnPaidRebirthSaveFailed() {
  paiedRebirthLock = false;
  UIAlert::Pop(TextKey::ERROR_REQUEST_FAIL_FORMAT, true, "", {"save"});
}

void UIDeathConfirmWindow::OnClickTownRebirth() {
  if (onClickTownRebirth != nullptr) onClickTownRebirth->Raise();
}
