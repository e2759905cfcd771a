#pragma once
#include <QDate>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

// The remembered print options: which option frame each print kind shows, the settings keys of every frame with
// their defaults and stored forms, the key of the remembered output mode, and the decisions the print options
// dialog takes without a window (period presets, the paper question). Every key lives in section PrintSet.

namespace ganu::print {

inline const QString kPrintSection = QStringLiteral("PrintSet");

// Output modes (gPrintMode): half-page preview, half-page print, A4 preview, A4 print.
enum Mode { kHalfPreview = 0, kHalfPrint = 1, kA4Preview = 2, kA4Print = 3 };
inline bool isHalfPageMode(int mode) { return mode == kHalfPreview || mode == kHalfPrint; }

// How a control keeps its value in the store.
enum class Stored {
  Check,   // "0" or "1"
  Option,  // the index of the chosen button
  Number,  // the leading number of the box, in plain decimal form
  Text,    // the text as it stands
};

// One remembered option: its control (by the name the window gives it), its key, its default and its captions
// (the buttons of an option group; the caption of a check box).
struct OptionKey {
  QString control;
  QString key;
  Stored stored;
  QString defaultValue;
  QStringList captions;
};

// One option frame of the dialog with the options it remembers.
struct OptionFrame {
  QString name;     // "Frame9_0", "Frame2", ...
  QString caption;  // "交易單據列印設定"
  std::vector<OptionKey> options;
};

// Every frame, in the order the dialog builds them. The export frame's keys are those of the export quotation;
// exportKey() gives the ones a title uses.
const std::vector<OptionFrame>& optionFrames();
const OptionFrame* findFrame(const QString& name);

// The export frame's keys: "Prt1301".."Prt1304" for the title "出報單", "Prt1301-1".."Prt1304-1" otherwise; the
// defaults of the title boxes differ with them.
QString exportKey(const QString& baseKey, const QString& title);
QString exportDefault(const QString& baseKey, const QString& title);

// The frames a kind shows (besides the printer, margins and mode frames), given the title for trade documents
// and whether the outsourced-receipt flow card is chosen. Empty for a plain list.
QStringList framesShown(const QString& kind, const QString& title, bool flowCardChosen);
// The margins frame is disabled for the export and manufacturing titles, whose reports set their own.
bool marginsEnabled(const QString& kind, const QString& title);
// The modes a kind allows; a remembered mode outside them is replaced by the first allowed one of its half.
bool halfPageAllowed(const QString& kind);
bool a4Allowed(const QString& kind);
int forcedMode(const QString& kind, int mode);

// The key under which a title's output mode is remembered: the title followed by "_Pg". A print without a title
// (only trade documents have a title list) remembers under its kind, and a print with neither under "報表", so
// that no two unrelated prints share a key by accident.
QString modeKey(const QString& kind, const QString& title);
// A remembered mode text read back: 0 to 3, or `fallback` for anything else.
int readMode(const QString& stored, int fallback);

// The figure of a number option, typed or stored: the number its text starts with, read as every typed number is
// ("1 200" and "1,200" are 1200, "12a" is 12); 0 when it starts with none, or with one that is not finite or that
// no 32-bit option holds ("abc", "1e400").
double optionNumber(const QString& text);
// The stored form of a control's value (Stored::Number: "0300" gives "300", "abc" gives "0").
QString storedNumber(const QString& text);
// A stored text read back for a check box or an option group of `count` buttons: the index to show, or -1 when
// the text is no valid choice (the caller then uses the default).
int readChoice(const QString& stored, Stored kind, int count);

// The statement period preset from the company's closing day: this month when the closing day is below 28 and
// before today's day of the month, otherwise last month. Gives the first day of that month.
QDate statementMonth(int closingDay, const QDate& today);
// The Republic-of-China year (at least three digits) and month (two digits) of a date: ("113", "05").
QString rocYearText(const QDate& date);
QString monthText(const QDate& date);
// Prt10: the year with at least three digits followed by the month with at least two; a text that is no number
// is taken unchanged.
QString periodKey(const QString& year, const QString& month);

// A spinner's step on a period box. Statement and payslip periods wrap the month (up past 12 gives "01", down
// below 1 gives "12"); the year box shows at least three digits, the month two.
struct Period {
  QString year;
  QString month;
};
Period stepStatementPeriod(Period p, bool onYear, bool up);
Period stepPayslipPeriod(Period p, bool onYear, bool up);

// The paper question before printing: true when the half-page modes meet a printer whose width and height both
// differ from 8.5 x 5.5 inches, or the A4 modes meet one whose paper is the half-page form (0.05 in tolerance).
bool paperQuestionNeeded(int mode, const QSizeF& paperInches);

// The first page height a flow card accepts and the last one.
inline constexpr int kFlowCardHeightMin = 4710;
inline constexpr int kFlowCardHeightMax = 5250;

}  // namespace ganu::print
