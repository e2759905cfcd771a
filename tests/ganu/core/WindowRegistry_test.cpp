// Windows by name: the one loaded instance, and a dialog run by name through its property protocol.
#include "ganu/core/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace ganu {
namespace {

// A dialog that answers with twice the number it was given, as a picker answers through its properties.
class DoublingDialog : public QDialog {
 public:
  int exec() override {
    setProperty("Answer", property("Given").toInt() * 2);
    return Accepted;
  }
};

TEST(WindowRegistryTest, ADialogRunByNameTakesItsPropertiesAndIsReadAfterItCloses) {
  registerWindow(QStringLiteral("frmDoubling"), [] { return new DoublingDialog; });
  registerWindow(QStringLiteral("frmPlain"), [] { return new QWidget; });
  const std::unique_ptr<QWidget> answered = runDialogByName(QStringLiteral("frmDoubling"), {{"Given", 21}});
  ASSERT_NE(answered, nullptr);
  EXPECT_EQ(answered->property("Answer").toInt(), 42);
  // A window of a subsystem not in the program, or one that is no dialog, gives nothing to read.
  EXPECT_EQ(runDialogByName(QStringLiteral("frmMissing")), nullptr);
  EXPECT_EQ(runDialogByName(QStringLiteral("frmPlain")), nullptr);

  // The one instance: a second load finds the first until it is closed.
  QWidget* first = loadWindow(QStringLiteral("frmPlain"));
  EXPECT_EQ(loadWindow(QStringLiteral("frmPlain")), first);
  EXPECT_EQ(loadedWindow(QStringLiteral("frmPlain")), first);
  delete first;
  EXPECT_EQ(loadedWindow(QStringLiteral("frmPlain")), nullptr);
  unregisterWindow(QStringLiteral("frmDoubling"));
  unregisterWindow(QStringLiteral("frmPlain"));
}

}  // namespace
}  // namespace ganu
