#pragma once
#include <QStringList>

#include "ganu/master/picker/frmPRTList.h"
#include "ganu/master/picker/frmPRTListHs.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::picker::test {

// The picker windows over the delivered databases: quantity and price formats, the user's product terms, a
// specification mark, the picker's members as a delivery note sets them, and no product yet. Open picker and
// history windows are closed after each test.
class PickerTest : public ganu::test::DataFolderTest {
 protected:
  static inline const QString kMark = QStringLiteral("＊");

  PickerTest();
  ~PickerTest() override;

  struct Product {
    QString code;
    QString name;
    QString category = QStringLiteral("成品");
    double stock = 0;
    double selling = 0;
    double cost = 0;
    bool variants = false;
    bool suspended = false;
    QString unit = QStringLiteral("個");
  };
  void addProduct(const Product& p);
  void addVariant(const QString& code, const QString& spec, double stock, double selling, double cost, int item);
  // Products P01 .. Pnn named 品nn.
  void addNumberedProducts(int count);

  // Opens the picker as a document window does.
  frmPRTList* openPicker(const QString& kind = QStringLiteral("出貨"));
  // The codes the list shows, top to bottom.
  static QStringList listedCodes(const frmPRTList& picker);
  // Makes `row` current and clicks it as the user does.
  static void clickRow(frmPRTList& picker, int row);
};

}  // namespace ganu::picker::test
