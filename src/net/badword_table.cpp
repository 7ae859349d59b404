/*
 * Finds and masks listed words in a message, ignoring case. Message and words are case-folded; a
 * small bit index of the message's characters and adjacent pairs then rules out most absent words
 * before the full search. The folded message, its index and the folded words are kept in the table
 * between calls and rewritten even by const methods, so calls on one table must not overlap.
 */
#include "net/badword_table.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/unicode_text.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"

namespace {

// Order matters: 'a','b' gives 97 * 31 + 98 = 3105, while 'b','a' gives 3135. Different pairs can
// share a slot.
size_t PairSlot(char32_t a, char32_t b) { return (static_cast<size_t>(a) * 31 + static_cast<size_t>(b)) & 0xFFFF; }
size_t SingleSlot(char32_t a) { return static_cast<size_t>(a) & 0xFFF; }

}  // namespace

template <class Row>
const std::vector<typename BadwordTableBase<Row>::Folded>& BadwordTableBase<Row>::FoldedWords() const {
  size_t i = 0;
  for (const auto& entry : *this) {
    if (i == folded_.size()) folded_.emplace_back();
    Folded& f = folded_[i++];
    const Row* row = entry.row ? &*entry.row : nullptr;
    // The word is compared as well as the row's address, because a row can change its text in
    // place. Only changed entries are folded again.
    if (f.row == row && (row == nullptr || f.word == row->word)) continue;
    f.row = row;
    f.word = row != nullptr ? row->word : std::string();
    core::FoldCaseInto(f.folded, f.word);
  }
  // Drops entries left over from a longer table.
  folded_.resize(i);
  return folded_;
}

// Must follow each change of `text_`; a stale index could rule out a word that is there.
template <class Row>
void BadwordTableBase<Row>::IndexText() const {
  pairs_.reset();
  singles_.reset();
  for (size_t i = 0; i < text_.size(); ++i) {
    singles_.set(SingleSlot(text_[i]));
    if (i + 1 < text_.size()) pairs_.set(PairSlot(text_[i], text_[i + 1]));
  }
}

// False means the word is surely absent; true only means that it may occur, so callers still
// search. For longer words just the first pair is tested.
template <class Row>
bool BadwordTableBase<Row>::MayOccur(const std::u32string& word) const {
  if (word.empty()) return true;
  if (word.size() == 1) return singles_.test(SingleSlot(word[0]));
  return word.size() <= text_.size() && pairs_.test(PairSlot(word[0], word[1]));
}

template <class Row>
bool BadwordTableBase<Row>::IsBadword(std::string_view msg) const {
  core::FoldCaseInto(text_, msg);
  IndexText();
  for (const Folded& f : FoldedWords()) {
    // An empty word has to be skipped, as a search for empty text succeeds in every message.
    if (f.row == nullptr || f.folded.empty() || !MayOccur(f.folded)) continue;
    if (text_.find(f.folded) != std::u32string::npos) return true;
  }
  return false;
}

template <class Row>
std::string BadwordTableBase<Row>::ReplaceBadword(std::string_view msg) const {
  std::string result(msg);
  core::FoldCaseInto(text_, result);
  IndexText();
  for (const Folded& f : FoldedWords()) {
    if (f.row == nullptr) continue;
    if (f.word.empty()) {
      LogUtil::LogWarning(core::Format("id :{0} is empty", f.row->id));
      continue;
    }
    if (!MayOccur(f.folded) || text_.find(f.folded) == std::u32string::npos) continue;
    result = core::ReplaceIgnoreCase(result, f.word, "***");
    // Later words are matched against the masked text: with "bc" and then "cd" listed, "aBcd"
    // becomes "a***d" and "cd" is no longer found.
    core::FoldCaseInto(text_, result);
    IndexText();
  }
  return result;
}

BadwordTableInAsset::~BadwordTableInAsset() = default;
BadwordChatTableInAsset::~BadwordChatTableInAsset() = default;

// The member templates above are defined in this file, so a table with another row type needs its
// own instantiations here.
template class Table<BadwordInfo>;
template class BadwordTableBase<BadwordInfo>;
template class TableAsset<BadwordInfo, BadwordTable>;
template class KeyedTableAsset<BadwordInfo, BadwordTable, &BadwordInfo::id>;
template class Table<BadwordChatInfo>;
template class BadwordTableBase<BadwordChatInfo>;
template class TableAsset<BadwordChatInfo, BadwordChatTable>;
template class KeyedTableAsset<BadwordChatInfo, BadwordChatTable, &BadwordChatInfo::id>;

// The word sources are passed as functions, so a table is looked up when a check asks for it and
// not at registration.
void RegisterBadwordTableTypes() {
  TableTypes::Add<BadwordTableInAsset>("BadwordTableInAsset");
  TableTypes::Add<BadwordChatTableInAsset>("BadwordChatTableInAsset");
  // The name and chat checks read the loaded tables.
  StringManager::SetBadwordSource(
      []() -> const BadwordList* { return TableManager::Instance()->GetTable<BadwordTable>(); },
      []() -> const BadwordList* { return TableManager::Instance()->GetTable<BadwordChatTable>(); });
}
