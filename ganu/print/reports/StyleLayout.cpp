/*
 * Turns a style's bare design into the report that prints, by moving, resizing and hiding its
 * controls according to stored settings. A Layout object holds the report's three bands and the
 * style's setting keys, and its run method applies the steps in a fixed order, where a later step
 * may override what an earlier one showed. Controls are looked up by name, so the names and number
 * runs made by the design functions must match those used here. Column widths are taken as stored
 * and are not fitted to the right border.
 */
#include "ganu/print/reports/StyleLayout.h"

#include <cmath>

#include "ganu/core/Session.h"
#include "ganu/print/reports/LayoutValues.h"
#include "ganu/print/reports/TradeDocDesigns.h"
#include "platform/text/Numbers.h"
#include "platform/report/PageLine.h"

namespace ganu::print::reports {

namespace {

using report::Control;
using report::Section;

QString name(const char* text) { return QLatin1String(text); }
QString numbered(const char* prefix, int n) { return QLatin1String(prefix) + QString::number(n); }

// The settings of one style: its column keys and defaults.
struct StyleKeys {
  QString flags, flagsDefault;
  QString captions, captionsDefault;
  QString widths, widthsDefault;
  QString fontSize;
  // PrSing is one key for all styles; only this fallback differs between them.
  QString singDefault;
};

// Style 2 reads PrDvrSmSet21 to PrDvrSmSet24 for flags, captions, widths and font size. The three
// default lists of a style need one item for each of its columns: 4, 6, 7, 8 and 7 for styles 1 to
// 5.
StyleKeys styleKeys(int style) {
  const Session& s = session();
  const QString no = s.gPrtNoLabel;
  const QString na = s.gPrtNaLabel;
  const QString prefix = QStringLiteral("PrDvrSmSet%1").arg(style);
  StyleKeys k;
  k.flags = prefix + QLatin1Char('1');
  k.captions = prefix + QLatin1Char('2');
  k.widths = prefix + QLatin1Char('3');
  k.fontSize = prefix + QLatin1Char('4');
  k.singDefault = style == 1 ? QStringLiteral("1260") : QStringLiteral("980");
  switch (style) {
    case 1:
      k.flagsDefault = QStringLiteral("1,1,1,1,");
      k.captionsDefault = no + QStringLiteral(" / ") + na + QStringLiteral(",數量,單價,小計,");
      k.widthsDefault = QStringLiteral("6700,1300,1130,1600,");
      break;
    case 2:
      k.flagsDefault = QStringLiteral("1,1,1,1,1,1,");
      k.captionsDefault = no + QLatin1Char(',') + na + QStringLiteral(",數量,單位,單價,小計,");
      k.widthsDefault = QStringLiteral("1800,4800,900,550,1200,1300,");
      break;
    case 3:
      k.flagsDefault = QStringLiteral("1,1,1,1,1,1,1,");
      k.captionsDefault = no + QLatin1Char(',') + na + QStringLiteral(",數量,單位,單價,小計,條碼,");
      k.widthsDefault = QStringLiteral("1050,4300,850,550,1100,1200,1500,");
      break;
    case 4:
      k.flagsDefault = QStringLiteral("1,1,1,1,1,1,1,1,");
      k.captionsDefault = na + QStringLiteral(",規格,加工類,數量,單位,單價,小計,備註,");
      k.widthsDefault = QStringLiteral("2100,2530,960,840,720,850,880,1230,");
      break;
    default:
      k.flagsDefault = QStringLiteral("1,1,1,1,1,1,1,");
      k.captionsDefault = QStringLiteral("訂單號碼,") + na + QStringLiteral(",數量,單位,驗收量,其他,備註,");
      k.widthsDefault = QStringLiteral("1800,2860,1100,760,1100,1400,1300,");
      break;
  }
  return k;
}

// The layout steps for one report. It refers to the report and its sections without owning them,
// so it must not outlive the report. n_ is declared before keys_ and is therefore initialized
// first, which makes a style outside 1 to 5 throw before styleKeys could treat it as style 5.
class Layout {
 public:
  Layout(report::Report& r, int style)
      : r_(r), style_(style), n_(styleColumns(style)), keys_(styleKeys(style)), ph_(r.section(QStringLiteral("Section2"))),
        d_(r.section(QStringLiteral("Section1"))), pf_(r.section(QStringLiteral("Section3"))) {}

