/*
 * Opens a window on another player's server record and fills it. Show starts a routine that
 * carries the response; Refresh receives it as std::any, copies it into the hero data behind the
 * preview, and writes the first three lines before RefreshStatus fills the stats. Lines are
 * addressed by position, so the order of the children under "Popup/Lines" decides which value
 * lands where. One loading flag serves all instances and blocks a second Show until ResetLoading
 * clears it.
 */
#include "ui/windows/meta/user_info_detail_popup.h"

#include <array>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/stats/stat_extension.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ranking_list_item.h"
#include "ui/windows/meta/ui_rank_info_value.h"
#include "ui/windows/shop/ui_character_image.h"

using Game::Network::Server::GetUserInfoDetailResponse;

namespace {

constexpr size_t kFirstStatLine = 3;
// The order must match the response's rankStat: its entry 2 is shown under the label of
// PhysicalDamage.
constexpr std::array<StatType, 6> kRankStats = {StatType::HP, StatType::MoveSpeed, StatType::PhysicalDamage,
                                                StatType::PhysicalDefence, StatType::SpellDamage, StatType::SpellDefence};

}  // namespace

UserInfoDetailPopup::UserInfoDetailPopup() : potraitData(std::make_unique<HeroData>()) {}

// A unique_ptr cannot be copied, so the copy starts with fresh hero data of its own and is filled
// by its own Refresh.
UserInfoDetailPopup::UserInfoDetailPopup(const UserInfoDetailPopup& other)
    : UI::UIWindow(other), potraitData(std::make_unique<HeroData>()) {}

// Defined here because deleting HeroData through the unique_ptr needs the complete type, which the
// header only declares.
UserInfoDetailPopup::~UserInfoDetailPopup() = default;

void UserInfoDetailPopup::Show(const GetUserInfoDetailResponse& detail) {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  UI::UIManager::Instance()->StartRoutine(
      UI::OpenNextFrame<UserInfoDetailPopup, GetUserInfoDetailResponse>(platform::ObjectRef<GameScene>(GameContext::CurrentGameScene()), detail));
}

void UserInfoDetailPopup::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* root = node();
  image = UI::FindPart<UICharacterImage>(root, "Popup/Character");
  nameLabel = UI::FindPart<platform::Label>(root, "Popup/Name");
  listUiInfo.clear();
  // Children without a UIRankInfoValue are skipped and take up no index.
  if (platform::SceneNode* lines = UI::FindNode(root, "Popup/Lines"))
    for (size_t i = 0; i < lines->childCount(); ++i)
      if (auto* line = lines->GetChild(i)->GetComponent<UIRankInfoValue>()) listUiInfo.push_back(line);
}

void UserInfoDetailPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  const auto* detail = std::any_cast<GetUserInfoDetailResponse>(&data);
  if (detail == nullptr) return;
  potraitData->CopyFrom(detail);
  if (image != nullptr) image->Refresh(potraitData.get());
  UIHelper::SetText(nameLabel, RankingListItem::Inert(detail->nickName));
  StringManager* texts = StringManager::Instance();
  auto line = [this](size_t i, const std::string& name, const std::string& value) {
    if (i >= listUiInfo.size()) return;
    listUiInfo[i]->node()->SetActive(true);
    listUiInfo[i]->Refresh(name, value);
  };
  line(0, texts->GetText("nlevel", false, {""}), core::Format("{0:#,0}", detail->level));
  line(1, texts->GetText("ranking"), core::Format("{0:#,0}", detail->rank));
  line(2, texts->GetText("rank_combat_max"), texts->GetDigitStringWithUnit(detail->maxCombatPower, 2));
  RefreshStatus(*detail);
}

void UserInfoDetailPopup::RefreshStatus(const GetUserInfoDetailResponse& detail) {
  // Hidden first, so a missing or shorter rankStat leaves no stats of the player shown before.
  for (size_t i = kFirstStatLine; i < listUiInfo.size(); ++i) listUiInfo[i]->node()->SetActive(false);
  if (!detail.rankStat) return;
  StringManager* texts = StringManager::Instance();
  for (size_t i = 0; i < detail.rankStat->size() && i < kRankStats.size(); ++i) {
    const size_t at = i + kFirstStatLine;
    if (at >= listUiInfo.size()) break;
    listUiInfo[at]->node()->SetActive(true);
    listUiInfo[at]->Refresh(StatExtension::ToLabelName(kRankStats[i]).value_or(""),
                            texts->GetDigitStringWithUnit((*detail.rankStat)[i], 2));
  }
}
