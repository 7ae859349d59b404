#include "ui/hud/ui_new_mark_handler.h"

#include <utility>

#include "core/game_event_new_mark.h"
#include "platform/scene_node.h"

namespace {

constexpr std::pair<UINewMarkHandler::Type, const char*> kTypeNames[] = {
    {UINewMarkHandler::Type::None, "None"},
    {UINewMarkHandler::Type::BottomStatus, "BottomStatus"},
    {UINewMarkHandler::Type::BottomStatusGrowth, "BottomStatusGrowth"},
    {UINewMarkHandler::Type::BottomStatusGoldUpgrade, "BottomStatusGoldUpgrade"},
    {UINewMarkHandler::Type::BottomStatusTitle, "BottomStatusTitle"},
    {UINewMarkHandler::Type::BottomSkill, "BottomSkill"},
    {UINewMarkHandler::Type::BottomDungeon, "BottomDungeon"},
    {UINewMarkHandler::Type::BottomShop, "BottomShop"},
    {UINewMarkHandler::Type::BottomSummon, "BottomSummon"},
    {UINewMarkHandler::Type::BottomInventory, "BottomInventory"},
    {UINewMarkHandler::Type::BottomInventoryWeapon, "BottomInventoryWeapon"},
    {UINewMarkHandler::Type::BottomInventorySubWeapon, "BottomInventorySubWeapon"},
    {UINewMarkHandler::Type::BottomInventoryArmor, "BottomInventoryArmor"},
    {UINewMarkHandler::Type::BottomInventoryAccessory, "BottomInventoryAccessory"},
    {UINewMarkHandler::Type::BottomInventoryBoot, "BottomInventoryBoot"},
    {UINewMarkHandler::Type::TopBag, "TopBag"},
    {UINewMarkHandler::Type::TopQuest, "TopQuest"},
    {UINewMarkHandler::Type::TopQuestDaily, "TopQuestDaily"},
    {UINewMarkHandler::Type::TopQuestRepeat, "TopQuestRepeat"},
    {UINewMarkHandler::Type::TopQuestAchievement, "TopQuestAchievement"},
    {UINewMarkHandler::Type::TopQuestRepeatSummon, "TopQuestRepeatSummon"},
    {UINewMarkHandler::Type::TopMissionPass, "TopMissionPass"},
    {UINewMarkHandler::Type::TopEvent, "TopEvent"},
    {UINewMarkHandler::Type::TopPost, "TopPost"},
    {UINewMarkHandler::Type::TopMonsterBook, "TopMonsterBook"},
    {UINewMarkHandler::Type::TopMonsterBookNormal, "TopMonsterBookNormal"},
    {UINewMarkHandler::Type::TopMonsterBookHard, "TopMonsterBookHard"},
    {UINewMarkHandler::Type::TopPet, "TopPet"},
    {UINewMarkHandler::Type::TopRanking, "TopRanking"},
    {UINewMarkHandler::Type::TopRankingDragon, "TopRankingDragon"},
    {UINewMarkHandler::Type::TopOption, "TopOption"},
    {UINewMarkHandler::Type::TopCheckAttendance, "TopCheckAttendance"},
    {UINewMarkHandler::Type::TopStone, "TopStone"},
};

}  // namespace

std::string UINewMarkHandler::TypeName(Type type) {
  for (const auto& [value, name] : kTypeNames)
    if (value == type) return name;
  return std::to_string(static_cast<int>(type));
}

UINewMarkHandler::UINewMarkHandler(const UINewMarkHandler& other)
    : GameEventListener(other), type(other.type), newObj(other.newObj) {
  if (other.boundResponse_ && *other.boundResponse_ < response.size())
    response.erase(response.begin() + static_cast<std::ptrdiff_t>(*other.boundResponse_));
}

void UINewMarkHandler::Awake() {
  boundResponse_ = response.size();
  response.push_back([this](platform::Vector2Int e) { OnNewEvent(e); });
}

void UINewMarkHandler::OnEnable() {
  GameEventListener::OnEnable();
  ShowBadge(IsNewOnChannel(type));
}

void UINewMarkHandler::OnDisable() {
  GameEventListener::OnDisable();
  ShowBadge(false);
}

void UINewMarkHandler::RefreshType(Type newType) {
  if (newType == type) return;
  type = newType;
  ShowBadge(type != Type::None && IsNewOnChannel(type));
}

void UINewMarkHandler::OnNewEvent(platform::Vector2Int e) {
  if (type == Type::None || static_cast<int>(type) == e.x) ShowBadge(e.y == 1);
}

bool UINewMarkHandler::enable_badge() const {
  const platform::SceneNode* badge = newObj.Get();
  return badge != nullptr && badge->activeSelf();
}

bool UINewMarkHandler::IsNewOnChannel(Type markType) const {
  const auto* channel = dynamic_cast<const GameEventNewMark*>(gameEvent.Get());
  return channel != nullptr && channel->IsNew(markType);
}

void UINewMarkHandler::ShowBadge(bool show) {
  if (platform::SceneNode* badge = newObj.Get()) badge->SetActive(show);
}
