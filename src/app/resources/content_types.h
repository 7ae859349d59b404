#pragma once
// Registers every asset type and component type that the content names, so the catalogue's assets
// and the templates' components can be made by name. Safe to call again.
void RegisterContentTypes();
