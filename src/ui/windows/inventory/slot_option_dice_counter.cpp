#include "ui/windows/inventory/slot_option_dice_counter.h"

#include <string>
#include <utility>

#include "app/scenes/game_scene_manager.h"
#include "core/game_event.h"
#include "core/string_manager.h"
#include "core/wealth.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

void SlotOptionDiceCounter::Bind(platform::Component* owner, std::function<void(const WealthChangeData&)> onWealthChange) {
  owner_ = owner;
  platform::SceneNode* root = owner->node();
  txtDiceCount = UI::FindPart<platform::Label>(root, "txtDiceCount");
  sizeFitterTooltip = UI::FindPart<platform::ContentSizeFitter>(root, "Tooltip");
  imgFrameTooltip = UI::FindPart<platform::Image>(root, "Tooltip");
  txtTooltip = UI::FindPart<platform::Label>(root, "Tooltip/Text");
  if (auto* button = UI::FindPart<platform::Button>(root, "btnDiceCount")) {
    const platform::ObjectRef<platform::Component> self(owner);
    button->onClick().AddListener([self, this] {
      if (self.Get() != nullptr) ShowDiceCountToolTip();
    });
  }
  GameEventWealthChange* channel = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->onChangeWealth : nullptr;
  if (channel != nullptr && onWealthChange) {
    platform::SceneNode* listenerNode = root->CreateChild("UpdateUiWealthExpansion");
    const bool active = listenerNode->activeSelf();
    listenerNode->SetActive(false);
    auto* listener = listenerNode->AddComponent<GameEventListener<WealthChangeData>>();
    listener->gameEvent = platform::ObjectRef<GameEvent<WealthChangeData>>(channel);
    listener->response.push_back([respond = std::move(onWealthChange)](WealthChangeData change) { respond(change); });
    listenerNode->SetActive(active);
  }
  HideTooltip();
}

void SlotOptionDiceCounter::ShowCount(int64_t count) {
  if (txtDiceCount != nullptr) txtDiceCount->SetText(StringManager::Instance()->GetDigitStringWithUnit(count, 2));
}

void SlotOptionDiceCounter::UpdateUiWealthExpansion(const WealthChangeData& change) {
  if (change.wealthType != GoodsType::Dice) return;
  ShowCount(change.remainCount);
}

void SlotOptionDiceCounter::ShowDiceCountToolTip() {
  if (owner_ == nullptr) return;
  HideTooltip();
  SetTextTooltip();
  frameRoutine_ = owner_->StartRoutine(ResetFrameLater(this));
  owner_->StopRoutine(hideRoutine_);
  hideRoutine_ = owner_->StartRoutine(HideLater(this, ConstantDataTable::TooltipTime()));
}

void SlotOptionDiceCounter::HideTooltip() {
  if (owner_ != nullptr) {
    owner_->StopRoutine(hideRoutine_);
    owner_->StopRoutine(frameRoutine_);
  }
  hideRoutine_ = {};
  frameRoutine_ = {};
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(false);
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(false);
  if (txtTooltip != nullptr) {
    txtTooltip->SetText("");
    txtTooltip->node()->SetActive(false);
  }
}

void SlotOptionDiceCounter::SetTextTooltip() {
  if (txtTooltip == nullptr) return;
  StringManager* texts = StringManager::Instance();
  HeroData* hero = GameSceneManager::GetCurrentHeroData();
  const int64_t dice = hero != nullptr ? hero->wealth.Get(GoodsType::Dice) : 0;
  std::string text = "[" + texts->GetText(Wealth::GetWealthTypeString(GoodsType::Dice)) + "]\n";
  text += core::Format("{0:#,0}", dice);
  txtTooltip->SetText(text);
  txtTooltip->node()->SetActive(true);
}

void SlotOptionDiceCounter::ResetTooltipFrame() {
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(true);
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(true);
}

platform::Routine SlotOptionDiceCounter::ResetFrameLater(SlotOptionDiceCounter* counter) {
  co_await platform::WaitForSeconds{TOOLTIP_FRAME_DELAY};
  counter->frameRoutine_ = {};
  counter->ResetTooltipFrame();
}

platform::Routine SlotOptionDiceCounter::HideLater(SlotOptionDiceCounter* counter, float seconds) {
  co_await platform::WaitForSeconds{seconds};
  counter->hideRoutine_ = {};
  counter->HideTooltip();
}
