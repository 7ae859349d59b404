#pragma once
// Registers the account and meta windows under their type names for templates:
//   UiLoginPopup  isBlock
void RegisterMetaWindowTypes();
