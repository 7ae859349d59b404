/*
 * Holds the current pair of integrity texts in one lazily built object that the getters expose by
 * reference and Set and Reset overwrite.
 */
#include "data/table/table_integrity.h"

#include "data/table/utf16_text.h"

namespace {

constexpr std::string_view kDefaultE = "r7Vq2LmX9cTg4NzA";
constexpr std::string_view kDefaultTableKey = "Hd3Kp8Ws1Yb6Qe0Jf5Uc2Ro9";

static_assert(kDefaultE.size() == TableIntegrity::E_LENGTH);
static_assert(kDefaultTableKey.size() == TableIntegrity::TABLE_KEY_LENGTH);

struct Texts {
  std::string e{kDefaultE};
  std::string tableKey{kDefaultTableKey};
};

Texts& Current() {
  static Texts texts;
  return texts;
}

}  // namespace

const std::string& TableIntegrity::e() { return Current().e; }

const std::string& TableIntegrity::TABLE_KEY() { return Current().tableKey; }

bool TableIntegrity::Set(std::string_view e, std::string_view tableKey) {
  // Both lengths, counted in UTF-16 units rather than bytes, are tested before either text is
  // assigned, so a rejected pair cannot leave a mix.
  if (table_text::Utf16Length(e) != E_LENGTH || table_text::Utf16Length(tableKey) != TABLE_KEY_LENGTH) return false;
  Current().e = std::string(e);
  Current().tableKey = std::string(tableKey);
  return true;
}

void TableIntegrity::Reset() { Current() = Texts{}; }
