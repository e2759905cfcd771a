// Asking the shared input dialogs for a value: where the date picker starts, what reaches the date box and over
// which window the picker shows; a picked phrase appended to each kind of text box, and nothing on leaving.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "ganu/dialogs/DialogInputs.h"
#include "ganu/dialogs/frmDate.h"
#include "ganu/dialogs/frmPhrase.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::dialogs {
namespace {

// Runs `answer` on the modal dialog that the next call opens.
template <typename Dialog, typename Answer>
void answerModal(Answer answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "the dialog did not open";
    answer(*dialog);
    if (dialog->isVisible()) dialog->reject();  // never leave a test hanging in a modal loop
  });
}

class DialogInputsTest : public test::DataFolderTest {
 protected:
  DialogInputsTest() {
    openDatabases();
    session.gYMDate = 0;
    session.gDateMask = QStringLiteral("####/##/##");
    session.gDateBlank = QStringLiteral("____/__/__");
    box = new QLineEdit(&window);
    window.show();
  }
  // The picker's start as it shows, then `typed` confirmed (or the picker cancelled when empty).
  QString pickDate(const QString& typed, QWidget* parent = nullptr) {
    QString shown;
    answerModal<frmDate>([&](frmDate& picker) {
      shown = picker.MaskEdBox1->displayText();
      shownParent = picker.parentWidget();
      if (typed.isEmpty()) return picker.Command2->click();
      picker.MaskEdBox1->selectAll();
      picker.MaskEdBox1->del();
      picker.MaskEdBox1->setText(typed);
      picker.Command1->click();
    });
    confirmed = datePickerInput(box, parent);
    return shown;
  }

  QWidget window;
  QLineEdit* box = nullptr;
  QWidget* shownParent = nullptr;
  bool confirmed = false;
};

TEST_F(DialogInputsTest, TheDatePickerStartsOnTheBoxsDateAndOnlyAConfirmedDateReachesTheBox) {
  box->setText(QStringLiteral("2024/03/05"));
  EXPECT_EQ(pickDate(QStringLiteral("2024/04/06")), QStringLiteral("2024/03/05"));
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(box->text(), QStringLiteral("2024/04/06"));
  EXPECT_EQ(shownParent, &window);  // over the box's window unless told otherwise

  QWidget other;
  EXPECT_EQ(pickDate({}, &other), QStringLiteral("2024/04/06"));
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(box->text(), QStringLiteral("2024/04/06"));
  EXPECT_EQ(shownParent, &other);

  // A text that is no date starts on today (the fixture's clock says 2024-01-15).
  box->setText(QStringLiteral("2024/13/45"));
  EXPECT_EQ(pickDate({}), QStringLiteral("2024/01/15"));
  EXPECT_EQ(box->text(), QStringLiteral("2024/13/45"));
}

TEST_F(DialogInputsTest, APickedPhraseIsAppendedToEachKindOfBoxAndLeavingThePickerChangesNothing) {
  session.gConnOther->execute(QStringLiteral("INSERT INTO 片語表 (編號, 片語) VALUES ('A01', '貨到付款')"));
  auto* memo = new QPlainTextEdit(&window);
  auto* combo = new QComboBox(&window);
  combo->setEditable(true);
  box->setText(QStringLiteral("付款："));
  memo->setPlainText(QStringLiteral("付款："));
  combo->setEditText(QStringLiteral("付款："));
  for (QWidget* target : {static_cast<QWidget*>(box), static_cast<QWidget*>(memo), static_cast<QWidget*>(combo)}) {
    answerModal<frmPhrase>([&](frmPhrase& picker) {
      shownParent = picker.parentWidget();
      picker.fa->select(1, 1);
      picker.Command4->click();
    });
    appendPhrase(target);
    EXPECT_EQ(shownParent, &window);
  }
  EXPECT_EQ(box->text(), QStringLiteral("付款：貨到付款"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("付款：貨到付款"));
  EXPECT_EQ(combo->currentText(), QStringLiteral("付款：貨到付款"));

  answerModal<frmPhrase>([](frmPhrase& picker) { picker.close(); });
  appendPhrase(box);
  EXPECT_EQ(box->text(), QStringLiteral("付款：貨到付款"));
}

}  // namespace
}  // namespace ganu::dialogs
