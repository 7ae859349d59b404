/*
 * A write goes to the main copy's table first and is announced afterwards, so a listener that
 * calls IsNew during the raise already reads the new state. Store keeps the main flag in step with
 * its sub flags and reports whether the main level needs its own announcement. Reads and writes
 * split the mark type into menu, main and sub parts to walk the table.
 */
#include "core/game_event_new_mark.h"

#include "core/log_util.h"

using new_mark::MainTypeOf;
using new_mark::MenuTypeOf;
using new_mark::SubTypeOf;

bool GameEventNewMark::IsNew(NewMarkType type) const {
  const GameEventNewMark* main = Get<GameEventNewMark>(this);
  if (main == nullptr) return false;
  // Lookups use find, not operator[], so asking about an unknown mark adds no entry and answers
  // false.
  const auto menu = main->valueTable_.find(MenuTypeOf(type));
  if (menu == main->valueTable_.end()) return false;
  const auto entry = menu->second.mainTable.find(MainTypeOf(type));
  if (entry == menu->second.mainTable.end()) return false;
  const NewMarkSubType sub = SubTypeOf(type);
  if (sub == NewMarkSubType::None) return entry->second.isNew;
  const auto flag = entry->second.subTable.find(sub);
  return flag != entry->second.subTable.end() && flag->second;
}

void GameEventNewMark::SetNew(NewMarkType type, bool isNew, bool notify) {
  GameEventNewMark* main = Get<GameEventNewMark>(this);
  if (main == nullptr) return;
  const bool mainChanged = main->Store(type, isNew);
  if (!notify) return;
  main->Raise(type, isNew);
  // A type without a sub part is itself the main mark, so the raise above has already announced
  // it.
  if (mainChanged && SubTypeOf(type) != NewMarkSubType::None)
    main->Raise(new_mark::Compose(MenuTypeOf(type), MainTypeOf(type), NewMarkSubType::None), isNew);
}

bool GameEventNewMark::Store(NewMarkType type, bool isNew) {
  MenuTypeData& menu = valueTable_[MenuTypeOf(type)];
  const NewMarkMainType mainType = MainTypeOf(type);
  if (mainType == NewMarkMainType::None) {
    LogUtil::LogError("main type is not none! type:[" + platform::EnumToString(type) + "] is wrong value.");
    return false;
  }
  MainTypeData& entry = menu.mainTable[mainType];
  bool changed = false;
  if (isNew) {
    entry.isNew = true;
    // Setting a mark counts as a change even if the main flag was already true, so each new sub
    // mark announces the main mark again.
    changed = true;
  }
  const NewMarkSubType sub = SubTypeOf(type);
  if (sub != NewMarkSubType::None) entry.subTable[sub] = isNew;
  if (!isNew) {
    // The main flag falls only with the last sub flag. With two subs set, clearing the first
    // leaves one true and returns false; clearing the second finds none and returns true.
    bool anySubNew = false;
    for (const auto& [subType, flag] : entry.subTable) anySubNew = anySubNew || flag;
    if (!anySubNew) {
      entry.isNew = false;
      changed = true;
    }
  }
  return changed;
}

void GameEventNewMark::Raise(NewMarkType type, bool isNew) {
  GameEvent::Raise(platform::Vector2Int(static_cast<int>(type), isNew ? 1 : 0));
}
