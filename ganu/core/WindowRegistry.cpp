/*
 * Keeps a table of window factories by name and a second table of the windows now loaded, and
 * opens windows from them. A factory has to be registered before its name can be opened. Function
 * windows pass a rights check, are built at most once while they live, and are found again through
 * the loaded table; dialogs run by name skip both the check and that table and belong to the
 * caller.
 */
#include "ganu/core/WindowRegistry.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <map>
#include <stdexcept>

#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "platform/widgets/WindowOpening.h"
#include "platform/widgets/WindowPlacement.h"

namespace ganu {

namespace {
std::map<QString, WindowFactory>& factories() {
  // Built at the first call, so a registration made during static initialisation finds the map
  // ready.
  static std::map<QString, WindowFactory> registered;
  return registered;
}
std::map<QString, QPointer<QWidget>>& loaded() {
  // A QPointer turns null when its window is destroyed, so a closed window's entry stays but reads
  // as not loaded.
  static std::map<QString, QPointer<QWidget>> windows;
  return windows;
}
}  // namespace

void registerWindow(const QString& windowName, WindowFactory factory) {
  factories()[windowName] = std::move(factory);
}

void unregisterWindow(const QString& windowName) { factories().erase(windowName); }

bool isWindowRegistered(const QString& windowName) { return factories().count(windowName) > 0; }

std::vector<QString> registeredWindowNames() {
  std::vector<QString> names;
  for (const auto& [name, factory] : factories()) names.push_back(name);
  return names;
}

WindowFactory windowFactory(const QString& windowName) {
  auto it = factories().find(windowName);
  // Looked up with find, as operator[] would insert an empty factory that isWindowRegistered then
  // counts.
  return it == factories().end() ? WindowFactory{} : it->second;
}

QWidget* loadedWindow(const QString& windowName) {
  auto it = loaded().find(windowName);
  QWidget* w = it == loaded().end() ? nullptr : it->second.data();
  // One whose opening read failed is going: the next opening makes a new one, which reads again.
  return w && !platform::openingFailed(*w) ? w : nullptr;
}

QWidget* loadWindow(const QString& windowName) {
  if (QWidget* w = loadedWindow(windowName)) return w;
  const WindowFactory factory = windowFactory(windowName);
  if (!factory) throw std::logic_error("no window registered under this name");
  QWidget* w = factory();
  if (!w) throw std::runtime_error("the window could not be loaded");
  w->setAttribute(Qt::WA_DeleteOnClose);
  if (w->objectName().isEmpty()) w->setObjectName(windowName);
  // Wherever the desktop cascades it, a window comes up whole on its screen; one that places itself keeps its place.
  platform::keepWholeOnScreen(w);
  // Replaces the entry left by a closed window or by one whose opening read failed.
  loaded()[windowName] = w;
  return w;
}

std::unique_ptr<QWidget> runDialogByName(const QString& windowName,
                                         const std::vector<std::pair<const char*, QVariant>>& properties) {
  const WindowFactory factory = windowFactory(windowName);
  if (!factory) return nullptr;
  std::unique_ptr<QWidget> window(factory());
  auto* dialog = qobject_cast<QDialog*>(window.get());
  // A window that is no QDialog is destroyed here by the unique_ptr.
  if (!dialog) return nullptr;
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);  // the caller reads its answers after it closes
  platform::keepWholeOnScreen(dialog);
  // Set before exec, which blocks until the dialog closes.
  for (const auto& [name, value] : properties) dialog->setProperty(name, value);
  dialog->exec();
  return window;
}

QWidget* openFunctionWindow(int item, const QString& displayName, const QString& windowName) {
  if (!isWindowRegistered(windowName)) return nullptr;
  const Session& s = session();
  // Asked at every opening, even when the window is already loaded.
  if (!CheckFunctionRight(1, s.gUserId, s.gUserPwdHash, item, displayName)) return nullptr;
  QWidget* w = loadWindow(windowName);
  if (w->isMinimized()) w->showNormal();
  w->show();
  if (platform::openingFailed(*w)) return nullptr;  // its opening read failed: said, and it does not open
  w->raise();
  w->activateWindow();
  return w;
}

}  // namespace ganu
