#pragma once
// The world templates' component types: the field world and the map loader it holds.
#include <nlohmann/json_fwd.hpp>

struct WorldLinks;

void RegisterWorldComponentTypes();
// The links every world kind reads from its template component.
void ReadWorldLinks(const nlohmann::ordered_json& p, WorldLinks& links);
