#pragma once
// Header only: the header of a trade document keyed in as a user does after Alt + A, by the Enter chain every
// trade document shares (the drawn number skipped, the date, the partner code with its lookup, the name, the
// maker, the billing date, 批轉單號 and the salesperson, from whom Enter goes to the lines).
#include <QString>
#include <gtest/gtest.h>

#include "ganu/records/RecordWindow.h"
#include "tests/support/KeyInput.h"

namespace ganu::test {

// `W` is a trade-document window with its Txt boxes. Empty texts are passed with Enter alone.
template <class W>
void keyTradeHeader(Keyboard& keys, W* w, const QString& partner, const QString& link, const QString& person) {
  keys.press(Qt::Key_A, Qt::AltModifier);  // Alt + A: new
  ASSERT_EQ(w->mode(), records::RecordMode::Adding);
  ASSERT_EQ(focused(), w->MBox_Imp[0]) << "the number is drawn: the date is the first box to fill";
  keys.enter();
  ASSERT_EQ(focused(), w->Txt[1]);
  keys.type(partner);
  keys.enter();  // the partner lookup
  for (QWidget* next : {static_cast<QWidget*>(w->Txt[2]), static_cast<QWidget*>(w->Txt[4]), static_cast<QWidget*>(w->MBox_Imp[1])}) {
    ASSERT_EQ(focused(), next);
    keys.enter();
  }
  ASSERT_EQ(focused(), w->Txt[3]);
  keys.type(link);
  keys.enter();
  ASSERT_EQ(focused(), w->Txt[5]);
  keys.type(person);
  keys.enter();
  ASSERT_EQ(focused(), w->fa);
  ASSERT_EQ(keys.cell(), "1,1");
}

}  // namespace ganu::test
