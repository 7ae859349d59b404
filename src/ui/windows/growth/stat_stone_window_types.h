#pragma once
// Registers the stat-stone window, its pages and widgets, and the stone detail popup.
void RegisterStatStoneWindowTypes();
