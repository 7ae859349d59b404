#pragma once
// The battle screen's minimap: an icon for every character in the square around the hero, the
// hero's icon at the centre above them, the map's name and difficulty, the quick-move button and
// the online (multi-channel) switch.
//
// Parts by path: "IconRoot" (parent of the icons) with the hero's icon "IconRoot/Hero", the icon
// template "IconTemplate" (a UIMonsterPoint), the optional background "Bg", "MapName" (a layout
// sorter) with its label "MapName/Label", the buttons "BtnQuickMove" and "OnlineText", the toggle
// "OnlineToggle" and the image "Difficulty". Template fields: "statRefreshEvent" (the stat-refresh
// channel), "worldMaxDistance" and "uiMaxSize" (two numbers each).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/world/map_difficulty.h"
#include "platform/math_types.h"
#include "ui/framework/ui_floating_wdget.h"
#include "ui/hud/hud_channel_listener.h"

class Character;
class UIMonsterPoint;
class UIMonsterPointPool;
class UILayoutSorter;
namespace platform {
class Image;
class Label;
class RectTransform;
class SceneNode;
class Toggle;
}  // namespace platform

class UIMinimap : public UI::UIFloatingWdget {
 public:
  static constexpr const char* ClassName = "UIMinimap";
  static constexpr int DEFAULT_SIZE = 30;

  struct MinimapData {
    Character* character = nullptr;
    platform::Vector3 position;
  };

  UIMinimap() = default;
  // A copy (an instantiated template) keeps the settings only.
  UIMinimap(const UIMinimap& other)
      : UIFloatingWdget(other),
        statRefreshEventKey(other.statRefreshEventKey),
        uiMaxSize(other.uiMaxSize),
        worldMaxDistance(other.worldMaxDistance) {}

  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using UI::UIFloatingWdget::Refresh;
  void OnClose() override;
  bool OnUpdate(float deltaTime) override;

  void SetUiDifficulty(MapDifficulty difficulty);
  void OnRefreshCharacterStat(Character* character);
  void OnLanguageUpdate();
  void OnClickQuickMove();
  void OnClickOnlineTextButton();
  void OnToggleOline(bool isActive);

  // The icon shown for a character; none without one.
  UIMonsterPoint* IconOf(const Character* character) const;
  size_t ShownIconCount() const { return activeList.size(); }
  bool EnableOnlineModeMap() const { return enableOnlineModeMap; }
  platform::Vector2 ConvertVector() const { return convertVector; }

  std::string statRefreshEventKey;
  platform::Vector2 uiMaxSize{150.0f, 150.0f};
  platform::Vector2 worldMaxDistance{1000.0f, 1000.0f};

  platform::RectTransform* iconRoot = nullptr;
  platform::SceneNode* iconPrefab = nullptr;
  platform::RectTransform* minimapBg = nullptr;
  platform::RectTransform* heroIcon = nullptr;
  platform::Label* mapNameLabel = nullptr;
  UILayoutSorter* mapNameLayoutSorter = nullptr;
  platform::SceneNode* quickMoveButtonObj = nullptr;
  platform::Toggle* onlineToggle = nullptr;
  platform::Image* imgDifficulty = nullptr;
  UIMonsterPointPool* monsterPointPool = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindParts();
  void RefreshLayout();

  platform::Vector2 convertVector{0.15f, 0.15f};
  // An icon shown, and the last update that listed its character.
  struct ShownIcon {
    UIMonsterPoint* icon = nullptr;
    uint64_t seenUpdate = 0;
  };
  std::unordered_map<Character*, ShownIcon> activeList;
  // The icons of the last update in its listing's order (the same icons as activeList holds), and the
  // one this update builds: the next listing mostly repeats it, so it is matched without a search.
  struct ListedIcon {
    Character* character = nullptr;
    UIMonsterPoint* icon = nullptr;
  };
  std::vector<ListedIcon> listedIcons;
  std::vector<ListedIcon> nextListedIcons;
  std::vector<MinimapData> characterList;
  // The icons shown when the update began, with their entries (which stay put as others join).
  std::vector<std::pair<Character*, const ShownIcon*>> finishList;
  // Counts the updates, so that an icon's mark tells whether this one listed its character.
  uint64_t updateCount = 0;
  bool enableOnlineModeMap = false;
  bool partsFound = false;
  int languageListener = 0;
  UI::HudChannels channels;
};
