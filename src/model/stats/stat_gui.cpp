/*
 * Draws a text overlay with the combat power, stats and, if asked, running buffs of one character.
 * Awake collects the stat codes and OnEnable takes the screen width; OnOverlay then picks the list
 * to show and prints one line per stat. A single line rectangle moves down the screen and is
 * handed on to DrawBuffs.
 */
#include "model/stats/stat_gui.h"

#include <string>

#include "battle/characters/character_manager.h"
#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "core/string_manager.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "platform/enum_names.h"
#include "platform/ui/screen.h"

void StatGUI::TakePlayersHero() {
  // Without a player's hero the earlier target stays.
  if (Hero* hero = CharacterManager::MyCharacter.Get()) target = hero;
}

void StatGUI::Awake() {
  if (!target) TakePlayersHero();
  // Emptied first so that a second run does not list the stats twice.
  allStatList.clear();
  for (const auto& member : platform::kEnumTable<StatType>.members)
    if (member.value != StatType::Max) allStatList.push_back(member.value);
}

void StatGUI::OnEnable() {
  width = static_cast<float>(platform::Screen::width());
  if (!target) TakePlayersHero();
}

void StatGUI::OnOverlay(platform::Overlay& overlay) {
  // Taken again on each draw, so the overlay follows the player's hero when it changes, and a
  // target set by other means shows only while there is none.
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
    // These come in the order they were first written, not in enum order.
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
  if (showBuff) DrawBuffs(overlay, *shown, line);
}

// The caller's line is moved in place, so the buffs continue right below the last stat.
void StatGUI::DrawBuffs(platform::Overlay& overlay, const Character& shown, platform::Rect& line) {
  const BuffController* buffs = shown.Buffs();
  const size_t count = buffs != nullptr ? buffs->RunningBuffs().size() : 0;
  line.y += height;
  overlay.Label(line, "Buff : " + std::to_string(count), style);
  // Also covers a missing controller, which counts as 0, so the loop below never goes through a
  // null pointer.
  if (count == 0) return;
  StringManager* texts = StringManager::Instance();
  for (const auto& [no, buff] : buffs->RunningBuffs()) {
    const BuffInfo* info = buff->Info();
    std::string text = info != nullptr ? texts->GetText(info->name) : std::string();
    text += " LV.";
    text += std::to_string(buff->Level());
    text += ' ';
    // Both lists are reused from buff to buff and must not carry over the previous one's bonuses.
    bonusOptions.clear();
    bonusValues.clear();
    const bool listed = buff->TryGetStatBonusList(bonusOptions, bonusValues);
    if (listed) {
      text += '\n';
      // Stops at the shorter list: three options with two values print two pairs.
      for (size_t i = 0; i < bonusOptions.size() && i < bonusValues.size(); ++i) {
        text += platform::EnumToString(bonusOptions[i]);
        text += "::";
        text += core::ToText(core::FormatArg(bonusValues[i]));
        text += "||";
      }
    }
    line.y += height;
    overlay.Label(line, text, style);
    // The bonuses take a second line's room.
    if (listed) line.y += height;
  }
}
