#include "net/badword_table.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/unicode_text.h"
#include "data/table/table_types.h"

template <class Row>
bool BadwordTableBase<Row>::IsBadword(std::string_view msg) const {
  core::FoldCaseInto(text_, msg);
  for (const auto& entry : *this) {
    if (!entry.row) continue;
    core::FoldCaseInto(word_, entry.row->word);
    if (!word_.empty() && text_.find(word_) != std::u32string::npos) return true;
  }
  return false;
}

template <class Row>
std::string BadwordTableBase<Row>::ReplaceBadword(std::string_view msg) const {
  std::string result(msg);
  core::FoldCaseInto(text_, result);
  for (const auto& entry : *this) {
    if (!entry.row) continue;
    if (entry.row->word.empty()) {
      LogUtil::LogWarning(core::Format("id :{0} is empty", entry.row->id));
      continue;
    }
    core::FoldCaseInto(word_, entry.row->word);
    if (text_.find(word_) == std::u32string::npos) continue;
    result = core::ReplaceIgnoreCase(result, entry.row->word, "***");
    core::FoldCaseInto(text_, result);
  }
  return result;
}

BadwordTableInAsset::~BadwordTableInAsset() = default;
BadwordChatTableInAsset::~BadwordChatTableInAsset() = default;

template class Table<BadwordInfo>;
template class BadwordTableBase<BadwordInfo>;
template class TableAsset<BadwordInfo, BadwordTable>;
template class KeyedTableAsset<BadwordInfo, BadwordTable, &BadwordInfo::id>;
template class Table<BadwordChatInfo>;
template class BadwordTableBase<BadwordChatInfo>;
template class TableAsset<BadwordChatInfo, BadwordChatTable>;
template class KeyedTableAsset<BadwordChatInfo, BadwordChatTable, &BadwordChatInfo::id>;

void RegisterBadwordTableTypes() {
  TableTypes::Add<BadwordTableInAsset>("BadwordTableInAsset");
  TableTypes::Add<BadwordChatTableInAsset>("BadwordChatTableInAsset");
}
