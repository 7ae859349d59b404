#pragma once
// A page of the rankings popup: its sub-tabs, each asking for one ranking, and a label for
// messages in place of the list.
//
// The template's parts: "NotData" (Label) and the sub-tab toggles under "Tabs", each with its
// UITabButton, in the order of LIST_PAGE.
#include <functional>
#include <optional>
#include <vector>

#include "net/network_request_result.h"
#include "net/server_responses.h"
#include "platform/component.h"
#include "ui/windows/meta/rank_type.h"

namespace platform {
class Label;
class Toggle;
}  // namespace platform
class UITabButton;

class PageRank : public platform::Component {
 public:
  using RankCallback = std::function<void(RankType)>;

  PageRank() = default;
  PageRank(const PageRank& other) : platform::Component(other) {}

  virtual void init(RankCallback callback);
  virtual void SetPage(NetworkRequestResult result, RankType rankType,
                       const std::optional<Game::Network::Server::RankResponse>& reply) = 0;

  // Switches the sub-tab of that ranking on without its listeners.
  void SetToggle(RankType rankType);
  // The ranking of the first sub-tab that is on; None without one.
  RankType GetToggleIndex() const;
  int GetEnableIndex() const;
  void onTab(bool isOn);

  platform::Label* txtNotData = nullptr;
  std::vector<platform::Toggle*> listToggle;
  std::vector<UITabButton*> listUiTabButton;
  std::vector<RankType> LIST_PAGE;
  RankCallback callbackRankType;

 protected:
  void Awake() override;
  void ShowNotData(const std::string& text);
};
