#pragma once
// The title screen's question before extra resources are downloaded, with the download size in
// mebibytes. The title scene shows the popup's object, opens it and waits for the answer.
//
// The template's parts: "Popup" (panel, may carry the title's UILayoutSorter), "Popup/Title",
// "Popup/Message", "Popup/BtnCancel" and "Popup/BtnOk" (each with a "Text" label).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

class UIAssetDownloadConfirmPopup : public platform::Component {
 public:
  static constexpr const char* MESSAGE_FORAMT = "추가 리소스를 다운로드 합니다.<br><br>Download size : {0:0.##}mb";

  // downloadSize in bytes.
  void Open(int64_t downloadSize, std::function<void(bool)> callback);
  // The message for a size: the byte count times 2^-20 in single precision, at most two decimals.
  static std::string Message(int64_t downloadSize);

  void OnClickOk() { Answer(true); }
  void OnClickCancel() { Answer(false); }

  platform::Label* MessageLabel() const { return txtMessage; }

 protected:
  void Awake() override;

 private:
  void Answer(bool accepted);

  platform::Label* txtMessage = nullptr;
  std::function<void(bool)> callback;
};
