#include "ui/windows/inventory/ui_item_grade_data.h"

const std::string* UIItemGradeData::Item(ItemGrade grade) const {
  const auto it = table.find(grade);
  if (it == table.end() || it->second.empty()) return nullptr;
  return &it->second;
}

void UIItemGradeData::OnAfterDeserialize() {
  if (table.size() >= static_cast<size_t>(GRADE_COUNT)) return;
  // A short table keeps its pictures; the grades it lacks come without one.
  table.reserve(GRADE_COUNT);
  for (int grade = 1; grade <= GRADE_COUNT; ++grade) table.try_emplace(static_cast<ItemGrade>(grade));
}
