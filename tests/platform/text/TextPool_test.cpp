#include "platform/text/TextPool.h"

#include <gtest/gtest.h>

namespace {

// A listing's texts as the journal keeps them: repeating ones pooled, a voucher's number once, summaries kept
// as read. Every place reads back its own text, before and after the listing is done; a summary repeating the
// run's last text shares its place, one met again after another text of the run takes a new one.
TEST(TextPlacesTest, EveryPlaceReadsBackItsTextAndOnlyARepeatOfTheLastTextIsShared) {
  enum class Kept { Pooled, Once, Kept };
  struct Step {
    Kept how;
    const char* text;
  };
  const Step steps[] = {
      {Kept::Once, "V001"},   {Kept::Pooled, "1101"},  {Kept::Kept, "收貨款 A"}, {Kept::Kept, "收貨款 A"},
      {Kept::Kept, ""},       {Kept::Kept, "收貨款 A"}, {Kept::Once, "V002"},     {Kept::Kept, "V002"},
      {Kept::Pooled, "1101"}, {Kept::Kept, "付運費"},   {Kept::Kept, "付運費 B"}, {Kept::Kept, "付運費"},
      {Kept::Pooled, ""},     {Kept::Once, ""},
  };
  text::TextPlaces places;
  std::vector<quint32> at;
  for (const Step& s : steps) {
    const QString t = QString::fromUtf8(s.text);
    at.push_back(s.how == Kept::Pooled ? places.pooled(t) : s.how == Kept::Once ? places.once(t) : places.kept(t));
  }
  const auto readsBack = [&](const char* when) {
    for (size_t i = 0; i < std::size(steps); ++i) EXPECT_EQ(places[at[i]], QString::fromUtf8(steps[i].text)) << when << i;
  };
  readsBack("while filling");
  places.done();
  readsBack("when done");
  EXPECT_EQ(at[3], at[2]);  // the next line's repeat
  EXPECT_EQ(at[5], at[2]);  // an empty one between keeps nothing
  EXPECT_EQ(at[7], at[6]);  // the run's last text is the voucher's number: the same characters, one place
  EXPECT_NE(at[11], at[9]);
  EXPECT_EQ(at[8], at[1]);
  EXPECT_EQ(at[4], 0u);
  EXPECT_EQ(at[12], 0u);
  EXPECT_EQ(at[13], 0u);
}

}  // namespace
