#pragma once
// The user-interface language index; stored by name in the "lang" preference and by value in the
// player's options.
#include <cstdint>

#include "platform/enum_names.h"

enum class ELanguage : int32_t {
  en = 0,
  ko = 1,
  jp = 2,
  zh = 3,
  pt = 4,
  id = 5,
};

template <class = void>
constexpr auto DescribeEnum(ELanguage) {
  using enum ELanguage;
  return platform::MakeEnumTable<ELanguage>("ELanguage",
                                        {{"en", en}, {"ko", ko}, {"jp", jp}, {"zh", zh}, {"pt", pt}, {"id", id}});
}
