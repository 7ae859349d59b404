#pragma once
// The older shop window and its parts, under their "Legacy." names so that they stand beside the
// current shop's types.
void RegisterLegacyShopTypes();
