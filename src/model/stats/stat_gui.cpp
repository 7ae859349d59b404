#include "model/stats/stat_gui.h"

#include <string>

#include "battle/characters/character_manager.h"
#include "core/invariant_number.h"
#include "platform/ui/screen.h"

void StatGUI::TakePlayersHero() {
  if (Hero* hero = CharacterManager::MyCharacter.Get()) target = hero;
}

void StatGUI::Awake() {
  if (!target) TakePlayersHero();
  allStatList.clear();
  for (const auto& member : platform::kEnumTable<StatType>.members)
    if (member.value != StatType::Max) allStatList.push_back(member.value);
}

void StatGUI::OnEnable() {
  width = static_cast<float>(platform::Screen::width());
  if (!target) TakePlayersHero();
}

void StatGUI::OnOverlay(platform::Overlay& overlay) {
  TakePlayersHero();
  platform::Rect line{offset.x, offset.y, width, height};
  Character* shown = target.Get();
  if (shown == nullptr || shown->Data == nullptr) {
    overlay.Label(line, "target is empty", style);
    return;
  }
  overlay.Label(line, "stat", style);
  const CharacterRuntimeStat& stats = shown->Data->RuntimeStat;
  switch (showType) {
    case ShowType::Custom: displayList = customDisplayList; break;
    case ShowType::Setting: displayList = stats.GetSettingStatTypes(); break;
    default: displayList = allStatList; break;
  }
  line.y += height;
  overlay.Label(line, "Combat : \t\t" + std::to_string(stats.Combat), style);
  for (const StatType stat : displayList) {
    line.y += height;
    std::string text = platform::EnumToString(stat) + " : \t\t";
    core::AppendShortestDouble(text, stats.Get(stat));
    overlay.Label(line, text, style);
  }
}
