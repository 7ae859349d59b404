#pragma once

// The status window, its growth page and widgets; called by RegisterGrowthWindowTypes.
void RegisterStatusWindowTypes();
