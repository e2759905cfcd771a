/*
 * Shows one date's working periods, shutdown flag and note in a dialog and writes them back as one
 * DaySetting. setEditDate has to be called before the dialog is run, since it sets the title and
 * calls load, which fills the controls from the stored setting or from the work parameters. OK
 * goes through save, which collects the controls with settingShown and closes the dialog only when
 * the write succeeds. The period check boxes steer the rest: they enable the pickers and decide
 * which times are stored.
 */
#include "ganu/hr/calendar/frmAttEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WorkParameters.h"
#include "ganu/hr/calendar/CalendarDays.h"

namespace ganu::calendar {

namespace {

// The pickers' times before a date's values are shown; a period not in use keeps them.
const QTime kFirstStart[4] = {QTime(8, 0), QTime(13, 0), QTime(18, 0), QTime(18, 0)};
const QTime kFirstEnd[4] = {QTime(12, 0), QTime(17, 0), QTime(22, 0), QTime(22, 0)};
// The first digit is the period and the second tells start (1) from end (2): 工作時數32 is the end of
// the third period. Both arrays are indexed by period, from 0.
const char* const kPeriodStartKeys[4] = {"工作時數11", "工作時數21", "工作時數31", "工作時數41"};
const char* const kPeriodEndKeys[4] = {"工作時數12", "工作時數22", "工作時數32", "工作時數42"};

// Takes a two-digit hour first, then a one-digit one such as "8:30:00". Text in neither form gives
// an invalid time, which QTimeEdit::setTime ignores, so the picker keeps what it showed.
QTime readTime(const QString& text) {
  const QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
  return t.isValid() ? t : QTime::fromString(text, QStringLiteral("H:mm:ss"));
}

}  // namespace

frmAttEdit::frmAttEdit(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAttEdit"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(7200, dpi), platform::twipsToPixels(3780, dpi));
  auto* periods = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(120, 120, 3720, 2880), QStringLiteral("上班時段設定"));
  Lab = placeChild<QLabel>(periods, QStringLiteral("Lab"), at(120, 300, 3000, 300));
  for (int k = 0; k < 4; ++k) {
    const int y = 720 + k * 420;
    Check1[size_t(k)] = placeChild<QCheckBox>(periods, QStringLiteral("Check1%1").arg(k), at(120, y, 540, 330), QStringLiteral("%1.").arg(k + 1));
    DTPicker1[size_t(k)] = placeChild<QTimeEdit>(periods, QStringLiteral("DTPicker1%1").arg(k), at(720, y, 1260, 330));
    placeChild<QLabel>(periods, QStringLiteral("LabTo%1").arg(k), at(2010, y, 180, 330), QStringLiteral("~"));
    DTPicker2[size_t(k)] = placeChild<QTimeEdit>(periods, QStringLiteral("DTPicker2%1").arg(k), at(2220, y, 1260, 330));
    for (QTimeEdit* t : {DTPicker1[size_t(k)], DTPicker2[size_t(k)]}) t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    DTPicker1[size_t(k)]->setTime(kFirstStart[k]);
    DTPicker2[size_t(k)]->setTime(kFirstEnd[k]);
    // toggled comes only when the state changes; load therefore sets the enabled state once more
    // itself.
    connect(Check1[size_t(k)], &QCheckBox::toggled, this, [this, k](bool on) {
      DTPicker1[size_t(k)]->setEnabled(on);
      DTPicker2[size_t(k)]->setEnabled(on);
    });
  }
  Check2 = placeChild<QCheckBox>(periods, QStringLiteral("Check2"), at(120, 2460, 3480, 330), QStringLiteral("將本日設定為不上班日"));
  auto* notes = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), at(3960, 120, 3120, 2880), QStringLiteral("備註資料"));
  Text1 = placeChild<QPlainTextEdit>(notes, QStringLiteral("Text1"), at(120, 300, 2880, 2460));
  // Tab moves on to the next control instead of entering a tab character in the note.
  Text1->setTabChangesFocus(true);
  Cmd_Ok = placePictureButton(this, QStringLiteral("Cmd_Ok"), at(4800, 3120, 1080, 540), QStyle::SP_DialogOkButton, QStringLiteral("確定"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(6000, 3120, 1080, 540), QStyle::SP_DialogCancelButton,
                                  QStringLiteral("取消"));
  // Without this, Enter pressed in a time picker would press one of the buttons.
  Cmd_Ok->setAutoDefault(false);
  Cmd_Cancel->setAutoDefault(false);
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] {
    // A failed save has already shown its error; the dialog stays open with the input intact.
    if (save()) accept();
  });
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  fitCaptions(this);
}

