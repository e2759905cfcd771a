// The frame of the line lists: the list grows and shrinks with the window, keeping its margins, and the foot
// controls keep their distance from the bottom; a window below the rule's least size leaves everything in place.
#include "ganu/documents/LineImportDialog.h"

#include <QApplication>
#include <QPushButton>

#include "platform/services/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::documents {
namespace {

// A bare dialog with one list and two buttons at fixed places, so the tests see the resizing rule
// alone. All places are in twips and converted for this dialog.
class List : public LineImportDialog {
 public:
  using Rule = SizeRule;
  explicit List(SizeRule rule) : LineImportDialog({QStringLiteral("Trade"), QStringLiteral("TestLWs"), QStringLiteral("900,"), 1}, nullptr) {
    fa = new grid::FlexGrid(this);
    fa->setGeometry(platform::twipsRect(this, 90, 600, 5000, 2000));
    ok = new QPushButton(this);
    ok->setGeometry(platform::twipsRect(this, 4000, 2700, 900, 400));
    note = new QPushButton(this);
    note->setGeometry(platform::twipsRect(this, 100, 2700, 900, 400));
    // Called last, once the list and both buttons exist and have their places. The number beside
    // each button is how far above the common foot line it sits: 0 for ok, 120 for note.
    followWindowSize(rule, {{ok, 0}, {note, 120}});
  }
  QPushButton* ok = nullptr;
  QPushButton* note = nullptr;
};

using ListTest = test::DataFolderTest;

TEST_F(ListTest, TheListAndTheFootFollowTheWindowAboveTheRulesLeastSize) {
  struct Case {
    List::Rule rule;
    int width, height;
    bool follows;
  };
  // An empty rule keeps its defaults, under which a height of 6000 follows and 2900 does not. The
  // last case is 1080 high, one below the 1081 in its rule.
  const Case cases[] = {{{}, 9000, 6000, true},
                        {{}, 9000, 2900, false},
                        {{180, 1080, 1081, 181}, 6000, 4000, true},
                        {{180, 1080, 1081, 181}, 6000, 1080, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    List dialog(c.rule);
    dialog.show();
    // Taken after show() and before the resize, so the cases that must not follow are compared
    // with the layout as first shown.
    const QRect grid = dialog.fa->geometry();
    const int okTop = dialog.ok->y();
    dialog.resize(platform::twipsToPx(&dialog, c.width), platform::twipsToPx(&dialog, c.height));
    QApplication::processEvents();
    // The expected places come from the size the window really got, since a size in twips is
    // rounded to whole pixels.
    const int height = platform::pxToTwips(&dialog, dialog.height()), width = platform::pxToTwips(&dialog, dialog.width());
    if (!c.follows) {
      EXPECT_EQ(dialog.fa->geometry(), grid);
      EXPECT_EQ(dialog.ok->y(), okTop);
    } else {
      EXPECT_EQ(dialog.fa->width(), platform::twipsToPx(&dialog, width - c.rule.widthMargin));
      EXPECT_EQ(dialog.fa->height(), platform::twipsToPx(&dialog, height - c.rule.heightMargin));
      EXPECT_EQ(dialog.ok->y(), platform::twipsToPx(&dialog, height - 505));
      // At a height of 4000 the ok button stands at 3495 and note at 3375.
      EXPECT_EQ(dialog.note->y(), platform::twipsToPx(&dialog, height - 505 - 120));
    }
    dialog.close();
  }
}

}  // namespace
}  // namespace ganu::documents
