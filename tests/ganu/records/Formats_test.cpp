// The one price text of the session's price format, with and without digit groups, as each place writes it.
#include "ganu/records/FieldMap.h"

#include "tests/support/SessionFixture.h"

namespace ganu::records {
namespace {

class FormatsTest : public test::SessionTest {};

TEST_F(FormatsTest, APriceIsWrittenInThePriceFormatWithOrWithoutDigitGroups) {
  using formats::Grouping;
  const struct {
    const char* format;
    double value;
    const char* plain;
    const char* grouped;
  } cases[] = {
      {"0", 1234567.5, "1234568", "1,234,568"}, {"0.00", 1234.567, "1234.57", "1,234.57"},
      {"0.00", -2.675, "-2.68", "-2.68"},      {"0", 0, "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    session.gPriceFmt = QString::fromLatin1(c.format);
    EXPECT_EQ(formats::priceText(c.value, Grouping::None), QLatin1String(c.plain));
    EXPECT_EQ(formats::priceText(c.value, Grouping::Thousands), QLatin1String(c.grouped));
  }
}

}  // namespace
}  // namespace ganu::records
