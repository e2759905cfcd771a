// The delivered postal areas and the six searches of the postal tables.
#include "ganu/master/partners/PostalTables.h"

#include <set>

#include "ganu/master/partners/PartnerDialogs.h"
#include "tests/ganu/master/partners/PostalFixture.h"

namespace ganu::partners {
namespace {

// Checks the postal tables twice: as delivered, through the plain partner fixture, and as the
// small table of PostalTest, where whole results can be written out. Searches return PostalArea
// lists that are flattened to texts such as 臺北市中正區100, so one comparison covers both content and
// order. The write tests change marks and streets and read them back through the same searches.
QStringList listed(const std::vector<PostalArea>& areas) {
  QStringList out;
  for (const PostalArea& a : areas) out << a.city + a.district + QString::number(a.code);
  return out;
}

using DeliveredPostalTest = test::PartnerTest;

TEST_F(DeliveredPostalTest, EveryCountyComesWithItsDistrictsAndThreeDigitCodes) {
  const std::vector<PostalArea> areas = areasByCode();
  EXPECT_GE(areas.size(), 368u);
  std::set<QString> cities;
  std::set<std::pair<QString, QString>> districts;
  for (const PostalArea& a : areas) {
    cities.insert(a.city);
    // insert gives false in second when the pair was already there, so a district listed twice
    // fails here.
    EXPECT_TRUE(districts.insert({a.city, a.district}).second) << a.city.toStdString() << a.district.toStdString();
    EXPECT_TRUE(a.code >= 100 && a.code <= 999) << a.code;
    EXPECT_FALSE(a.district.isEmpty());
  }
  for (const char* county : {"臺北市", "新北市", "基隆市", "桃園市", "新竹市", "新竹縣", "苗栗縣", "臺中市", "彰化縣",
                             "南投縣", "雲林縣", "嘉義市", "嘉義縣", "臺南市", "高雄市", "屏東縣", "宜蘭縣", "花蓮縣",
                             "臺東縣", "澎湖縣", "金門縣", "連江縣", "南海諸島"})
    EXPECT_TRUE(cities.count(QString::fromUtf8(county))) << county;
  // All 23 names above were found, so a set of exactly 23 leaves no room for a misspelt or extra
  // county.
  EXPECT_EQ(cities.size(), 23u);
  // A district's code belongs to its county alone: only districts of one city share a code.
  std::map<qint64, QString> cityOfCode;
  for (const PostalArea& a : areas) {
    // emplace keeps an existing entry and returns it, so the first area of a code fixes its city.
    // A second area with 300 passes only if its city is the same.
    auto [it, added] = cityOfCode.emplace(a.code, a.city);
    EXPECT_TRUE(added || it->second == a.city) << a.code;
  }
  // Known places, and the address aid of the partner editors reading them.
  for (const auto& [code, area] : std::vector<std::pair<const char*, const char*>>{
           {"100", "臺北市中正區"}, {"220", "新北市板橋區"}, {"300", "新竹市東區"}, {"330", "桃園市桃園區"},
           {"852", "高雄市茄萣區"}, {"880", "澎湖縣馬公市"}, {"893", "金門縣金城鎮"}, {"209", "連江縣南竿鄉"},
           {"817", "南海諸島東沙群島"}, {"983", "花蓮縣富里鄉"}})
    EXPECT_EQ(areaFromMailTable(QString::fromUtf8(code)), QString::fromUtf8(area)) << code;
  // Text that is no number and a number without an area both give an empty result, not an error.
  EXPECT_FALSE(areaFromMailTable(QStringLiteral("abc")));
  EXPECT_FALSE(areaFromMailTable(QStringLiteral("999")));
  // The short list the lookup opens with, and no delivered streets.
  EXPECT_FALSE(areasOfClass(AreaClass::Common).empty());
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM Street")).toInt(), 0);
}

using PostalSearchTest = test::PostalTest;

TEST_F(PostalSearchTest, AreaSearchesByClassAndContainedTexts) {
  struct Case {
    const char *city, *district, *code;
    AreaClass areaClass;
    QStringList expected;
  };
  // The three texts must all match, each anywhere in its column, and an empty one does not
  // restrict. The code is compared as text too: "3" finds 830 and both 300s. Results keep the
  // table's order, which is why 830 comes first.
  const Case cases[] = {
      {"", "", "", AreaClass::All, {"高雄市鳳山區830", "臺北市中正區100", "新竹市東區300", "臺北市大安區106", "新竹市北區300", "嘉義市嘉義市600"}},
      {"", "", "", AreaClass::Common, {"臺北市中正區100", "臺北市大安區106"}},
      {"", "", "", AreaClass::Uncommon, {"高雄市鳳山區830", "新竹市東區300", "新竹市北區300", "嘉義市嘉義市600"}},
      {"新竹", "", "", AreaClass::All, {"新竹市東區300", "新竹市北區300"}},
      {"", "區", "3", AreaClass::All, {"高雄市鳳山區830", "新竹市東區300", "新竹市北區300"}},
      {"", "", "10", AreaClass::All, {"臺北市中正區100", "臺北市大安區106"}},
      {"臺北", "大安", "106", AreaClass::Common, {"臺北市大安區106"}},
      {"臺北", "", "", AreaClass::Uncommon, {}},
      {"%", "", "", AreaClass::All, {}},  // matched literally
      {"", "_", "", AreaClass::All, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(listed(searchAreas(QString::fromUtf8(c.city), QString::fromUtf8(c.district), QString::fromUtf8(c.code),
                                 c.areaClass)),
              c.expected)
        << c.city << "/" << c.district << "/" << c.code;
  EXPECT_EQ(listed(areasOfClass(AreaClass::Common)), (QStringList{"臺北市中正區100", "臺北市大安區106"}));
  // Here the order is by code, and the two areas of 300 stay in table order, 東區 before 北區.
  EXPECT_EQ(listed(areasByCode()), (QStringList{"臺北市中正區100", "臺北市大安區106", "新竹市東區300", "新竹市北區300",
                                                "嘉義市嘉義市600", "高雄市鳳山區830"}));
}

TEST_F(PostalSearchTest, StreetsOfACodeByNameAndContainedText) {
  struct Case {
    const char *code, *text;
    QStringList expected;
  };
  // The code must match whole, the street text anywhere. Names come back sorted, not in the order
  // they were inserted: 重慶南路 was stored first but is listed second.
  const Case cases[] = {
      {"100", "", {"忠孝西路", "重慶南路", "館前路"}},
      {"100", "路", {"忠孝西路", "重慶南路", "館前路"}},
      {"100", "忠", {"忠孝西路"}},
      {"106", "忠", {"忠孝東路"}},
      {"600", "", {}},
      {"abc", "", {}},
      {"", "", {}},
      {"100", "%", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(streetsOf(QString::fromUtf8(c.code), QString::fromUtf8(c.text)), c.expected) << c.code << "/" << c.text;
}

TEST_F(PostalSearchTest, AreaTextAndThePostcodeToItsPlace) {
  EXPECT_EQ(areaText(QStringLiteral("嘉義市"), QStringLiteral("嘉義市")), QStringLiteral("嘉義市"));
  EXPECT_EQ(areaText(QStringLiteral("臺北市"), QStringLiteral("中正區")), QStringLiteral("臺北市中正區"));
  // The address aid joins city and district as stored, also where they are equal.
  EXPECT_EQ(areaFromMailTable(QStringLiteral("600")), QStringLiteral("嘉義市嘉義市"));
  // Two areas share 300; the address aid answers with 東區, the one stored first.
  EXPECT_EQ(areaFromMailTable(QStringLiteral("300")), QStringLiteral("新竹市東區"));
}

TEST_F(PostalSearchTest, MarksAreWrittenForEveryAreaOfACodeAndStreetsPerCode) {
  // Marks are written by code: 300 marks both 東區 and 北區, and 100 clears 中正區. 106 is not in the
  // list and keeps its mark.
  writeCommonMarks({{300, true}, {100, false}});
  EXPECT_EQ(listed(areasOfClass(AreaClass::Common)), (QStringList{"新竹市東區300", "臺北市大安區106", "新竹市北區300"}));
  addStreet(106, QStringLiteral("忠孝西路"));
  addStreet(106, QStringLiteral("忠孝西路"));
  EXPECT_EQ(streetsOf(QStringLiteral("106")), (QStringList{"忠孝東路", "忠孝西路", "忠孝西路"}));
  // One call removes both copies of the name, but the 忠孝西路 of code 100 stays.
  deleteStreet(106, QStringLiteral("忠孝西路"));
  EXPECT_EQ(streetsOf(QStringLiteral("106")), QStringList{"忠孝東路"});
  EXPECT_EQ(streetsOf(QStringLiteral("100")), (QStringList{"忠孝西路", "重慶南路", "館前路"}));
}

TEST_F(PostalSearchTest, TheMarksOfOneConfirmationAreWrittenAllOrNone) {
  other().execute(QStringLiteral(
      "CREATE TRIGGER fail_mark BEFORE UPDATE ON MailNo WHEN NEW.M3 = 830 BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  // The trigger aborts for 830 alone, so the changes for 300 and 100 would succeed by themselves;
  // they must be undone with it.
  EXPECT_THROW(writeCommonMarks({{300, true}, {100, false}, {830, true}}), std::exception);
  EXPECT_EQ(listed(areasOfClass(AreaClass::Common)), (QStringList{"臺北市中正區100", "臺北市大安區106"}));
}

}  // namespace
}  // namespace ganu::partners
