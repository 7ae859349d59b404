/*
 * Ties the status window and its widgets to the names used in asset data. For a component class it
 * registers a reader that copies JSON properties into the object's fields, and for its click and
 * pointer handlers the names by which events reach them. Most of the fields read are paths; a
 * widget such as UICharacterStat resolves its own in Awake, so the reader has to run before that.
 * Finally the window is entered with the battle bottom bar under its Status type.
 */
#include "ui/windows/growth/status_window_types.h"

#include "core/log_util.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/game_scene.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/growth/status_content_growth.h"
#include "ui/windows/growth/status_window.h"
#include "ui/windows/growth/ui_character_stat.h"
#include "ui/windows/growth/ui_stat_add_button.h"
#include "ui/windows/growth/ui_stat_figure.h"

namespace {

using platform::ReadEnumName;
using platform::ReadProperty;

// Replaces types with the display types named in the JSON list under key, keeping the list's order
// and any duplicates. When ReadProperty reports false, types keeps the entries it already had.
void ReadDisplayTypes(const platform::AssetJson& p, std::string_view key,
                      std::vector<UIStatDescription::StatDisplayType>& types) {
  std::vector<std::string> names;
  if (!ReadProperty(p, key, names)) return;
  // From here on the old entries are gone, even if a later name fails: with three names and the
  // second unknown, the exception leaves types holding just the first.
  types.clear();
  for (const std::string& name : names) {
    UIStatDescription::StatDisplayType type{};
    // An unknown name raises an error that quotes both key and name, so a misspelt stat does not
    // silently lose its row.
    if (!platform::TryParseEnumName(name, type))
      throw platform::AssetFormatError(std::string(key) + ": unknown name \"" + name + "\"");
    types.push_back(type);
  }
}

}  // namespace

void RegisterStatusWindowTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  // The key is the asset's spelling and differs from the field's: "tabs" fills tabsPath. Renaming
  // a key here means changing the assets that carry it.
  ComponentTypes::Register<StatusWindow>(StatusWindow::ClassName, [](StatusWindow& window, const platform::AssetJson& p) {
    ReadProperty(p, "tabs", window.tabsPath);
    ReadProperty(p, "pages", window.pagesPath);
  });
  UIOperations::Register<StatusWindow>(StatusWindow::ClassName, "OnClickClose", &StatusWindow::OnClickClose);

  using Growth = StatusContentGrowth;
  ComponentTypes::Register<Growth>(Growth::ClassName, [](Growth& page, const platform::AssetJson& p) {
    ReadProperty(p, "statPointLabel", page.statPointLabelPath);
    ReadProperty(p, "uiResetAllStatPrice", page.uiResetAllStatPricePath);
    ReadProperty(p, "saveButtonGroup", page.saveButtonGroupPath);
    ReadProperty(p, "btnSaveAddStatus", page.btnSaveAddStatusPath);
    ReadProperty(p, "btnCancelAddStatus", page.btnCancelAddStatusPath);
    ReadProperty(p, "figures", page.figuresPath);
    ReadProperty(p, "addButtons", page.addButtonsPath);
    ReadProperty(p, "detailLabelLeftRoot", page.detailLabelLeftRootPath);
    ReadProperty(p, "detailLabelRightRoot", page.detailLabelRightRootPath);
    ReadProperty(p, "ratioToggles", page.ratioTogglesPath);
    // Both lists go through ReadDisplayTypes, so a wrong stat name throws out of this reader.
    ReadDisplayTypes(p, "leftStats", page.leftStats);
    ReadDisplayTypes(p, "rightStats", page.rightStats);
  });
  UIOperations::Register<Growth>(Growth::ClassName, "OnClickSave", &Growth::OnClickSave);
  UIOperations::Register<Growth>(Growth::ClassName, "OnClickResetAddPoint", &Growth::OnClickResetAddPoint);
  // A binding has to give the operation name letter for letter, so the string must stay as it is
  // even if the method is renamed.
  UIOperations::Register<Growth>(Growth::ClassName, "OnClickRestAllStat", &Growth::OnClickRestAllStat);

  ComponentTypes::Register<UIStatAddButton>(UIStatAddButton::ClassName, [](UIStatAddButton& button, const platform::AssetJson& p) {
    ReadEnumName(p, "statType", button.statType);
    ReadProperty(p, "currentStatLabel", button.currentStatLabelPath);
    ReadProperty(p, "addValueLabel", button.addValueLabelPath);
    ReadProperty(p, "addButton", button.addButtonPath);
    ReadProperty(p, "pressScale", button.pressScale);
    ReadProperty(p, "pressDuration", button.pressDuration);
  });
  UIOperations::Register<UIStatAddButton>(UIStatAddButton::ClassName, "OnPointerDown", &UIStatAddButton::OnPointerDown);
  UIOperations::Register<UIStatAddButton>(UIStatAddButton::ClassName, "OnPointerUp", &UIStatAddButton::OnPointerUp);
  UIOperations::Register<UIStatAddButton>(UIStatAddButton::ClassName, "OnPointerExt", &UIStatAddButton::OnPointerExt);

  ComponentTypes::Register<UIStatFigure>(UIStatFigure::ClassName, [](UIStatFigure& figure, const platform::AssetJson& p) {
    ReadEnumName(p, "statType", figure.statType);
    ReadProperty(p, "txtName", figure.txtNamePath);
    ReadProperty(p, "txtNumber", figure.txtNumberPath);
  });

  ComponentTypes::Register<UICharacterStat>(UICharacterStat::ClassName, [](UICharacterStat& row, const platform::AssetJson& p) {
    ReadEnumName(p, "statType", row.statType);
    ReadProperty(p, "label", row.labelPath);
    ReadProperty(p, "labelValue", row.labelValuePath);
    ReadProperty(p, "objUpValue", row.objUpValuePath);
    ReadProperty(p, "labelUpValue", row.labelUpValuePath);
  });
  UIOperations::Register<UICharacterStat>(UICharacterStat::ClassName, "OnClickStat", &UICharacterStat::OnClickStat);

  // The bottom bar's Status toggle and the UpGold shortcut open the window; the bar hands it the page.
  BattleBottomWidget::RegistBottomWindow<StatusWindow>(UI::Battle::BottomWindow::WindowType::Status);
}
