/*
 * Builds the message for a cell that failed to convert, with the field's name, its type and the
 * raw text.
 */
#include "data/table/csv_field_info.h"

namespace csv_detail {

std::string ConvertErrorText(std::string_view error, std::string_view name, std::string_view type, std::string_view value) {
  return "convert error :" + std::string(error) + "  convertInfo : { name : " + std::string(name) +
         ", type : " + std::string(type) + ", value : " + std::string(value) + "}";
}

}  // namespace csv_detail
