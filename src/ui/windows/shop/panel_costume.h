#pragma once
// A page of the costume window: shown and hidden by the window, locked against a second paid change
// while the save of the first runs.
#include <cstdint>

#include "model/items/goods_type.h"
#include "net/network_request_result.h"
#include "platform/component.h"

class CostumeWindow;
class HeroData;
namespace platform {
class SceneNode;
}

class PanelCostume : public platform::Component {
 public:
  // Texts both pages show.
  static constexpr const char* CHANGE_NEXT_INFO = "change_next_info";
  static constexpr const char* CONFIRM_COMMENT = "reward_popup_txt";
  static constexpr const char* SAVE_FAIL = "costume_save_fail";
  static constexpr const char* LOG_TITLE = "외형변경";

  PanelCostume() = default;
  PanelCostume(const PanelCostume& other) : platform::Component(other) {}

  virtual void OnCreate(CostumeWindow* parentWindow) { parent = parentWindow; }
  // Shows the page when it is hidden.
  virtual void Refresh();
  void Hide();

  bool IsShown() const;
  // The player's hero, through the window's scene; none before the page is created.
  HeroData* SceneHero() const;

  platform::SceneNode* objPanel = nullptr;
  CostumeWindow* parent = nullptr;
  // A paid change is being saved.
  bool IsCloseLock = false;

 protected:
  void Awake() override;
  // The answer to a paid change's save: the goods are spent and the look changed whatever it says
  // (a failed save keeps both marked for the next one), so the screen shows them in every case; only
  // a saved change goes to the shared room.
  void OnPaidChangeSaved(NetworkRequestResult result, GoodsType costType, int64_t costValue, int64_t remainValue);
};
