#include "ganu/core/ClosingWindows.h"

#include "ganu/core/Session.h"

namespace ganu {

bool CloseOtherForms() {
  Session& s = session();
  const std::vector<OpenWindow> windows = s.ui.otherWindows();
  if (windows.empty()) return true;
  QString captions;
  for (const OpenWindow& w : windows) captions += w.caption + QLatin1Char('\n');
  const platform::Answer answer = platform::prompter().message(
      QStringLiteral("系統偵測到上有：\n") + captions + QStringLiteral("表單尚在使用中，確定強制關閉以備執行本功能？"),
      QStringLiteral("執行本功能需關閉全部表單"), platform::Icon::Information, platform::Buttons::OkCancel);
  if (answer != platform::Answer::Ok) return false;
  for (const OpenWindow& w : windows) w.close();
  return true;
}

}  // namespace ganu
