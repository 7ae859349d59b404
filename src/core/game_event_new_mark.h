#pragma once
// The new-mark channel: raises (mark type, 1 or 0) when a red dot changes and holds the red-dot
// state in three levels (menu, main, sub). A main mark stays new while any of its sub marks is new.
#include <map>

#include "core/game_event.h"
#include "platform/vector_int.h"
#include "ui/hud/ui_new_mark_handler.h"

class GameEventNewMark : public GameEvent<platform::Vector2Int> {
 public:
  using GameEvent::Raise;

  struct MainTypeData {
    bool isNew = false;
    std::map<UINewMarkHandler::SubType, bool> subTable;
  };
  struct MenuTypeData {
    std::map<UINewMarkHandler::MainType, MainTypeData> mainTable;
  };

  // Read on the main copy: a sub mark's own flag, or for a type without a sub type the main mark.
  bool IsNew(UINewMarkHandler::Type type) const;
  // Stores the mark on the main copy; with notify raises (type, flag) and, when the main mark
  // changed for a type with a sub type, (main type, flag) as well.
  void SetNew(UINewMarkHandler::Type type, bool isNew, bool notify);

  // This copy's own state; only the main copy's is ever filled.
  const std::map<UINewMarkHandler::MenuType, MenuTypeData>& valueTable() const { return valueTable_; }

 private:
  // Returns whether the main level changed.
  bool Store(UINewMarkHandler::Type type, bool isNew);
  void Raise(UINewMarkHandler::Type type, bool isNew);

  std::map<UINewMarkHandler::MenuType, MenuTypeData> valueTable_;
};
