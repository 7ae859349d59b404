#include "ui/windows/inventory/inventory_window_types.h"

#include "platform/component_types.h"

void RegisterInventoryWindowTypes() {
}
