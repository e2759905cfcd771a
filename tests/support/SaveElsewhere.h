#pragma once
// A document changed and saved on another computer through its own window, while the test's window shows it.
#include <QString>
#include <functional>

#include "ganu/records/RecordPattern.h"
#include "tests/support/Workstations.h"

namespace ganu::test {

// Another computer (PC-TWO, signed in as "wang", saving as `like` does) opens a `Window` on its last document,
// edits it with `change` and saves it. True when the save went through.
template <class Window>
bool saveElsewhere(const Session& like, const std::function<void(Window&)>& change) {
  Workstation other(like, QStringLiteral("PC-TWO"));
  if (!other.openAsDocumentClerk(like, QStringLiteral("wang"))) return false;
  return other.run([&] {
    Window w;
    w.addProductsDialog = [](QWidget*) {};
    w.show();
    w.RunToolbarKey(records::keys::Edit);
    if (w.mode() != records::RecordMode::Editing) return false;
    change(w);
    w.RunToolbarKey(records::keys::Save);
    return w.mode() == records::RecordMode::Browse;
  });
}

}  // namespace ganu::test
