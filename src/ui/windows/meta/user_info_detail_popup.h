#pragma once
// Another player as the game server describes them: the hero preview with the equipped gear, the
// name, and lines for the level, the rank, the highest combat power and the ranking stats.
//
// The template's parts: "Popup/Character" (UICharacterImage), "Popup/Name" (Label) and the
// UIRankInfoValue lines under "Popup/Lines" (level, rank, highest combat power, then six stats);
// its close button is bound to OnClickClose.
#include <any>
#include <memory>
#include <vector>

#include "net/server_responses.h"
#include "ui/framework/ui_window.h"

class HeroData;
class UICharacterImage;
class UIRankInfoValue;
namespace platform {
class Label;
}

class UserInfoDetailPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "UserInfoDetailPopup";

  UserInfoDetailPopup();
  UserInfoDetailPopup(const UserInfoDetailPopup& other);
  ~UserInfoDetailPopup() override;

  // Nothing while an opening runs.
  static void Show(const Game::Network::Server::GetUserInfoDetailResponse& detail);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  // The data is a GetUserInfoDetailResponse; anything else carries no detail.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void RefreshStatus(const Game::Network::Server::GetUserInfoDetailResponse& detail);

  HeroData* PortraitData() const { return potraitData.get(); }

  UICharacterImage* image = nullptr;
  platform::Label* nameLabel = nullptr;
  std::vector<UIRankInfoValue*> listUiInfo;

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;
  std::unique_ptr<HeroData> potraitData;
};
