#pragma once
// The bad-word tables: words that a hero name must not contain (BadwordTable) and words masked in
// chat (BadwordChatTable, also refused in names). Words match anywhere in a text, compared on code
// points ordinally and ignoring letter case.
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/badword_list.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

class BadwordInfo {
 public:
  static constexpr CSVData CSV_DATA{"BadwordTable", "id"};

  int32_t id = 0;
  std::string word;

  template <class Self = BadwordInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id), platform::Field("word", &Self::word));
  }
};

class BadwordChatInfo : public BadwordInfo {
 public:
  static constexpr CSVData CSV_DATA{"BadwordChatTable", "id"};
};

// The checks of both tables, over the rows in table order. Rows with an empty word never match.
template <class Row>
class BadwordTableBase : public Table<Row>, public BadwordList {
 public:
  using Table<Row>::Table;

  // True when any row's word occurs in msg.
  bool IsBadword(std::string_view msg) const override;

  // msg with every occurrence of every row's word replaced by "***", row by row, so later words see
  // the earlier replacements. A row with an empty word logs "id :{0} is empty" and is skipped.
  std::string ReplaceBadword(std::string_view msg) const override;

 private:
  // A row's word as last folded; refolded when the row or its word changes.
  struct Folded {
    const Row* row = nullptr;
    std::string word;
    std::u32string folded;
  };
  // The folded words of the rows, in table order, brought up to date.
  const std::vector<Folded>& FoldedWords() const;
  // Which code points and pairs of them the folded text holds (hashed), so that a word whose first
  // pair is absent is passed over without a search.
  void IndexText() const;
  bool MayOccur(const std::u32string& word) const;

  // Reused buffers: a check allocates only its result. Main thread only.
  mutable std::u32string text_;
  mutable std::vector<Folded> folded_;
  mutable std::bitset<1 << 16> pairs_;
  mutable std::bitset<1 << 12> singles_;
};

class BadwordTable : public BadwordTableBase<BadwordInfo> {
 public:
  using BadwordTableBase<BadwordInfo>::BadwordTableBase;
};

class BadwordChatTable : public BadwordTableBase<BadwordChatInfo> {
 public:
  using BadwordTableBase<BadwordChatInfo>::BadwordTableBase;
};

class BadwordTableInAsset : public KeyedTableAsset<BadwordInfo, BadwordTable, &BadwordInfo::id> {
 public:
  ~BadwordTableInAsset() override;
  int SameFrameLoadCount() const override { return 5000; }
  // The row text of the check key: id, "||", word.
  std::string GetDataString(BadwordInfo& row) override { return std::to_string(row.id) + "||" + row.word; }
};

class BadwordChatTableInAsset : public KeyedTableAsset<BadwordChatInfo, BadwordChatTable, &BadwordChatInfo::id> {
 public:
  ~BadwordChatTableInAsset() override;
  int SameFrameLoadCount() const override { return 5000; }
};

extern template class Table<BadwordInfo>;
extern template class BadwordTableBase<BadwordInfo>;
extern template class TableAsset<BadwordInfo, BadwordTable>;
extern template class KeyedTableAsset<BadwordInfo, BadwordTable, &BadwordInfo::id>;
extern template class Table<BadwordChatInfo>;
extern template class BadwordTableBase<BadwordChatInfo>;
extern template class TableAsset<BadwordChatInfo, BadwordChatTable>;
extern template class KeyedTableAsset<BadwordChatInfo, BadwordChatTable, &BadwordChatInfo::id>;