  // columnLines comes after placeColumns and only hides. preprintedForms must follow rowLines,
  // which writes the visibility of LineM1 and LineM3 outright and would show one of them again on
  // a pre-printed form.
  void run() {
    rightEdge();
    const SettingList flags = settingList(keys_.flags, keys_.flagsDefault);
    captions();
    const int fontSize = wholeNumber(layoutSetting(keys_.fontSize, QStringLiteral("11")));
    const SettingList widths = settingList(keys_.widths, keys_.widthsDefault);
    placeColumns(flags, widths, fontSize);
    columnLines();
    rowLines();
    footer();
    pf_.Height = wholeNumber(layoutSetting(QStringLiteral("PrSHeight"), QStringLiteral("1620")));
    preprintedForms();
    detailRow();
  }

 private:
  // The right-hand controls of all three bands follow the right border line R.
  void rightEdge() {
    const int border = wholeNumber(layoutSetting(QStringLiteral("PrRightLine"), QStringLiteral("10920")));
    // The sum is made in 64 bits so that the 16-bit check sees the true value. The default border
    // 10920 gives a report width of 10950.
    const auto at = [&](int offset) { return checked16(qint64(border) + offset); };
    r_.ReportWidth = at(30);
    // In style 1 the title Label2 and its rule stand at the right; in the other styles the title
    // stays under the company name and the two company lines take the right side.
    if (style_ == 1) {
      ph_.control(name("Label2")).Left = at(-4440);
      ph_.control(name("Shape20")).Left = at(-4440);
    } else {
      ph_.control(name("Lab11")).Left = at(-3600);
      ph_.control(name("Lab12")).Left = at(-3600);
    }
    ph_.control(name("Label4")).Left = at(-4440);
    // Only the left edge follows the border; the top, height and fonts of the page line stay those
    // of the design.
    const report::Control& pages = ph_.control(name("LP202"));
    report::placePageLine(r_, ph_, {.captionName = pages.Name, .numbersName = name("LP203"), .left = at(-1410),
                                    .top = pages.Top, .height = pages.Height, .captionFont = pages.Font,
                                    .numbersFont = ph_.control(name("LP203")).Font});
    // With the default border the captions start at 8250 and the values after them at 9390, which
    // evens out the small differences between the styles' designs.
    for (const char* c : {"L209", "L201", "L210", "L211"}) ph_.control(name(c)).Left = at(-2670);
    for (const char* c : {"Lab7", "Lab10", "Lab8", "Lab9"}) ph_.control(name(c)).Left = at(-1530);
    ph_.control(name("Shape2")).Width = at(-30);
    ph_.control(name("Shape4")).Left = at(-45);
    ph_.control(name("Shape1")).Width = at(-30);
    d_.control(name("Shape6")).Left = at(-45);
    d_.control(name("LineM1")).Width = at(-30);
    pf_.control(name("LineM3")).Width = at(-30);
    pf_.control(name("Shape8")).Left = at(-45);
    pf_.control(name("Shape9")).Width = at(-30);
    for (const char* c : {"Lab21", "Lab22", "Lab23"}) pf_.control(name(c)).Left = at(-1800);
    for (const char* c : {"L34", "L35", "L36"}) pf_.control(name(c)).Left = at(-2535);
    pf_.control(name("Line34")).Left = at(-2610);
    pf_.control(name("Line35")).Left = at(-1845);
    pf_.control(name("Line36")).Left = at(-2595);
    pf_.control(name("Line37")).Left = at(-2595);
    pf_.control(name("L38")).Left = at(-4035);
  }

  // Heading k is L(211 + k), so column 1 is L212, because L211 is already a header caption.
  Control& heading(int k) { return ph_.control(numbered("L21", k + 1)); }
  Control& cell(int k) { return d_.control(numbered("Text2", k)); }
  Control& headerSeparator(int k) { return ph_.control(numbered("Line", k)); }
  Control& detailSeparator(int k) { return d_.control(numbered("Line1", k)); }

