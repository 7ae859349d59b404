/*
 * Draws a goods icon with its formatted amount and offers the same information as a tooltip.
 * Refresh stores the goods, amount, callback and format, then redraws the icon and the text from
 * them. The text last shown is kept in strValue, and both tooltip paths prefer it to the number:
 * OnBtnSelect hands it to the callback, while ShowToolTip fills the row's own bubble and times it
 * with two routines.
 */
#include "ui/framework/ui_wealth_cost.h"

#include "resources/resource_manager.h"
#include "core/string_manager.h"
#include "model/player/wealth.h"
#include "data/constant_data.h"
#include "model/items/item_table.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"

void UIWealthCost::Awake() {
  icon = UI::FindPart<platform::Image>(node(), "Icon");
  countLabel = UI::FindPart<platform::Label>(node(), "Count");
  layoutGroup = node()->GetComponentInChildren<platform::LayoutGroup>(true);
  sizeFitterTooltip = UI::FindPart<platform::ContentSizeFitter>(node(), "Tooltip");
  imgFrameTooltip = UI::FindPart<platform::Image>(node(), "Tooltip");
  txtTooltip = UI::FindPart<platform::Label>(node(), "Tooltip/Text");
  RefreshIcon();
}

void UIWealthCost::Refresh(GoodsType newWealth, int64_t value, SelectCallback callback, ValueFormatType format) {
  // The fields are set before the redraw because RefreshIcon and RefreshValue read the goods from
  // the member, not from a parameter.
  wealth = newWealth;
  numValue = value;
  callbackSelectForTootip = std::move(callback);
  valueFormatType = format;
  RefreshIcon();
  RefreshValue(value, format);
}

void UIWealthCost::RefreshIcon() {
  if (icon == nullptr) return;
  // The sprite stays null for None, without a resource manager, or when the goods have no icon
  // name; the icon node is then hidden.
  const platform::Sprite* sprite = nullptr;
  if (wealth != GoodsType::None && ResourceManager::HasInstance()) {
    if (const auto name = ItemTable::GetGoodsIconName(wealth)) sprite = ResourceManager::Instance()->GetUISprite(*name);
  }
  icon->SetSprite(sprite);
  icon->node()->SetActive(sprite != nullptr);
  // An image that preserves its aspect keeps the size given by the template.
  if (sprite != nullptr && !icon->preserveAspect()) icon->SetNativeSize();
}

void UIWealthCost::RefreshValue(int64_t value, ValueFormatType format) {
  // GetStrValue reads the format from the member, so it must be stored before the switch.
  valueFormatType = format;
  std::string text;
  switch (wealth) {
    // The text stays empty here, which makes SetText hide the count label.
    case GoodsType::AD:
    case GoodsType::Free:
      break;
    case GoodsType::Cash:
      text = StringManager::Instance()->GetText("cash") + " " + GetStrValue(value);
      break;
    default:
      text = GetStrValue(value);
      break;
  }
  // SetText replaces the stored callback, so the current one is passed back in to survive the
  // call.
  SetText(text, callbackSelectForTootip);
  if (layoutGroup != nullptr) layoutGroup->MarkForRebuild();
}

std::string UIWealthCost::GetStrValue(int64_t value) const {
  switch (valueFormatType) {
    case ValueFormatType::Unit:
      return StringManager::Instance()->GetDigitStringWithUnit(value, 2);
    case ValueFormatType::Comma:
      return StringManager::Instance()->GetDigtStringWithComma(value);
    case ValueFormatType::Normal:
      break;
  }
  return std::to_string(value);
}

void UIWealthCost::SetText(const std::string& text, SelectCallback callback) {
  callbackSelectForTootip = std::move(callback);
  strValue = text;
  if (countLabel == nullptr) return;
  countLabel->SetText(text);
  countLabel->node()->SetActive(!text.empty());
}

void UIWealthCost::SetTextColor(platform::Color color) {
  if (countLabel != nullptr) countLabel->SetColor(color);
}

void UIWealthCost::SetEmpty() {
  // Both tooltip paths return early on None, so an emptied row shows no tooltip.
  wealth = GoodsType::None;
  if (icon != nullptr) {
    icon->SetSprite(nullptr);
    icon->node()->SetActive(false);
  }
  if (countLabel != nullptr) countLabel->SetText("");
}

void UIWealthCost::OnBtnSelect() {
  if (wealth == GoodsType::None) return;
  // A row without text still answers when its amount is at least 1: a Free row with amount 5
  // reports the formatted 5.
  if (strValue.empty() && numValue < 1) return;
  const std::string name = StringManager::Instance()->GetText(Wealth::GetWealthTypeString(wealth));
  const std::string text = "[" + name + "]\n" + (strValue.empty() ? GetStrValue(numValue) : strValue);
  if (callbackSelectForTootip) callbackSelectForTootip(node()->localPosition(), text);
}

void UIWealthCost::ShowToolTip() {
  if (wealth == GoodsType::None) return;
  if (strValue.empty() && numValue <= 0) return;
  if (sizeFitterTooltip == nullptr || imgFrameTooltip == nullptr || txtTooltip == nullptr) return;
  // Stops the hide routine of an earlier bubble, which would otherwise close this one too soon. It
  // also clears the text, so it must come before SetTextTooltip.
  HideTooltip();
  SetTextTooltip();
  // The text is active at once; the frame and its size fitter follow after TOOLTIP_FRAME_DELAY.
  StartRoutine(ShowFrameLater());
  hideRoutine = StartRoutine(HideLater(ConstantDataTable::TooltipTime()));
}

void UIWealthCost::SetTextTooltip() {
  if (txtTooltip == nullptr) return;
  std::string text;
  if (wealth != GoodsType::None)
    text = "[" + StringManager::Instance()->GetText(Wealth::GetWealthTypeString(wealth)) + "]\n";
  // Without a stored text the amount is written with commas, whatever valueFormatType says.
  text += strValue.empty() ? StringManager::Instance()->GetDigtStringWithComma(numValue) : strValue;
  txtTooltip->SetText(text);
  txtTooltip->node()->SetActive(true);
}

void UIWealthCost::HideTooltip() {
  StopRoutine(hideRoutine);
  hideRoutine = {};
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(false);
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(false);
  if (txtTooltip != nullptr) {
    txtTooltip->SetText("");
    txtTooltip->node()->SetActive(false);
  }
}

void UIWealthCost::ResetTooltipFrame() {
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(true);
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(true);
}

platform::Routine UIWealthCost::ShowFrameLater() {
  co_await platform::WaitForSeconds{TOOLTIP_FRAME_DELAY};
  ResetTooltipFrame();
}

platform::Routine UIWealthCost::HideLater(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  // The handle is cleared first because HideTooltip stops whatever it refers to, which here would
  // be this very routine.
  hideRoutine = {};
  HideTooltip();
}
