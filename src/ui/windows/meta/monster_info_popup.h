#pragma once
// The information popup of one monster of the book: its look, name and level, three combat values,
// its experience, the drop ranges of six goods and the chance of each usable item of its box slot,
// all read from the tables. It changes nothing.
//
// The template's parts: "Popup/Image" (UICharacterImage), "Popup/Name" (Label), "Popup/Level",
// "Popup/Stats/Stat<i>" (3), "Popup/Drops/Drop<i>" (7) and "Popup/Boxes/Box<i>" (UIMobInfoValue rows,
// part/mob_info_value.json), "Popup/BtnClose".
#include <any>
#include <array>
#include <memory>
#include <vector>

#include "ui/framework/ui_window.h"
#include "ui/hud/ui_stat_description.h"

class MonsterBookInfo;
class MonsterData;
class UICharacterImage;
class UIMobInfoValue;
namespace platform {
class Label;
}

class MonsterInfoPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "MonsterInfoPopup";
  static constexpr const char* GOODS_RANDOM_VALUE_FORMAT = "{0} ~ {1}";
  static constexpr const char* DROP_RANDOM_BOX_PERCENT_FORMAT = "{0:F2}%";
  using StatDisplayType = UIStatDescription::StatDisplayType;
  static constexpr std::array<StatDisplayType, 3> DISPLAY_STAT_TYPE{StatDisplayType::HP, StatDisplayType::TotalDamage,
                                                                    StatDisplayType::TotalDefence};

  MonsterInfoPopup();
  MonsterInfoPopup(const MonsterInfoPopup& other);
  ~MonsterInfoPopup() override;

  // A book row (const MonsterBookInfo*) fills the popup; any other data closes it.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  static bool DisplayUnit(StatDisplayType statType);

  const MonsterBookInfo* Data = nullptr;
  const MonsterData* Monster() const { return monster.get(); }

  UICharacterImage* image = nullptr;
  platform::Label* nameLabel = nullptr;
  UIMobInfoValue* uiLvInfoValue = nullptr;
  std::vector<UIMobInfoValue*> listUiStatInfoValue;
  std::vector<UIMobInfoValue*> listUiDropInfoValue;
  std::vector<UIMobInfoValue*> listUiDropBoxInfoValue;

 protected:
  void Awake() override;

 private:
  void Fill(const MonsterBookInfo& info);
  void RefreshStats();
  void RefreshDrops();
  void RefreshDropBoxes();

  std::unique_ptr<MonsterData> monster;
};
