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
  // Every window's own question first: a cancel at any of them keeps every window as it was.
  std::vector<const OpenWindow*> agreed;
  for (const OpenWindow& w : windows) {
    if (w.askToClose && !w.askToClose()) {
      for (const OpenWindow* a : agreed)
        if (a->keepOpen) a->keepOpen();
      return false;
    }
    agreed.push_back(&w);
  }
  // A window that still refuses (a run under way) keeps the job from running, and the windows after it open.
  for (size_t i = 0; i < windows.size(); ++i) {
    if (windows[i].close()) continue;
    for (size_t j = i + 1; j < windows.size(); ++j)
      if (windows[j].keepOpen) windows[j].keepOpen();
    return false;
  }
  return true;
}

}  // namespace ganu
