// The level-up part of the scripted play, through the windows as a player uses them: a Legend2
// sword opened in the info window, its upgrade button pressed, the level-up button pressed up
// to the step's cap, then upgrades through the confirmation and the anvil with seeded rolls until
// one fails, and levels again after the next success. Each step prints its price, the sword's level
// and step, and the game log the loopback server stored.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "core/wealth.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/page_equip_level_up.h"
#include "ui/windows/inventory/page_equip_upgrade.h"

namespace app {

namespace {

// Its grade allows nine steps, whose falling rates make a failure all but certain on the way.
constexpr int32_t kSword = 30525;
// Upgrades tried at most: the nine steps, a failure and a few more.
constexpr int kUpgradeTries = 12;
// Presses at most in one run of level-ups; a step takes ten.
constexpr int kMaxPresses = 20;

// A tap on the button at the path below the part's node, as the player can make it: false when it
// is missing or hidden.
bool Tap(platform::Component* owner, const char* path) {
  platform::SceneNode* node = owner != nullptr ? owner->node()->Find(path) : nullptr;
  return node != nullptr && node->activeInHierarchy() && ClickAt(owner->node(), path);
}

std::string PriceOf(const UIWealthCost* cost) {
  if (cost == nullptr) return "none";
  return std::to_string(cost->numValue) + " " + platform::EnumToString(cost->wealth);
}

class LevelUpPlay {
 public:
  LevelUpPlay(HeroData& hero, Item::ItemData& sword, const std::function<void()>& step,
              const std::function<nlohmann::ordered_json()>& storedLogs)
      : hero_(hero), sword_(sword), step_(step), storedLogs_(storedLogs) {}

  bool Open() {
    EqupItemInfoWindow::Show(&sword_, nullptr);
    if (!StepUntil(step_, [] { return ActiveWindow<EqupItemInfoWindow>() != nullptr; })) return false;
    info_ = ActiveWindow<EqupItemInfoWindow>();
    if (!Tap(info_, "objBtnFrame/btnUpgrade")) return false;
    if (!StepUntil(step_, [] { return ActiveWindow<EquipItemUpgradeWindow>() != nullptr; })) return false;
    window_ = ActiveWindow<EquipItemUpgradeWindow>();
    page_ = window_->Pages().empty() ? nullptr : dynamic_cast<PageEquipLevelUp*>(window_->Pages().front());
    StepUntil(step_, [this] { return page_ != nullptr && page_->GetCurrentItemData() == &sword_; });
    return page_ != nullptr && page_->pageUpgrade != nullptr && page_->GetCurrentItemData() == &sword_;
  }

  // Presses the level-up button until the upgrade page shows, the grade's cap hides the button or a
  // press buys nothing (its toast is printed).
  void LevelToCap() {
    using Page = PageEquipLevelUp::Page;
    const int64_t goldBefore = hero_.wealth.Get(GoodsType::Gold);
    int presses = 0;
    std::string refused;
    while (page_->ShownPage() == Page::LevelUp && presses < kMaxPresses) {
      const std::string price = PriceOf(page_->uiPrice);
      const int32_t levelBefore = sword_.level;
      if (!Tap(page_, "objView/objPageLevelUp/frameLevelUpButton/btnLevelUp")) break;
      ++presses;
      if (sword_.level == levelBefore) {
        refused = LastToast();
        break;
      }
      std::printf("play: level-up %d for %s: level %d, step %d, %s\n", sword_.no, price.c_str(), sword_.level,
                  sword_.upgrade, TextOf(page_->txtLevelUpCount).c_str());
      // The animation's end refreshes the panel, or shows the upgrade page at the step's cap.
      StepUntil(step_, [this] { return !page_->IsRunning() || page_->ShownPage() == Page::Upgrade; });
    }
    const long long goldAfter = hero_.wealth.Get(GoodsType::Gold);
    if (!refused.empty()) {
      std::printf("play: level-up %d refused at level %d after %d presses: \"%s\", gold %lld -> %lld\n", sword_.no,
                  sword_.level, presses, refused.c_str(), static_cast<long long>(goldBefore), goldAfter);
    } else if (page_->ShownPage() == Page::Upgrade) {
      std::printf("play: level-up %d at the step's cap after %d presses: the upgrade page shows, gold %lld -> %lld\n",
                  sword_.no, presses, static_cast<long long>(goldBefore), goldAfter);
    } else {
      std::printf("play: level-up %d stopped at level %d after %d presses: %s, gold %lld -> %lld\n", sword_.no,
                  sword_.level, presses, TextOf(page_->txtLevelUpCount).c_str(), static_cast<long long>(goldBefore),
                  goldAfter);
    }
  }