  // Every heading takes its caption, shown or not.
  void captions() {
    const SettingList list = settingList(keys_.captions, keys_.captionsDefault);
    for (int k = 1; k <= n_; ++k) heading(k).Caption = list.item(k);
  }

  // Columns that get an extra 50 twips before them, away from the separator on their left;
  // placeColumns applies this to styles 2 to 5 only.
  bool indented(int k) const { return k == 2 || (style_ == 3 && k == 7); }
  // The one column whose cell sits 30 right of its heading; 0 means none, as columns count from 1.
  int shiftedCell() const { return style_ == 4 ? 8 : style_ == 5 ? 6 : 0; }

  // Whether a shown column follows column k: the later show flags added up as numbers.
  bool laterColumnShown(const SettingList& flags, int k) const {
    // With the flags 1,1,0,0 the sum after column 2 is 0, so column 2 is the last one shown and
    // gets no separator.
    int sum = 0;
    for (int j = k + 1; j <= n_; ++j) sum = roundTo16(sum + flags.number(j));
    return sum != 0;
  }

  // The shown columns side by side from 80, each separator pair 30 right of its column's end.
  void placeColumns(const SettingList& flags, const SettingList& widths, int fontSize) {
    // Style 2 with its defaults: column 1 starts at 80 and is 1800 wide, its separator stands at
    // 1910, and column 2 starts at 1910 + 50 = 1960. In style 1 the second column starts at 80 +
    // 6700 = 6780 while the separator stands at 6810.
    int x = 80;
    for (int k = 1; k <= n_; ++k) {
      // A hidden column leaves x alone and also skips its indent, so the columns after it move
      // left.
      if (flags.item(k) != QLatin1String("1")) {
        heading(k).Visible = false;
        cell(k).Visible = false;
        if (k < n_) headerSeparator(k).Visible = detailSeparator(k).Visible = false;
        continue;
      }
      if (style_ > 1 && indented(k)) x = checked16(qint64(x) + 50);
      const double w = widths.number(k);
      const int width = text::clampToInt<int>(std::nearbyint(w));
      Control& h = heading(k);
      h.Left = x, h.Width = width, h.Font.Size = fontSize;
      if (k < n_) {
        const int separator = text::clampToInt<int>(std::nearbyint(x + w + 30));
        headerSeparator(k).Left = detailSeparator(k).Left = separator;
        if (!laterColumnShown(flags, k)) headerSeparator(k).Visible = detailSeparator(k).Visible = false;
      }
      Control& c = cell(k);
      c.Left = k == shiftedCell() ? checked16(qint64(x) + 30) : x;
      c.Width = width;
      c.Font.Size = fontSize;
      x = roundTo16(x + w + (style_ == 1 ? 0 : 30));
    }
  }

  // PrSmCol 0 switches off the separators and the side borders of the heading band and the rows.
  void columnLines() {
    if (text::readNumber(layoutSetting(QStringLiteral("PrSmCol"), QStringLiteral("1"))) != 0) return;
    for (const char* c : {"Shape3", "Shape4"}) ph_.control(name(c)).Visible = false;
    for (const char* c : {"Shape5", "Shape6"}) d_.control(name(c)).Visible = false;
    for (int k = 1; k < n_; ++k) headerSeparator(k).Visible = detailSeparator(k).Visible = false;
  }

  // PrSmRow 1 rules every row; otherwise one rule closes the rows above the footer.
  void rowLines() {
    const bool everyRow = text::readNumber(layoutSetting(QStringLiteral("PrSmRow"), QStringLiteral("1"))) == 1;
    d_.control(name("LineM1")).Visible = everyRow;
    pf_.control(name("LineM3")).Visible = !everyRow;
  }

