/*
 * Looks up its labels on waking and writes the app version at each enabling, skipping a version
 * label that was not found.
 */
#include "app/scenes/ui_cover_canvas.h"

#include "model/player/zelra_statics.h"
#include "ui/framework/ui_parts.h"


void UICoverCanvas::Awake() {
  _txt_version = UI::FindPart<platform::Label>(node(), "Version");
  _txt_info = UI::FindPart<platform::Label>(node(), "Info");
}

void UICoverCanvas::OnEnable() {
  if (_txt_version != nullptr) _txt_version->SetText(ZELRA::ZELRAStatics::GetAppVersion());
}

