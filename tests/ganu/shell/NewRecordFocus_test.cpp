// After New every master record window puts the typing in its first box to fill: the code while codes are typed,
// the name when automatic codes lock the code box (the product editor keeps its proposed code open to typing).
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "ganu/master/companies/frmComp.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/master/staff/frmStuf.h"
#include "ganu/shell/frmPassWord.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/shell/ShellFixture.h"

namespace ganu::shell {
namespace {

using NewRecordFocusTest = test::RecordTest;

TEST_F(NewRecordFocusTest, EveryMasterWindowStartsAtItsFirstOpenBox) {
  struct Case {
    const char* name;
    const char* automaticKey;  // the setting that switches automatic codes on; none: always automatic
    std::function<records::RecordWindow*()> open;
    std::function<QWidget*(QWidget*, bool automatic)> firstBox;
  } cases[] = {
      {"frmStuf", "StufSet1", [] { return new staff::frmStuf; },
       [](QWidget* w, bool automatic) { return static_cast<staff::frmStuf*>(w)->box(automatic ? QStringLiteral("姓名") : QStringLiteral("編號")); }},
      {"frmComp", "CompSet1", [] { return new companies::frmComp; },
       [](QWidget* w, bool automatic) { return static_cast<companies::frmComp*>(w)->box(automatic ? QStringLiteral("名稱") : QStringLiteral("編號")); }},
      {"frmPRT", "PRTSet1", [] { return new product::frmPRT; },
       [](QWidget* w, bool) { return static_cast<product::frmPRT*>(w)->Txt_PRT[0]; }},
      {"frmPassWord", nullptr, [] { return new frmPassWord; },
       [](QWidget* w, bool) { return static_cast<frmPassWord*>(w)->box(frmPassWord::kLoginId); }},
  };
  for (const Case& c : cases) {
    for (bool automatic : {false, true}) {
      if (!c.automaticKey && !automatic) continue;
      if (c.automaticKey)
        platform::SaveSetting(QStringLiteral("Settings"), QLatin1String(c.automaticKey),
                              automatic ? QStringLiteral("1") : QStringLiteral("0"));
      std::unique_ptr<records::RecordWindow> w(c.open());
      w->show();
      w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(w.get())) << c.name;
      w->RunToolbarKey(records::keys::New);
      EXPECT_EQ(QApplication::focusWidget(), c.firstBox(w.get(), automatic)) << c.name << " automatic " << automatic;
      w->RunToolbarKey(records::keys::Cancel);
    }
  }
}

}  // namespace
}  // namespace ganu::shell