  // The footer hangs from the signature row T; the three totals rows share the space above it.
  void footer() {
    // With the style 1 default 1260, h is 400, the rules Line36 and Line37 stand at 400 and 800,
    // and the side lines are 1210 high. The default 980 of the other styles gives h = 920 / 3 =
    // 306 and rules at 306 and 612.
    const int sing = wholeNumber(layoutSetting(QStringLiteral("PrSing"), keys_.singDefault));
    const auto at = [&](int offset) { return checked16(qint64(sing) + offset); };
    const int h = at(-60) / 3;
    for (int i = 37; i <= 41; ++i) pf_.control(numbered("L", i)).Top = sing;
    pf_.control(name("Shape7")).Height = at(-50);
    pf_.control(name("Shape8")).Height = at(-50);
    pf_.control(name("Shape9")).Top = at(-60);
    pf_.control(name("Label28")).Height = at(-130);
    for (int i = 31; i <= 35; ++i) pf_.control(numbered("Line", i)).Height = at(-50);
    const int twoRows = checked16(2LL * h);
    pf_.control(name("Line36")).Top = h;
    pf_.control(name("Line37")).Top = twoRows;
    // Centres a 255-high label in a row of height h, rounded up: 400 gives 73, 306 gives 26. In a
    // row of 255 or less the text starts at the top.
    const int o = h <= 255 ? 0 : checked16(qint64(h) - 254) / 2;
    pf_.control(name("L34")).Top = pf_.control(name("Lab21")).Top = o;
    pf_.control(name("L35")).Top = pf_.control(name("Lab22")).Top = checked16(qint64(h) + o);
    pf_.control(name("L36")).Top = pf_.control(name("Lab23")).Top = checked16(qint64(twoRows) + o);
  }

  // A pre-printed form carries the frames and footer captions; the custom set also the company block, the
  // Field captions and the column headings.
  void preprintedForms() {
    const Session& s = session();
    if (s.gSKMode == 0) return;
    for (const char* c : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape20"}) ph_.control(name(c)).Visible = false;
    for (const char* c : {"Shape5", "Shape6", "LineM1"}) d_.control(name(c)).Visible = false;
    for (const char* c : {"Shape7", "Shape8", "Shape9", "LineM3"}) pf_.control(name(c)).Visible = false;
    // These are the footer's lines and captions only; the column separators keep what the flags
    // and PrSmCol decided.
    for (int i = 31; i <= 37; ++i) pf_.control(numbered("Line", i)).Visible = false;
    for (int i = 31; i <= 39; ++i) pf_.control(numbered("L", i)).Visible = false;
    for (const char* c : {"L40", "L41"}) pf_.control(name(c)).Font.Size = 12;
    // Fixed places: these two labels do not follow the right border.
    pf_.control(name("L40")).Left = 7100;
    pf_.control(name("L41")).Left = 9310;
    if (s.gXSKMode1 != QStringLiteral("自訂模式")) return;
    for (const char* c : {"Image1", "Lab11", "Lab12", "Label1", "Label2", "Shape20", "L201", "LP202"})
      ph_.control(name(c)).Visible = false;
    // Runs from the caption L203 without a gap into the last heading L(211 + n_), for example L215
    // in style 1.
    for (int i = 203; i <= 211 + n_; ++i) ph_.control(numbered("L", i)).Visible = false;
  }

  // The detail row's height B, and the top of the text in it.
  void detailRow() {
    const int rowHeight = wholeNumber(layoutSetting(QStringLiteral("PrSmHeight"), QStringLiteral("400")));
    d_.control(name("Shape5")).Height = rowHeight;
    d_.control(name("Shape6")).Height = rowHeight;
    // The rule, the side borders and the separators all end at the row's height, so the lines of
    // successive rows meet.
    d_.control(name("LineM1")).Top = rowHeight;
    for (int k = 1; k < n_; ++k) detailSeparator(k).Height = rowHeight;
    d_.Height = rowHeight;
    const int top = wholeNumber(layoutSetting(QStringLiteral("PrSmTxTop"), QStringLiteral("45")));
    for (int k = 1; k <= n_; ++k) cell(k).Top = top;
  }

  report::Report& r_;
  int style_;
  int n_;
  StyleKeys keys_;
  Section& ph_;
  Section& d_;
  Section& pf_;
};

}  // Namespace

void layoutStyleReport(report::Report& report, int style) { Layout(report, style).run(); }

report::Report createStyleReport(int style) {
  // The design must come first, because the layout looks up the controls it has made.
  report::Report r = styleDesign(style);
  layoutStyleReport(r, style);
  return r;
}

}  // Namespace ganu::print::reports
