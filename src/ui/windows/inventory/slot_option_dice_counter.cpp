/*
 * Shows the number of dice held and the texts of its tooltip. Bind must come first: it finds the
 * labels and attaches a listener to the wealth channel. A change then reaches the owner's handler,
 * which can pass it to UpdateUiWealthExpansion to redraw the count.
 */
#include "ui/windows/inventory/slot_option_dice_counter.h"

#include <string>
#include <utility>

#include "core/game_context.h"
#include "core/game_event.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

// The owner must not be null, as its node is read at once. The handler is moved into the listener,
// and without a channel or a handler no listener node is created.
void SlotOptionDiceCounter::Bind(platform::Component* owner, std::function<void(const WealthChangeData&)> onWealthChange) {
  owner_ = owner;
  platform::SceneNode* root = owner->node();
  txtDiceCount = UI::FindPart<platform::Label>(root, "txtDiceCount");
  sizeFitterTooltip = UI::FindPart<platform::ContentSizeFitter>(root, "Tooltip");
  imgFrameTooltip = UI::FindPart<platform::Image>(root, "Tooltip");
  txtTooltip = UI::FindPart<platform::Label>(root, "Tooltip/Text");
  GameEventWealthChange* channel = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->onChangeWealth : nullptr;
  if (channel != nullptr && onWealthChange) {
    platform::SceneNode* listenerNode = root->CreateChild("UpdateUiWealthExpansion");
    const bool active = listenerNode->activeSelf();
    // The node is inactive while the listener is set up, so the channel and the response are both
    // in place before it becomes active; its former state is restored afterwards.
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
  // The channel reports other goods too, and their counts must not overwrite the dice label.
  if (change.wealthType != GoodsType::Dice) return;
  ShowCount(change.remainCount);
}

namespace {
int64_t DiceHeld() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? hero->wealth.Get(GoodsType::Dice) : 0;
}
}  // namespace

void SlotOptionDiceCounter::ShowDiceCountToolTip() { ShowTooltip(GoodsType::Dice, DiceHeld()); }

void SlotOptionDiceCounter::SetTextTooltip() { SetTooltipText(GoodsType::Dice, DiceHeld()); }
