/*
 * Stores settings as texts, runs LoadSystemParameters and checks the session fields it fills. A
 * missing key gives a default, while a stored text is converted, clamped, padded or refused
 * depending on the field. Date-dependent fields are worked out from the test clock at load time,
 * so the clock must be set before the load. Fields are assigned one after another: a value that
 * cannot be converted throws, and the fields before it keep their new values while those after it
 * keep their old ones.
 */
#include "ganu/core/SystemParameters.h"

#include "tests/support/SessionFixture.h"

namespace ganu {
namespace {

class SystemParametersTest : public test::SessionTest {
 protected:
  // Writes only to the store; the session does not change until the next LoadSystemParameters.
  void set(const char* section, const char* key, const char* value) {
    settings->save(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf8(value));
  }
};

TEST_F(SystemParametersTest, EmptyStoreGivesTheDefaults) {
  LoadSystemParameters();  // today is 2024-01-15
  EXPECT_EQ(session.gYMDate, 1);
  // 2024 is ROC year 113 (2024 − 1911), so the year needs three places in the mask, the blank and
  // the year format.
  EXPECT_EQ(session.gDateMask, QStringLiteral("###/##/##"));
  EXPECT_EQ(session.gDateBlank, QStringLiteral("___/__/__"));
  EXPECT_EQ(session.gROCYearFmt, QStringLiteral("000"));
  for (const QString* f : {&session.gQtyFmt, &session.gPriceFmt, &session.gAmtFmt, &session.gAcctFmt}) {
    EXPECT_EQ(*f, QStringLiteral("0"));
  }
  EXPECT_DOUBLE_EQ(session.gTaxRateOut, 0.05);
  EXPECT_DOUBLE_EQ(session.gTaxRateIn, 0.05);
  EXPECT_EQ(session.gPrtNoLabel, QStringLiteral("產品編號"));
  EXPECT_EQ(session.gPrtNaLabel, QStringLiteral("產品名稱"));
  EXPECT_EQ(session.gSpecMark, QStringLiteral("《"));
  EXPECT_EQ(session.gPrtLevel, 2);
  EXPECT_EQ(session.gADStock, 1);
  EXPECT_EQ(session.gCTmA, 0);
  EXPECT_EQ(session.gCUnit, 0);
  // Every entry of a list ends with a bar, the last one too.
  EXPECT_EQ(session.gUnitList, QStringLiteral("支|個|組|只|打|箱|盒|pcs|台|"));
  EXPECT_EQ(session.gTradNoteList, QStringLiteral("帶料|加工|無帶料|"));
  EXPECT_EQ(session.gTradNoteList2, QStringLiteral("1籃|1箱|1組|"));
  EXPECT_EQ(session.gLocalCurrency, QStringLiteral("NT$"));
  EXPECT_EQ(session.gTLockCol, 0);
  EXPECT_EQ(session.gTNewStock, 0);
  EXPECT_EQ(session.gP2mSCnt, 8);
  // ROC year 113, month 01 and day 15: by default all three parts are in the prefix.
  EXPECT_EQ(session.gDocNoPrefix, QStringLiteral("1130115"));
  EXPECT_EQ(session.gDocNoDigits, QStringLiteral("3"));
  EXPECT_EQ(session.gDefTax, 0);
  EXPECT_EQ(session.gPicSufA, QStringLiteral("_A"));
  EXPECT_EQ(session.gPicSufB, QStringLiteral("_B"));
  // The data folder's own picture folder, which every workstation of the data folder shares.
  EXPECT_EQ(session.gPicDir, session.services.userFolder + QStringLiteral("/Pic/"));
  EXPECT_EQ(session.gWks, 0);
  EXPECT_EQ(session.gCmpLogo, QString());
  EXPECT_EQ(session.gAutoCm, 2);
  EXPECT_EQ(session.gTradStSpe, 0);
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(SystemParametersTest, StoredValuesAreConverted) {
  set("Settings", "QuDou", "2");
  set("Settings", "PrDou", "7");
  set("Settings", "AmDou", "abc");  // no number reads 0
  set("Settings", "AcDou", "5");
  set("Settings", "Dtax", "10");
  set("Settings", "Itax", "5.5%");
  set("Settings", "PRTNo2", "品號");
  set("Settings", "PRTSet6", "支,箱");
  set("Settings", "TradSmNote", "");
  set("Settings", "ComSet1", "US$");
  set("Sys", "PrtLevel", "9");
  set("Sys", "AutoNumSet4", "4.0");
  set("Sys", "Pic_A", "X");
  set("Sys", "Pic_B", "小圖片");
  set("Sys", "PicDir", "/srv/圖片/");
  set("ACC", "AutoCm", "0");
  LoadSystemParameters();
  EXPECT_EQ(session.gQtyFmt, QStringLiteral("0.00"));
  // 7 is a valid byte but more than five decimals, so DecimalsFormat gives an empty format and the
  // load goes on.
  EXPECT_EQ(session.gPriceFmt, QString());
  EXPECT_EQ(session.gAmtFmt, QStringLiteral("0"));
  EXPECT_EQ(session.gAcctFmt, QStringLiteral("0.00000"));
  EXPECT_DOUBLE_EQ(session.gTaxRateOut, 0.10);
  // The tax rate is stored in percent and may carry a percent sign: 5.5 becomes 0.055.
  EXPECT_DOUBLE_EQ(session.gTaxRateIn, 0.055);
  EXPECT_EQ(session.gPrtNoLabel, QStringLiteral("品號"));
  // The stored list separates with commas; loading turns them into bars and closes the last entry.
  EXPECT_EQ(session.gUnitList, QStringLiteral("支|箱|"));
  EXPECT_EQ(session.gTradNoteList, QString());  // stored empty: empty list, not the default
  EXPECT_EQ(session.gTradNoteList2, QStringLiteral("1籃|1箱|1組|"));
  EXPECT_EQ(session.gLocalCurrency, QStringLiteral("US$"));
  EXPECT_EQ(session.gPrtLevel, 9);
  // The digit count passes through a number, so "4.0" comes out as "4".
  EXPECT_EQ(session.gDocNoDigits, QStringLiteral("4"));
  // Picture suffixes are exactly two characters: a shorter one is filled with a space and a longer
  // one is cut, counting characters and not bytes.
  EXPECT_EQ(session.gPicSufA, QStringLiteral("X "));
  EXPECT_EQ(session.gPicSufB, QStringLiteral("小圖"));
  EXPECT_EQ(session.gPicDir, QStringLiteral("/srv/圖片/"));
  EXPECT_EQ(session.gAutoCm, 0);
}

TEST_F(SystemParametersTest, HalfPageLineCountIsClamped) {
  // The limits are 2 and 14: a stored 20 becomes 14 and a stored 1 becomes 2, while values between
  // them stay.
  const struct {
    const char* stored;
    int lines;
  } cases[] = {{"20", 14}, {"14", 14}, {"8", 8}, {"2", 2}, {"1", 2}, {"0", 2}, {"", 2}};
  for (const auto& c : cases) {
    set("Sys", "P2mSCnt", c.stored);
    LoadSystemParameters();
    EXPECT_EQ(session.gP2mSCnt, c.lines) << c.stored;
  }
}

TEST_F(SystemParametersTest, DocumentNumberPrefix) {
  // A year setting of 0 gives the ROC year, and 1 or the unreadable "x" the Western one. Month and
  // day are added only for the value 1, so {"x", "2", "2"} leaves just 2024. With the year at 0
  // and the day at 1, 113 and 15 make 11315.
  const struct {
    const char* year;
    const char* month;
    const char* day;
    const char* prefix;
  } cases[] = {
      {"1", "0", "0", "2024"}, {"1", "1", "1", "20240115"}, {"0", "1", "0", "11301"}, {"0", "0", "1", "11315"},
      {"0", "0", "0", "113"},  {"x", "2", "2", "2024"},
  };
  for (const auto& c : cases) {
    set("Sys", "AutoNumSet3", c.year);
    set("Sys", "AutoNumSet1", c.month);
    set("Sys", "AutoNumSet2", c.day);
    LoadSystemParameters();
    EXPECT_EQ(session.gDocNoPrefix, QString::fromLatin1(c.prefix)) << c.year << c.month << c.day;
  }
}

TEST_F(SystemParametersTest, PrefixKeepsTheDateOfTheLastLoad) {
  setToday(QDate(2024, 1, 15), QTime(23, 59));
  LoadSystemParameters();
  setToday(QDate(2024, 1, 16), QTime(0, 5));
  // The clock has passed midnight, but the prefix was built at the load and does not follow the
  // date by itself.
  EXPECT_EQ(session.gDocNoPrefix, QStringLiteral("1130115"));
  LoadSystemParameters();
  EXPECT_EQ(session.gDocNoPrefix, QStringLiteral("1130116"));
}

TEST_F(SystemParametersTest, DateMask) {
  // 2010 is ROC year 99 and fits two digits; 2011 is year 100 and takes three even when gYMDateCts
  // is 0. Setting it to 1 widens year 99 as well. Mode 0 shows a four-digit Western year and
  // ignores the key.
  const struct {
    QDate today;
    const char* mode;
    const char* threeDigits;  // nullptr: key missing
    const char* mask;
    const char* blank;
    const char* yearFormat;
  } cases[] = {
      {QDate(2010, 6, 1), "1", nullptr, "##/##/##", "__/__/__", "00"},
      {QDate(2010, 6, 1), "1", "1", "###/##/##", "___/__/__", "000"},
      {QDate(2011, 1, 1), "1", "0", "###/##/##", "___/__/__", "000"},
      {QDate(2010, 6, 1), "2", "0", "##/##/##", "__/__/__", "00"},
      {QDate(2010, 6, 1), "0", "1", "####/##/##", "____/__/__", "unchanged"},
  };
  for (const auto& c : cases) {
    // Clears the gYMDateCts of the round before, so that a nullptr case really runs without the
    // key.
    settings->remove(QStringLiteral("Sys"));
    set("Settings", "gYMDate", c.mode);
    if (c.threeDigits) set("Sys", "gYMDateCts", c.threeDigits);
    setToday(c.today);
    // A marker value: mode 0 must leave this field untouched, and a leftover from an earlier round
    // would hide that.
    session.gROCYearFmt = QStringLiteral("unchanged");
    LoadSystemParameters();
    EXPECT_EQ(session.gDateMask, QString::fromLatin1(c.mask)) << c.mode << " " << c.today.year();
    EXPECT_EQ(session.gDateBlank, QString::fromLatin1(c.blank)) << c.mode << " " << c.today.year();
    EXPECT_EQ(session.gROCYearFmt, QString::fromLatin1(c.yearFormat)) << c.mode << " " << c.today.year();
  }
}

TEST_F(SystemParametersTest, DateModeThatIsNotANumberStopsTheLoad) {
  // The date mode is read strictly: "1x" is refused here, although a tax rate such as "5.5%" is
  // accepted.
  for (const char* stored : {"abc", "1x", ""}) {
    set("Settings", "gYMDate", stored);
    session.gYMDate = 7;
    session.gQtyFmt = QStringLiteral("old");
    try {
      LoadSystemParameters();
      ADD_FAILURE() << "loaded " << stored;
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.number(), 13) << stored;
      EXPECT_EQ(e.messageText(), QStringLiteral("13,型態不符合"));
    }
    // The mode is converted before anything is assigned, so even the first field keeps its old
    // value.
    EXPECT_EQ(session.gYMDate, 7);
    EXPECT_EQ(session.gQtyFmt, QStringLiteral("old"));
  }
}

TEST_F(SystemParametersTest, ByteOutOfRangeStopsTheLoadAfterTheFieldsBeforeIt) {
  set("Settings", "gYMDate", "0");
  set("Settings", "QuDou", "2");
  set("Settings", "PrDou", "300");
  // The decimals are read in the order quantity, price, amount. 300 does not fit a byte, so the
  // load stops at the price: the quantity format is already new, and price and amount keep these
  // markers.
  session.gPriceFmt = QStringLiteral("old price");
  session.gAmtFmt = QStringLiteral("old amount");
  EXPECT_THROW(LoadSystemParameters(), ConversionError);
  EXPECT_EQ(session.gYMDate, 0);
  EXPECT_EQ(session.gDateMask, QStringLiteral("####/##/##"));
  EXPECT_EQ(session.gQtyFmt, QStringLiteral("0.00"));
  EXPECT_EQ(session.gPriceFmt, QStringLiteral("old price"));
  EXPECT_EQ(session.gAmtFmt, QStringLiteral("old amount"));

  // PrDou goes back to 0 in each round so that the load gets as far as TradStSpe. A number outside
  // 0 to 255 is reported as 6, where text that is no number gave 13.
  for (const char* stored : {"256", "-1", "1e9"}) {
    set("Sys", "TradStSpe", stored);
    set("Settings", "PrDou", "0");
    try {
      LoadSystemParameters();
      ADD_FAILURE() << "loaded " << stored;
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.number(), 6) << stored;
    }
    EXPECT_EQ(session.gAutoCm, 2);  // read just before the failing key
  }
  set("Settings", "gYMDate", "256");
  // The date mode has the same byte limit as the other settings.
  EXPECT_THROW(LoadSystemParameters(), ConversionError);
}

TEST(DecimalsFormatTest, ZeroToFiveDecimals) {
  const char* formats[] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000"};
  for (int d = 0; d <= 5; ++d) EXPECT_EQ(DecimalsFormat(d), QString::fromLatin1(formats[d])) << d;
  // Outside 0 to 5 the result is an empty format, not an error; 255 is the largest value a stored
  // byte can bring here.
  for (int d : {6, 7, 255, -1}) EXPECT_EQ(DecimalsFormat(d), QString()) << d;
}

}  // namespace
}  // namespace ganu
