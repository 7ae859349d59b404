#pragma once
// The named dictionaries that table rows store, one per key and value type.
#include <cstdint>
#include <string>

#include "core/serialize_dictionary.h"
#include "model/items/item_grade.h"
#include "model/items/item_option.h"

class Dic_ItemGrade_Int : public QD::SerializeDictionary<ItemGrade, int32_t> {};
class Dic_Int_String : public QD::SerializeDictionary<int32_t, std::string> {};
class Dic_ItemOption_Float : public QD::SerializeDictionary<ItemOption, float> {};
class Dic_Int_Int : public QD::SerializeDictionary<int32_t, int32_t> {};
