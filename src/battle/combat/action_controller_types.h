#pragma once
// The action controllers that character templates name.
void RegisterActionControllerComponentTypes();