  // One upgrade through the confirmation and the anvil; false when it could not run.
  bool Upgrade(bool& success) {
    PageEquipUpgrade* upgrade = page_->pageUpgrade;
    const int32_t stepBefore = sword_.upgrade;
    // The rate label breaks its line after its title; the play prints it on one.
    std::string rate = TextOf(upgrade->txtUpgradePercent);
    std::replace(rate.begin(), rate.end(), '\n', ' ');
    std::printf("play: upgrade %d for %s, %s\n", sword_.no, PriceOf(upgrade->uiPrice).c_str(), rate.c_str());
    const size_t logsBefore = storedLogs_ ? storedLogs_().size() : 0;
    if (Tap(upgrade, "objView/objBtnUpgrade/btnUpgrade")) {
      if (!StepUntil(step_, [] { return ActiveWindow<UIConsumeConfirmPopup>() != nullptr; })) return false;
      if (!Tap(ActiveWindow<UIConsumeConfirmPopup>(), "Popup/BtnOk")) return false;
    } else {
      // A full gauge trades the paid button for the free and sure one.
      if (!Tap(upgrade, "objView/objBtnUpgradeConfirm/btnUpgradeConfirm")) return false;
      std::printf("play: upgrade %d by the full gauge\n", sword_.no);
    }
    StepUntil(step_, [upgrade] { return !upgrade->IsRunning(); });
    success = sword_.upgrade > stepBefore;
    std::printf("play: upgrade %d %s: level %d, step %d, gauge %d/10000 (%s)\n", sword_.no, success ? "succeeded" : "failed",
                sword_.level, sword_.upgrade, sword_.failCount,
                upgrade->frameEnhanceMemory != nullptr && upgrade->frameEnhanceMemory->activeInHierarchy()
                    ? TextOf(upgrade->txtPercentEnhanceMemory).c_str()
                    : "gauge panel hidden at this step");
    PrintLog(logsBefore);
    return true;
  }

  void Close() {
    window_->OnClickClose();
    StepUntil(step_, WindowGone<EquipItemUpgradeWindow>);
    if (info_ != nullptr && info_->IsActive()) info_->OnClickClose();
    StepUntil(step_, WindowGone<EqupItemInfoWindow>);
  }

 private:
  void PrintLog(size_t logsBefore) {
    if (!storedLogs_) return;
    StepUntil(step_, [&] { return HasStoredGameLog(storedLogs_(), logsBefore, growth_texts::kEquipUpgradeLog); });
    PrintStoredGameLogs(storedLogs_(), logsBefore, growth_texts::kEquipUpgradeLog, true);
  }

  HeroData& hero_;
  Item::ItemData& sword_;
  const std::function<void()>& step_;
  const std::function<nlohmann::ordered_json()>& storedLogs_;
  EqupItemInfoWindow* info_ = nullptr;
  EquipItemUpgradeWindow* window_ = nullptr;
  PageEquipLevelUp* page_ = nullptr;
};

}  // namespace

void RunLevelUpWindowPlay(UserData& user, const std::function<void()>& step,
                          const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  const ScenesRunning running;
  Item::ItemData* sword = hero->inventory.Get(kSword);
  if (sword == nullptr) sword = hero->inventory.AddItem(kSword, 1);
  if (sword == nullptr) return;
  // The purse for a few steps: gold for the levels, upgrade gems for the steps.
  hero->wealth.Add(GoodsType::Gold, 800000);
  hero->wealth.Add(GoodsType::UpgradeGem, 2500);

  LevelUpPlay play(*hero, *sword, step, storedLogs);
  if (!play.Open()) {
    std::printf("play: level-up window did not open for %d\n", kSword);
    return;
  }
  std::printf("play: level-up window opened from the info window for %d: level %d, step %d\n", kSword, sword->level,
              sword->upgrade);
  play.LevelToCap();
  bool failed = false;
  for (int i = 0; i < kUpgradeTries && !sword->isMaxUpgrade(); ++i) {
    bool success = false;
    if (!play.Upgrade(success)) {
      std::printf("play: upgrade %d could not run\n", kSword);
      break;
    }
    if (!success) {
      failed = true;
      continue;
    }
    play.LevelToCap();
    // Once a failure has shown on the gauge, the success after it and its levels end the play.
    if (failed) break;
  }
  play.Close();
  std::printf("play: level-up window closed: %d at level %d, step %d, gauge %d\n", kSword, sword->level, sword->upgrade,
              sword->failCount);
}

}  // namespace app
