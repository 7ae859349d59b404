/*
 * Shows one pet's picture, name and two blocks of stat text. Show asks the scene to create the
 * window with a PetData, Refresh keeps its own copy and fills the parts Awake found, and DrawStats
 * splits the stats by whether HeroPetData::ApplyPetStats lists them. The static isLoading flag
 * spans the creation, so repeated calls do not request a second window before the first is ready.
 */
#include "ui/windows/shop/pet_info_popup.h"

#include <algorithm>
#include <string>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/stat_value_format.h"
#include "model/items/item_option_extension.h"
#include "model/player/hero_pet_data.h"
#include "model/player/zelra_statics.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_manager.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/pet_item_icon.h"

namespace {

// One stat line: the magnet range and options without a stat as they are, the others in their
// stat's number form.
std::string StatLine(ItemOption option, float value) {
  std::string number;
  if (option == ItemOption::MagnetRange || ItemOptionExtension::GetApplyStat(option) == StatType::None)
    number = core::Format("{0}", value);
  else
    number = core::Format(stat_value_format::Of(option), value);
  // The line break is part of each line, so DrawStats can simply append them.
  return ZELRA::ZELRAStatics::ToTextName(option) + " : " + number + "\n";
}

bool IsApplyStat(ItemOption option) {
  return std::find(std::begin(HeroPetData::ApplyPetStats), std::end(HeroPetData::ApplyPetStats), option) !=
         std::end(HeroPetData::ApplyPetStats);
}

}  // namespace

void PetInfoPopup::Show(const PetData& data) {
  if (isLoading) return;
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  // Raised before the request in case the callback runs at once; raised afterwards, it would then
  // stay true and block later calls.
  isLoading = true;
  scene->CreateWidgetAsync<PetInfoPopup, PetData>(data, [](PetInfoPopup*) { isLoading = false; });
}

void PetInfoPopup::Awake() {
  UI::UIWindow::Awake();
  uiPetIcon = UI::FindPart<PetItemIcon>(node(), "Popup/PetIcon");
  txtName = UI::FindPart<platform::Label>(node(), "Popup/Name");
  txtStatusApply = UI::FindPart<platform::Label>(node(), "Popup/StatusApply");
  txtStatusHave = UI::FindPart<platform::Label>(node(), "Popup/StatusHave");
}

void PetInfoPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing.
  if (const auto* pet = std::any_cast<PetData>(&data)) Refresh(*pet);
}

void PetInfoPopup::Refresh(const PetData& data) {
  // Copied first because the icon keeps the pointer it is given, which must lead to this window's
  // own copy and not to the caller's row.
  shown = data;
  if (uiPetIcon != nullptr) uiPetIcon->Refresh(&shown, false, false);
  if (txtName != nullptr) txtName->SetText(StringManager::Instance()->GetText(shown.name));
  DrawStats(shown, txtStatusApply, txtStatusHave);
}

void PetInfoPopup::DrawStats(const PetData& pet, platform::Label* applyLabel, platform::Label* haveLabel) {
  std::string apply;
  // Walks the fixed list, so these lines follow its order and not the map's; options the pet lacks
  // are left out.
  for (const ItemOption option : HeroPetData::ApplyPetStats) {
    const auto it = pet.dicStat.find(option);
    if (it != pet.dicStat.end()) apply += StatLine(option, it->second);
  }
  std::string have;
  for (const auto& [option, value] : pet.dicStat)
    if (!IsApplyStat(option)) have += StatLine(option, value);
  // An empty block is written too, which clears the lines of the pet shown before.
  if (applyLabel != nullptr) applyLabel->SetText(apply);
  if (haveLabel != nullptr) haveLabel->SetText(have);
}

void PetInfoPopup::RegisterType() {
  platform::ComponentTypes::Register<PetInfoPopup>(ClassName);
  platform::UIOperations::Register<PetInfoPopup>(ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
}
