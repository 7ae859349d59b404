// The window cases of quick move and the monster book.
#include "ui/framework/window_template_cases.h"

#include <vector>

#include "ui/windows/dungeon/quick_move_map_popup.h"
#include "ui/windows/dungeon/quick_move_window.h"
#include "data/monster_book_table.h"
#include "data/table_manager.h"
#include "ui/windows/meta/monster_book_popup.h"
#include "ui/windows/meta/monster_info_popup.h"

namespace ui_test::window_templates {
namespace {

// Lists four windows for the template check: three are named alone, and the monster info popup is
// opened with a pointer to a book row instead of a copy.
MonsterInfoPopup* OpenWithBookRow(WindowTemplatesTest& test) {
  const MonsterBookInfo* row = TableManager::Instance()->Get<MonsterBookInfo>(10001);
  return test.manager->CreateWindow<MonsterInfoPopup, const MonsterBookInfo*>(row, test.scene);
}

}  // namespace

// An opener needs the running test as its argument, so row 10001 is looked up when the case is
// checked, not when this list is built.
std::vector<WindowCase> CasesPartFour() {
  return {
      Window<QuickMoveMapPopup>("QuickMoveMapPopup"),
      Window<QuickMoveWindow>("QuickMoveWindow"),
      Window<MonsterBookPopup>("MonsterBookPopup"),
      Window<MonsterInfoPopup, OpenWithBookRow>("MonsterInfoPopup"),
  };
}

}  // namespace ui_test::window_templates
