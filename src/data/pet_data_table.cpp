/*
 * Builds a fresh vector of non-owning row pointers, usable while the rows live.
 */
#include "data/pet_data_table.h"

std::vector<const PetData*> PetDataTable::GetLIst() const {
  std::vector<const PetData*> rows;
  rows.reserve(Count());
  for (const auto& entry : Entries()) rows.push_back(entry.row.get());
  return rows;
}
