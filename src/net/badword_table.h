#pragma once
// The bad-word tables: words that a hero name must not contain (BadwordTable) and words masked in
// chat (BadwordChatTable, also refused in names). Words match anywhere in a text, compared on code
// points ordinally and ignoring letter case.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/unicode_text.h"
#include "data/csv_data.h"
#include "data/table.h"
#include "data/table_asset.h"
#include "platform/data_asset.h"

class BadwordInfo {
 public:
  static constexpr CSVData CSV_DATA{"BadwordTable", "id"};

  int32_t id = 0;
  std::string word;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &BadwordInfo::id), platform::Field("word", &BadwordInfo::word));
  }
};

class BadwordChatInfo : public BadwordInfo {
 public:
  static constexpr CSVData CSV_DATA{"BadwordChatTable", "id"};
};

// The checks of both tables, over the rows in table order. Rows with an empty word never match.
template <class Row>
class BadwordTableBase : public Table<Row> {
 public:
  using Table<Row>::Table;

  // True when any row's word occurs in msg.
  bool IsBadword(std::string_view msg) const {
    core::FoldCaseInto(text_, msg);
    for (const auto& entry : *this) {
      if (!entry.row) continue;
      core::FoldCaseInto(word_, entry.row->word);
      if (!word_.empty() && text_.find(word_) != std::u32string::npos) return true;
    }
    return false;
  }

  // msg with every occurrence of every row's word replaced by "***", row by row, so later words see
  // the earlier replacements. A row with an empty word logs "id :{0} is empty" and is skipped.
  std::string ReplaceBadword(std::string_view msg) const {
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

 private:
  // Reused folding buffers: a check allocates only its result. Main thread only.
  mutable std::u32string text_;
  mutable std::u32string word_;
};

class BadwordTable : public BadwordTableBase<BadwordInfo> {
 public:
  using BadwordTableBase<BadwordInfo>::BadwordTableBase;
};

class BadwordChatTable : public BadwordTableBase<BadwordChatInfo> {
 public:
  using BadwordTableBase<BadwordChatInfo>::BadwordTableBase;
};

class BadwordTableInAsset : public TableAsset<BadwordInfo, BadwordTable> {
 public:
  std::unique_ptr<BadwordTable> CreateTable(int capacity) override { return std::make_unique<BadwordTable>(capacity); }
  int32_t GetKey(BadwordInfo& row) override { return row.id; }
  int SameFrameLoadCount() const override { return 5000; }
  // The row text of the check key: id, "||", word.
  std::string GetDataString(BadwordInfo& row) override { return std::to_string(row.id) + "||" + row.word; }
};

class BadwordChatTableInAsset : public TableAsset<BadwordChatInfo, BadwordChatTable> {
 public:
  std::unique_ptr<BadwordChatTable> CreateTable(int capacity) override {
    return std::make_unique<BadwordChatTable>(capacity);
  }
  int32_t GetKey(BadwordChatInfo& row) override { return row.id; }
  int SameFrameLoadCount() const override { return 5000; }
};
