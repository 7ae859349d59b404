/*
 * Turns a tap into one log line with the feed id from the constant table.
 */
#include "ui/hud/ui_lounge_button.h"

#include <string>

#include "core/log_util.h"
#include "data/constant_data.h"

void UILoungeButton::OnBtnGoLounge() {
  const int32_t feedId = ConstantDataTable::LoungeGuideFeedId();
  LogUtil::Log("lounge feed " + std::to_string(feedId) + ": no community feed to open");
}