void frmAttEdit::setEditDate(const QDate& date) {
  editDate_ = date;
  // The title counts years from 1911 and pads them to two digits: 2024/03/05 is shown as
  // 113/03/05, and a date in 2010 starts with 99.
  setWindowTitle(QStringLiteral("%1/%2工作時間調整 [")
                     .arg(date.year() - 1911, 2, 10, QLatin1Char('0'))
                     .arg(date.toString(QStringLiteral("MM/dd"))) +
                 session().gUserName + QStringLiteral("]"));
  try {
    load();
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

void frmAttEdit::load() {
  const std::optional<DaySetting> stored = readDaySetting(editDate_);
  editMode_ = stored ? 1 : 0;
  if (stored) {
    Lab->setText(QStringLiteral("編輯上班時間"));
    for (size_t k = 0; k < 4; ++k) {
      // A period with just one of its times stored counts as not in use: its box is cleared and
      // its pickers keep their times.
      const bool set = stored->start[k] && stored->end[k];
      Check1[k]->setChecked(set);
      if (set) {
        DTPicker1[k]->setTime(readTime(*stored->start[k]));
        DTPicker2[k]->setTime(readTime(*stored->end[k]));
      }
    }
    Text1->setPlainText(stored->note.value_or(QString()));
    Check2->setChecked(stored->shutdown);
  } else {
    Lab->setText(QStringLiteral("新增上班時間"));
    const QString inUse = readWorkParameter(QStringLiteral("工作時數"));
    for (size_t k = 0; k < 4; ++k) {
      // Character k of the parameter stands for period k + 1: "1100" ticks the first two. A text
      // shorter than four characters leaves the remaining periods unticked.
      Check1[k]->setChecked(inUse.size() > qsizetype(k) && inUse.at(qsizetype(k)) == u'1');
      // Times are filled in for unticked periods too, so that ticking one offers the configured
      // times.
      DTPicker1[k]->setTime(readTime(readWorkParameter(QString::fromUtf8(kPeriodStartKeys[k]))));
      DTPicker2[k]->setTime(readTime(readWorkParameter(QString::fromUtf8(kPeriodEndKeys[k]))));
    }
  }
  // A box that was already in the wanted state sent no toggled signal; on a new dialog the pickers
  // of an unticked period would otherwise stay enabled.
  for (size_t k = 0; k < 4; ++k) {
    DTPicker1[k]->setEnabled(Check1[k]->isChecked());
    DTPicker2[k]->setEnabled(Check1[k]->isChecked());
  }
}

// Start and end are set together or not at all, which is the form load expects. The note is set
// even when it is empty, and a shutdown day keeps its ticked periods.
DaySetting frmAttEdit::settingShown() const {
  DaySetting s;
  s.date = editDate_;
  s.shutdown = Check2->isChecked();
  for (size_t k = 0; k < 4; ++k)
    if (Check1[k]->isChecked()) {
      s.start[k] = DTPicker1[k]->time().toString(QStringLiteral("HH:mm:ss"));
      s.end[k] = DTPicker2[k]->time().toString(QStringLiteral("HH:mm:ss"));
    }
  s.note = Text1->toPlainText();
  return s;
}

bool frmAttEdit::save() {
  try {
    writeDaySetting(settingShown());
    return true;
  } catch (const std::exception& e) {
    platform::showError(e);
    return false;
  }
}

}  // namespace ganu::calendar
