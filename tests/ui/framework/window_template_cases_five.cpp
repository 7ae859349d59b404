// The window cases of the mailbox and the rankings.
#include "ui/framework/window_template_cases.h"

#include <vector>

#include "ui/windows/meta/post_window.h"
#include "ui/windows/meta/ranking_popup.h"
#include "ui/windows/meta/user_info_detail_popup.h"

namespace ui_test::window_templates {
namespace {

// Lists three windows for the template check: two are named alone, and the detail popup gets a
// response built on the spot, with only nickName and rankStat filled in here.
UserInfoDetailPopup* OpenWithDetail(WindowTemplatesTest& test) {
  Game::Network::Server::GetUserInfoDetailResponse detail;
  detail.nickName = "Rival";
  detail.rankStat = Game::Network::Server::LongArray{100, 5, 30, 20};
  return test.manager->CreateWindow<UserInfoDetailPopup, Game::Network::Server::GetUserInfoDetailResponse>(detail, test.scene);
}

}  // namespace

// Each string has to be the class's key in the prefab address table, or the coverage test reports
// the name as not catalogued.
std::vector<WindowCase> CasesPartFive() {
  return {
      Window<PostWindow>("PostWindow"),
      Window<RankingPopup>("RankingPopup"),
      Window<UserInfoDetailPopup, OpenWithDetail>("UserInfoDetailPopup"),
  };
}

}  // namespace ui_test::window_templates
