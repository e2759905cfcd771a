/*
 * Builds a small prompt for one completion date, filled in beforehand with today's date from the
 * platform clock. The date travels as display text in the edit box and becomes a number only when
 * it is handed to the date picker or accepted. OK runs the validity check and sets the result
 * before closing, while Cancel sets the result to 0.
 */
#include "ganu/production/schedule/frmDEwkScAsk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "platform/services/Services.h"

namespace ganu::production::schedule {

frmDEwkScAsk::frmDEwkScAsk(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDEwkScAsk"));
  setWindowTitle(QStringLiteral("完工回報"));
  setFixedSize(platform::twipsToPx(this, 4800), platform::twipsToPx(this, 2100));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(240, 180, 4320, 360));
  Label2 = placeChild<QLabel>(this, QStringLiteral("Label2"), at(240, 720, 1200, 330), QStringLiteral("完工日期："));
  MBox_Imp0 = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp0"), at(1440, 720, 1575, 330));
  Cmd_Date0 = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date0"), at(3040, 720, 330, 330), QStringLiteral("..."));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(1200, 1380, 1200, 450), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(2640, 1380, 1200, 450), QStringLiteral("取消"));
  // Without focus of its own the button leaves the cursor in the date box when it is clicked.
  Cmd_Date0->setFocusPolicy(Qt::NoFocus);
  Cmd_Ok->setDefault(true);
  const Session& s = session();
  // The mask goes in before the text, so today's date is fitted into the masked positions.
  MBox_Imp0->setInputMask(DateInputMask(s.gDateMask));
  MBox_Imp0->setText(FormatDispDate(platform::clock().today()));
  connect(Cmd_Date0, &QPushButton::clicked, this, [this] { pickDate(); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    sWkDay = 0;
    reject();
  });
}

void frmDEwkScAsk::pickDate() {
  // The picker is a replaceable function; when none is set the button does nothing. A picker that
  // returns no date leaves the typed text as it was.
  if (!documents::documentDialogs().pickDate) return;
  const std::optional<qint32> picked = documents::documentDialogs().pickDate(this, DateStrToLong(MBox_Imp0->text()));
  if (picked) MBox_Imp0->setText(LongToDateStr(*picked));
}

void frmDEwkScAsk::confirm() {
  // A completion is booked on a real day: an impossible date (113/02/30) or a blank box is refused and stays in
  // the box to be corrected.
  if (!IsValidDispDate(MBox_Imp0->text())) {
    platform::prompter().message(kDateRefusedText, kDateRefusedTitle, platform::Icon::Information,
                                 platform::Buttons::Ok);
    MBox_Imp0->setFocus();
    MBox_Imp0->selectAll();
    return;
  }
  // Set before accept(), because accept() ends the modal loop and the caller reads the value right
  // after it.
  sWkDay = DateStrToLong(MBox_Imp0->text());
  accept();
}

}  // namespace ganu::production::schedule
