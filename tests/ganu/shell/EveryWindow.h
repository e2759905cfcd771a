#pragma once
#include <QSet>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/DocumentDialogs.h"

class QWidget;

namespace ganu {
struct Session;
}
namespace ganu::records {
class RecordWindow;
}

namespace ganu::shell::test {

// The delivered captions of the product columns (產品編號, 產品名稱) in `s`. The grids of some document kinds take
// their captions once for the program's run, from the first session that opens one: every test of this program that
// opens them gives the same.
void useDeliveredProductLabels(Session& s);

// Every window of the program registered as the program registers them at start, with the pickers and dialogs the
// window folders install, while the scope lives; then what was there before comes back, so that a later test of the
// same process finds only what it installs itself.
class EveryWindowRegistered {
 public:
  EveryWindowRegistered();
  ~EveryWindowRegistered();
  EveryWindowRegistered(const EveryWindowRegistered&) = delete;
  EveryWindowRegistered& operator=(const EveryWindowRegistered&) = delete;

 private:
  std::vector<std::pair<QString, WindowFactory>> before_;
  // Each scope keeps the one installed now, and puts it back at the end.
  CompositionWindowScope composition_{compositionWindow()};
  ShortageDialogScope shortage_{shortageDialog()};
  PickersScope pickers_{pickers()};
  documents::DocumentDialogs documentDialogs_ = documents::documentDialogs();
};

// Makes each registered window that is a record window, in the order of their names, builds its form and hands it
// to `visit` while it lives. A window that needs what only its caller hands it is passed over; one that deletes
// itself during the visit is let go.
void forEachRecordWindow(const std::function<void(const QString& name, records::RecordWindow& w)>& visit);

// Stores a bare record of the window's header table numbered `number`, which the window shows and lets the user
// edit and delete: a document no statement has taken yet.
void storeBareRecord(const records::RecordWindow& w, const QString& number);

// Closes what a step opened besides its modal dialogs (a window of its own, not among `before`, other than `kept`), so
// that the next step starts alone.
void closeWindowsOpenedSince(const QSet<QWidget*>& before, const QWidget* kept);

}  // namespace ganu::shell::test
