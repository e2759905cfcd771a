// The chooser of the source line a removed document line meant, as the window of any document kind lays it out:
// its command buttons stay together at the foot of the window when the user makes the window taller or shorter.
#include "ganu/documents/DeletedLineChooser.h"

#include <QApplication>
#include <QPushButton>

#include "platform/services/Twips.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::documents {
namespace {

class Chooser : public DeletedLineChooser {
 public:
  explicit Chooser(bool declinable) : DeletedLineChooser(nullptr, 4620, 60, QStringLiteral("DvrDelEwLWs"), declinable) {}

 protected:
  std::vector<Column> columns() const override { return {{QStringLiteral("單號"), 1200}, {QStringLiteral("項次"), 600, true}}; }
  Texts texts() const override { return {QStringLiteral("選擇"), QStringLiteral("刪除："), QStringLiteral("。")}; }
};

using ChooserTest = test::DataFolderTest;

TEST_F(ChooserTest, TheButtonsFollowTheFootOfTheWindowWhenItIsResized) {
  for (bool declinable : {false, true}) {
    SCOPED_TRACE(declinable);
    Chooser dialog(declinable);
    dialog.show();
    for (int heightTwips : {6000, 4000}) {
      SCOPED_TRACE(heightTwips);
      dialog.resize(dialog.width(), platform::twipsToPx(&dialog, heightTwips));
      QApplication::processEvents();
      const int foot = platform::twipsToPx(&dialog, int(platform::pxToTwips(&dialog, dialog.height())) - 505);
      EXPECT_EQ(dialog.Cmd_Ok->y(), foot);
      if (declinable) {
        EXPECT_EQ(dialog.Cmd_Cancel->y(), foot);
      }
    }
    dialog.close();
  }
}

}  // namespace
}  // namespace ganu::documents
