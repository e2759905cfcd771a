// The requisition, stock-in and inspection notes hand the keyboard back to the find box after a save and a cancel,
// wherever the focus was: in the lines or in the date box that browsing locks.
#include <functional>

#include "ganu/production/notes/frmDFmPrt.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "ganu/production/notes/frmDInStock.h"
#include "tests/ganu/production/notes/NoteFixture.h"
#include "tests/support/KeyInput.h"

namespace ganu::production::notes::test {
namespace {

using ganu::test::focused;
using ganu::test::pressKey;
using records::RecordMode;

class NoteFocusTest : public NoteTest {
 public:
  template <class W>
  documents::NoteWindow* openNote() {
    return open<W>();
  }
};

// The three notes whose header the keyboard walks.
struct NoteCase {
  const char* name;
  std::function<documents::NoteWindow*(NoteFocusTest&)> open;
};
const NoteCase kNotes[] = {
    {"requisition", [](NoteFocusTest& t) { return t.openNote<frmDGPrt>(); }},
    {"stock-in", [](NoteFocusTest& t) { return t.openNote<frmDInStock>(); }},
    {"inspection", [](NoteFocusTest& t) { return t.openNote<frmDFmPrt>(); }},
};

TEST_F(NoteFocusTest, SaveAndCancelLeaveTheFocusInTheFindBox) {
  for (const NoteCase& c : kNotes) {
    SCOPED_TRACE(c.name);
    documents::NoteWindow* w = c.open(*this);
    pressKey(w, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    w->fa->setFocus();
    pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
    EXPECT_EQ(focused(), w->TxtFind) << "after save";

    pressKey(w, Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    w->MBox_Imp0->setFocus();
    pressKey(w->MBox_Imp0, Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Browse);
    EXPECT_EQ(focused(), w->TxtFind) << "after cancel";

    pressKey(w, Qt::Key_A, Qt::AltModifier);
    w->fa->setFocus();
    pressKey(w->fa, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(focused(), w->TxtFind) << "after a cancelled new note";
  }
}

// Tab walks the header as Enter does: from the date box, three steps of Tab land where three steps of Enter do (the
// department or supplier code, never the date picker, the stock box or the inspection kind).
TEST_F(NoteFocusTest, TabFollowsTheEnterChainFromTheDate) {
  for (const NoteCase& c : kNotes) {
    SCOPED_TRACE(c.name);
    documents::NoteWindow* w = c.open(*this);
    const auto walk = [w](Qt::Key key) {
      pressKey(w, Qt::Key_A, Qt::AltModifier);
      EXPECT_EQ(w->mode(), RecordMode::Adding);
      w->MBox_Imp0->setFocus();
      std::vector<QWidget*> reached;
      for (int step = 0; step < 3; ++step) {
        pressKey(focused(), key);
        reached.push_back(focused());
      }
      pressKey(focused(), Qt::Key_C, Qt::AltModifier);
      return reached;
    };
    const std::vector<QWidget*> byEnter = walk(Qt::Key_Return);
    ASSERT_NE(byEnter.front(), w->Cmd_Date0);
    EXPECT_EQ(walk(Qt::Key_Tab), byEnter);
  }
}

}  // namespace
}  // namespace ganu::production::notes::test
