// The number boxes of the trade and production documents' settings dialogs: a row height is stored as the number
// typed, read as every typed number is ("1,200" is 1200), and a text that is no number counts as 0, so it is stored
// as the floor of 200; the delivery note's factor stores its number value, 0 for a text that is none. Nothing is
// refused and no message is shown.
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>

#include "ganu/production/notes/frmDGPrt_SET.h"
#include "ganu/production/workorders/frmDEwk_SET.h"
#include "ganu/purchase/orders/frmDBuy_SET.h"
#include "ganu/purchase/outsourcing/frmDEntDvr_SET.h"
#include "ganu/purchase/outsourcing/frmDEntImp_SET.h"
#include "ganu/purchase/receipts/frmDIMP_SET.h"
#include "ganu/purchase/requisitions/frmDCmp_SET.h"
#include "ganu/purchase/returns/frmDIRtn_SET.h"
#include "ganu/sales/delivery/frmDDvr_SET.h"
#include "ganu/sales/orders/frmDCusOrder_SET.h"
#include "ganu/sales/quotations/frmDQuote_SET.h"
#include "ganu/sales/returns/frmDBRtn_SET.h"
#include "ganu/sales/returns/frmDDRtn_SET.h"
#include "tests/support/SessionFixture.h"

namespace ganu::documents {
namespace {

// A dialog open with its row-height box and its 套用 button.
struct OpenDialog {
  std::unique_ptr<QDialog> dialog;
  QLineEdit* rowHeight;
  QPushButton* apply;
};

template <class Dialog>
OpenDialog opened() {
  auto d = std::make_unique<Dialog>();
  QLineEdit* box = d->Text1;
  QPushButton* apply = d->CmdKs;
  return {std::move(d), box, apply};
}

struct Typed {
  QString text;
  const char* stored;
};

class SettingsNumberBoxesTest : public test::SessionTest {
 protected:
  QString trade(const QString& key) const { return settings->get(QStringLiteral("Trade"), key, QStringLiteral("-")); }
  const std::vector<Typed> noNumbers{{QStringLiteral("abc"), nullptr},      {QStringLiteral("1e400"), nullptr},
                                     {QStringLiteral("Infinity"), nullptr}, {QString(400, u'9'), nullptr},
                                     {QStringLiteral("12abc"), nullptr},    {QString(), nullptr}};
};

TEST_F(SettingsNumberBoxesTest, ARowHeightThatIsNoNumberIsStoredAsTheFloorAndANumberAsRead) {
  const std::pair<const char*, std::function<OpenDialog()>> dialogs[] = {
      {"CusOrder", opened<sales::orders::frmDCusOrder_SET>},  {"Quote", opened<sales::quotations::frmDQuote_SET>},
      {"Dvr", opened<sales::delivery::frmDDvr_SET>},          {"DRtn", opened<sales::returns::frmDDRtn_SET>},
      {"BRtn", opened<sales::returns::frmDBRtn_SET>},          {"Buy", opened<purchase::orders::frmDBuy_SET>},
      {"Imp", opened<purchase::receipts::frmDIMP_SET>},       {"IRtn", opened<purchase::returns::frmDIRtn_SET>},
      {"DCmp", opened<purchase::requisitions::frmDCmp_SET>},  {"EntDvr", opened<purchase::outsourcing::frmDEntDvr_SET>},
      {"EntImp", opened<purchase::outsourcing::frmDEntImp_SET>}, {"Ewk", opened<production::workorders::frmDEwk_SET>},
      {"GPrt", opened<production::notes::frmDGPrt_SET>}};
  std::vector<Typed> typed = noNumbers;
  for (Typed& t : typed) t.stored = "200";
  typed.insert(typed.end(), {{QStringLiteral("1,200"), "1200"}, {QStringLiteral("1 200"), "1200"},
                             {QStringLiteral(" 1 2"), "200"},   {QStringLiteral("250.5"), "250.5"}});
  for (const auto& [name, open] : dialogs) {
    for (const Typed& t : typed) {
      SCOPED_TRACE(std::string(name) + " " + t.text.left(12).toStdString());
      OpenDialog d = open();
      d.rowHeight->setText(t.text);
      prompter->clear();
      d.apply->click();
      EXPECT_TRUE(prompter->shown.empty());
      EXPECT_EQ(d.rowHeight->text(), QString::fromLatin1(t.stored));
      // The dialog's one row-height key holds what the box shows.
      QStringList heights;
      for (const auto& [k, value] : settings->all(QStringLiteral("Trade")))
        if (k.endsWith(QStringLiteral("LHW"))) heights << value;
      EXPECT_EQ(heights, QStringList{QString::fromLatin1(t.stored)});
      settings->remove(QStringLiteral("Trade"));
    }
  }
}

TEST_F(SettingsNumberBoxesTest, TheDeliveredFactorStoresItsNumberValueAndATextThatIsNoneAs0) {
  std::vector<Typed> typed = noNumbers;
  for (Typed& t : typed) t.stored = "0";
  typed.insert(typed.end(), {{QStringLiteral("1,200"), "1200"}, {QStringLiteral(" 1 2"), "12"},
                             {QStringLiteral("87.5"), "87.5"}});
  for (const Typed& t : typed) {
    SCOPED_TRACE(t.text.left(12).toStdString());
    sales::delivery::frmDDvr_SET d;
    d.UDnTxt1->setText(t.text);
    prompter->clear();
    d.CmdKs->click();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(trade(QStringLiteral("DvrMks")), QString::fromLatin1(t.stored));
    EXPECT_EQ(trade(QStringLiteral("DvrLHW")), QStringLiteral("300"));
  }
  // The arrows step from the number the box holds, from 0 for a text that is none.
  sales::delivery::frmDDvr_SET d;
  d.UDnTxt1->setText(QStringLiteral("1e400"));
  d.UDn1Up->click();
  EXPECT_EQ(d.UDnTxt1->text(), QStringLiteral("1"));
  d.Text1->setText(QStringLiteral(" 3 0 0"));
  d.UpDown1Up->click();
  EXPECT_EQ(d.Text1->text(), QStringLiteral("301"));
}

}  // namespace
}  // namespace ganu::documents
