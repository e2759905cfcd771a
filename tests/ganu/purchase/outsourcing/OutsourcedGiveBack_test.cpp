// An outsourced delivery that sends its material, stored anew elsewhere after the window read it, is given back
// as stored by its delete and its edit, or refused until shown again: stock agrees with the stored deliveries after
// every step.
#include "tests/ganu/purchase/outsourcing/OutsourcedFixture.h"
#include "tests/support/GiveBackTable.h"

namespace ganu::purchase::outsourcing::test {
namespace {

TEST_F(OutsourcedTest, AnOutsourcedDeliveryStoredAnewElsewhereIsGivenBackAsStoredByTheDeleteAndTheEdit) {
  ganu::test::expectGivenBackAsStored(
      {&Session::gConnSubTrade, QStringLiteral("委出單"), QStringLiteral("帶料, Ts, 廠商編號, 廠商名稱"),
       QStringLiteral("1, 0, 'F1', '加工廠'"), -1},
      {*prompter, secondComputer(), [this] { return open(); }, [this] { closeWindows(); }});
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
