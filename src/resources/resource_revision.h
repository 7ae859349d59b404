#pragma once
// A count that moves on whenever a look-up of the resource manager that drawing uses may answer
// differently (an atlas or a data asset arrives, a manager is made or goes), so that a drawing
// which kept the answers of its look-ups knows when to look again.
#include <cstdint>

namespace resource_revision {

uint64_t Current();
void Advance();

}  // namespace resource_revision
