#pragma once
// The demo's report of a hero's inventory, kept apart so that the entry point does not see the
// inventory's header.

class HeroData;

namespace app {

// Prints the hero's inventory by type, the worn slots, the quick slots and stones, and the charm
// totals, one line each.
void ReportInventory(const HeroData& hero);

}  // namespace app
