/*
 * Holds the table of remembered print options and the pure decisions around it, none of which
 * touches a window. A frame table names, for each option, the control, the settings key, the
 * default and the captions; the dialog builds its controls from it and loads and saves through it.
 * Other functions map a print kind and title to frames, keys and allowed output modes. The rest
 * turn typed or stored text into usable values and step the period boxes. The tables are built on
 * first use and then only read, so the functions can be called in any order.
 */
#include "ganu/print/options/PrintOptions.h"

#include <limits>

#include "platform/report/Printers.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"
#include "platform/text/Literal.h"

namespace ganu::print {

using text::u;

namespace {

// The single caption is the text of the box itself. The default is the stored form, "0" for clear
// and "1" for ticked, so it passes through readChoice like a saved value.
OptionKey check(const QString& control, const QString& key, const QString& caption, const char* def = "0") {
  return {control, key, Stored::Check, QString::fromLatin1(def), {caption}};
}
// The position of a caption is the index that gets stored, and the default is such an index too.
// Reordering captions therefore changes the meaning of values already saved; a new caption belongs
// at the end.
OptionKey option(const QString& control, const QString& key, QStringList captions, const char* def = "0") {
  return {control, key, Stored::Option, QString::fromLatin1(def), std::move(captions)};
}
OptionKey number(const QString& control, const QString& key, const char* def) {
  return {control, key, Stored::Number, QString::fromLatin1(def), {}};
}
OptionKey textBox(const QString& control, const QString& key, const QString& def) {
  return {control, key, Stored::Text, def, {}};
}

// Control names must match the names the dialog looks up, and a default must be a valid index into
// its captions, since it is the last resort when a stored value is unusable. Opt4 with default
// "2", for example, starts on its third button, 送貨. Frame9_1 has no remembered options, but it
// must still be listed because the dialog puts its own check box in it.
std::vector<OptionFrame> buildFrames() {
  const QStringList prices{u("列印價格"), u("不列印價格")};
  return {
      {u("Frame9_0"), u("交易單據列印設定"),
       {check(u("Check1"), u("SKModeHm"), u("使用表尾條文")), number(u("Combo3"), u("FontSize"), "10"),
        check(u("Check2"), u("SKMode"), u("套表列印模式")), textBox(u("Combo4"), u("XSKMode1"), u("公用模式")),
        option(u("Option6"), u("PrPrice"), prices),
        option(u("Op7"), u("Prt41"), {u("樣式1"), u("樣式2"), u("樣式3"), u("樣式4"), u("樣式5")}, "1"),
        option(u("Opt4"), u("Prt42"), {u("不顯示"), u("發票"), u("送貨")}, "2")}},
      {u("Frame2"), u("報價單列印格式設定"), {option(u("Op3"), u("Prt71"), {u("一般格式"), u("A4格式")})}},
      {u("Frame10"), u("委入單列印格式設定"), {option(u("Opt7"), u("Prt71t7"), {u("一般格式"), u("流程卡")})}},
      {u("Frame9_11"), u("流程卡列印設定"), {number(u("Txt8"), u("Prt71t8"), "5000")}},
      {u("Frame9_13"), u("出口報價列印類型"),
       {option(u("Opt9"), u("Prt1301"), {u("列印中文報價單"), u("列印第二語文報價單")}),
        option(u("Opt91"), u("Prt1302"), {u("報表輸出"), u("文字檔"), u("寄送Email")}),
        textBox(u("Text1"), u("Prt1303"), u("QUOTATION / PROFORMA INVOICE")),
        textBox(u("Text2"), u("Prt1304"), u("報價單"))}},
      {u("Frame9_16"), u("製造工作單列印類型"), {option(u("Opts2"), u("Prt1601"), prices)}},
      {u("Frame9_1"), u("盤點單列印設定"), {}},
      {u("Frame9_2"), u("產品列印設定"),
       {option(u("Opt3"), u("Prt69"), {u("詳細產品資料"), u("簡單產品資料")}),
        check(u("Chk1_0"), u("Prt1"), u("列印圖形")), check(u("Chk1_1"), u("Prt2"), u("列印規格/出貨單位")),
        check(u("Chk1_2"), u("Prt3"), u("列印組成件")), check(u("Chk1_3"), u("Prt4"), u("列印加工流程")),
        check(u("Chk1_4"), u("Prt5"), u("列印供應/加工廠商")),
        check(u("Chk1_5"), u("Prt61"), u("列印價格相關欄位"), "1"),
        check(u("Chk1_6"), u("Prt62"), u("列印被組成件"))}},
      {u("Frame9_3"), u("整合性財務查詢"),
       {check(u("Chk2_0"), u("Prt6"), u("銀行存款明細")), check(u("Chk2_1"), u("Prt7"), u("應收/應付票據明細")),
        check(u("Chk2_2"), u("Prt8"), u("票據與銀行存款合併查詢"))}},
      {u("Frame9_4"), u("選擇對帳列印模式"),
       {option(u("Option1"), u("Prt9"), {u("列印全部客戶"), u("列印單一客戶")}, "1"),
        option(u("Op8"), u("PrMailPage2"), {u("列印對帳單"), u("列印郵寄標籤")}),
        check(u("Check6"), u("PrSm"), u("列印對帳明細"), "1"),
        check(u("Check5"), u("PrMailPage"), u("同時列印郵寄封面頁地址")),
        check(u("Check17"), u("PrMailPageTel"), u("郵寄封面頁地址包含電話")),
        option(u("Op9"), u("PrSetPrt"), {u("獨立列一行"), u("並行")})}},
      {u("Frame9_5"), u("會計傳票列印設定"),
       {option(u("Op2"), u("Prt51"), {u("單一張傳票列印"), u("列印傳票編號"), u("列印傳票日期")}),
        check(u("Check10"), u("Prt52"), u("每一傳票單獨列印一頁"), "1"),
        option(u("Opt2"), u("Prt53"), {u("借貸分欄式"), u("並列式，總列數")}), number(u("Txt7"), u("Prt54"), "10"),
        check(u("Check11"), u("Prt55"), u("每列使用分隔線"), "1")}},
      {u("Frame9_6"), u("發票開立列印設定"),
       {option(u("Op4"), u("Prt81"), {u("收銀機三聯式發票"), u("電子計算機統一發票")}),
        option(u("Op5"), u("Prt82"), {u("產品編號 + 產品名稱 "), u("產品名稱 "), u("產品編號")}),
        option(u("Op6"), u("Prt83"), {u("列印本張發票"), u("從編號：")})}},
      {u("Frame9_7"), u("薪資單列印設定"),
       {option(u("Opt1"), u("Prt91"), {u("單一薪資單列印"), u("列印薪資單號"), u("列印薪資月份")})}},
      {u("Frame9_8"), u("工令表列印格式設定"),
       {option(u("Opt5"), u("Prt201"), {u("現場工令表"), u("詳細工令表")}),
        check(u("Check12"), u("Prt202"), u("僅列印已有製別(機台)之工令"), "1"),
        check(u("Check13"), u("Prt203"), u("僅列印有勾選處之工令"))}},
      {u("Frame9_9"), u("請採驗列印格式設定"),
       {option(u("Opt6"), u("Prt301"), {u("請購單"), u("採購單"), u("驗收單")}),
        check(u("Check15"), u("Prt302"), u("使用套表列印")), check(u("Check16"), u("Prt303"), u("列印明細欄位分隔線"), "1"),
        check(u("Check21"), u("Prt304"), u("驗收單的驗收量是否列印"))}},
      {u("Frame9_10"), u("進銷貨明細列印設定"), {check(u("Check18"), u("Prt101"), u("客戶/廠商/業務員分頁列印"))}},
      {u("Frame9_12"), u("收付款沖帳列印設定"),
       {check(u("Check19"), u("Prt1901"), u("列印資料包含票據資料")),
        check(u("Check20"), u("Prt1902"), u("列印票據收款日期："))}},
      {u("Frame9_15"), u("產品物料異動列印"),
       {check(u("Check22"), u("Prt1501"), u("僅列印有異動之品項")),
        check(u("Check23"), u("Prt1502"), u("品項列印以品號取代品名"))}},
      {u("Frame11"), u("價格列印選項"), {option(u("Opt8"), u("Prt1101"), prices)}},
  };
}

// The frame of each kind other than trade documents.
QString kindFrame(const QString& kind) {
  // Both statement kinds share Frame9_4. A kind that is not listed yields an empty name, which
  // framesShown turns into an empty list.
  static const QHash<QString, QString> frames{
      {u("盤點單"), u("Frame9_1")},          {u("產品"), u("Frame9_2")},
      {u("整合性財務查詢"), u("Frame9_3")},  {u("應收對帳單"), u("Frame9_4")},
      {u("應付對帳單"), u("Frame9_4")},      {u("傳票"), u("Frame9_5")},
      {u("發票單"), u("Frame9_6")},          {u("加工流程成本分析"), u("Frame11")},
      {u("薪資單"), u("Frame9_7")},          {u("工令表作業"), u("Frame9_8")},
      {u("請採單"), u("Frame9_9")},          {u("進銷貨明細"), u("Frame9_10")},
      {u("收付款沖帳作業"), u("Frame9_12")}, {u("產品物料異動"), u("Frame9_15")},
  };
  return frames.value(kind);
}

bool isExportTitle(const QString& title) { return title == u("出報單") || title == u("出訂單"); }

// Pads with zeros but never shortens: "5" at width 3 gives "005", while "2024" stays "2024". Text
// that is no number comes back unchanged, so a half-typed box is not overwritten.
QString padNumber(const QString& text, int width) {
  const std::optional<double> n = text::readWholeNumber(text);
  if (!n) return text;
  return QString::number(text::clampToInt<qint64>(*n)).rightJustified(width, QLatin1Char('0'));
}

int boxNumber(const QString& text) { return text::clampToInt<int>(text::readNumber(text)); }

}  // namespace

const std::vector<OptionFrame>& optionFrames() {
  // Built once on the first call and never changed afterwards, so the pointers findFrame hands out
  // stay valid for the rest of the run.
  static const std::vector<OptionFrame> frames = buildFrames();
  return frames;
}

const OptionFrame* findFrame(const QString& name) {
  for (const OptionFrame& f : optionFrames())
    if (f.name == name) return &f;
  return nullptr;
}

QString exportKey(const QString& baseKey, const QString& title) {
  // Only 出報單 uses the plain keys. With any other title "Prt1303" becomes "Prt1303-1", so quotation
  // and order wording are remembered side by side.
  return title == u("出報單") ? baseKey : baseKey + u("-1");
}

QString exportDefault(const QString& baseKey, const QString& title) {
  const bool quotation = title == u("出報單");
  if (baseKey == u("Prt1303")) return quotation ? u("QUOTATION / PROFORMA INVOICE") : u("Order");
  if (baseKey == u("Prt1304")) return quotation ? u("報價單") : u("訂單");
  // The two remaining export keys are option groups, so "0" selects their first button.
  return u("0");
}

QStringList framesShown(const QString& kind, const QString& title, bool flowCardChosen) {
  if (kind != u("交易單")) {
    const QString frame = kindFrame(kind);
    return frame.isEmpty() ? QStringList{} : QStringList{frame};
  }
  // The export and manufacturing titles are tested first because their own frame replaces the
  // general trade frame, whereas 報價單 and 委入單 add a frame.
  if (isExportTitle(title)) return {u("Frame9_13")};
  if (title == u("製造單")) return {u("Frame9_16")};
  if (title == u("報價單")) return {u("Frame9_0"), u("Frame2")};
  // Frame10 stays visible in both cases because it holds the choice between the plain form and the
  // flow card; hiding it would leave no way back.
  if (title == u("委入單")) return {flowCardChosen ? u("Frame9_11") : u("Frame9_0"), u("Frame10")};
  return {u("Frame9_0")};
}

bool marginsEnabled(const QString& kind, const QString& title) {
  return !(kind == u("交易單") && (isExportTitle(title) || title == u("製造單")));
}

bool halfPageAllowed(const QString& kind) { return kind != u("加工流程成本分析") && kind != u("工令表作業"); }

bool a4Allowed(const QString& kind) { return kind != u("發票單") && kind != u("請採單"); }

// A refused mode falls back to the preview of the other size, never to direct printing: an invoice
// with mode 3 becomes 0, and 工令表作業 with mode 1 becomes 2. No kind refuses both sizes, so the
// result is always an allowed mode.
int forcedMode(const QString& kind, int mode) {
  if (!a4Allowed(kind) && !isHalfPageMode(mode)) return kHalfPreview;
  if (!halfPageAllowed(kind) && isHalfPageMode(mode)) return kA4Preview;
  return mode;
}

QString modeKey(const QString& kind, const QString& title) {
  QString name = title.trimmed();
  // The title is trimmed before the test, so one made of blanks counts as missing and the kind
  // takes its place.
  if (name.isEmpty()) name = kind.trimmed();
  if (name.isEmpty()) name = u("報表");
  return name + u("_Pg");
}

int readMode(const QString& stored, int fallback) {
  const std::optional<double> n = text::readWholeNumber(stored);
  // The range is tested before the cast, so int() only ever sees 0 to 3. A fraction such as 1.5
  // passes the range but fails the comparison and gives the fallback.
  if (n && *n >= 0 && *n <= 3 && *n == int(*n)) return int(*n);
  return fallback;
}

double optionNumber(const QString& text) {
  const double value = text::readTypedLeadingNumber(text);
  // A NaN fails both comparisons and so gives 0, like a number outside the 32-bit range.
  return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max() ? value : 0;
}

QString storedNumber(const QString& text) { return QString::number(text::clampToInt<qint64>(optionNumber(text))); }

int readChoice(const QString& stored, Stored kind, int count) {
  const std::optional<double> n = text::readWholeNumber(stored);
  if (!n || *n != int(*n)) return -1;
  const int value = int(*n);
  // A check box accepts 0 and 1 whatever `count` says. For a group of three buttons "2" is valid
  // and "3" gives -1.
  if (kind == Stored::Check) return value == 0 || value == 1 ? value : -1;
  return value >= 0 && value < count ? value : -1;
}

QDate statementMonth(int closingDay, const QDate& today) {
  // Counting from the first of the month keeps addMonths from having to shorten a day such as the
  // 31st. With closing day 25, the 26th gives this month and the 25th gives last month; a closing
  // day of 28 or later always gives last month, which in January is December of the year before.
  const QDate thisMonth(today.year(), today.month(), 1);
  if (closingDay < 28 && closingDay < today.day()) return thisMonth;
  return thisMonth.addMonths(-1);
}

QString rocYearText(const QDate& date) { return text::rocYearText(date, 3); }

QString monthText(const QDate& date) { return QString::number(date.month()).rightJustified(2, QLatin1Char('0')); }

// Year "113" and month "5" give "11305"; the fixed minimum widths keep such keys comparable as
// text.
QString periodKey(const QString& year, const QString& month) { return padNumber(year, 3) + padNumber(month, 2); }

Period stepStatementPeriod(Period p, bool onYear, bool up) {
  // `p` is a copy and `box` refers to one of its two texts, so the caller's period is untouched
  // until it takes the result.
  QString& box = onYear ? p.year : p.month;
  const int n = boxNumber(box);
  if (up && n < 2000) box = QString::number(n + 1);
  if (!up && n > 0) box = QString::number(n - 1);
  p.year = padNumber(p.year, 3);
  p.month = padNumber(p.month, 2);
  // The month wraps without carrying into the year: "113"/"12" stepped up gives "113"/"01". The
  // test also runs when the year is stepped, so a typed month of 13 becomes "01" then.
  if (up && boxNumber(p.month) > 12) p.month = u("01");
  if (!up && boxNumber(p.month) < 1) p.month = u("12");
  return p;
}

Period stepPayslipPeriod(Period p, bool onYear, bool up) {
  QString& box = onYear ? p.year : p.month;
  const int n = boxNumber(box);
  // Unlike the statement step, there is no upper limit of 2000, and a step down pads only the box
  // that was stepped.
  if (up) {
    box = QString::number(n + 1);
    p.year = padNumber(p.year, 3);
    p.month = padNumber(p.month, 2);
    if (boxNumber(p.month) > 12) p.month = u("01");
  } else {
    if (n > 0) box = QString::number(n - 1);
    box = padNumber(box, onYear ? 3 : 2);
    if (boxNumber(p.month) < 1) p.month = u("12");
  }
  return p;
}

bool paperQuestionNeeded(int mode, const QSizeF& paper) {
  const bool width = report::sameInches(paper.width(), 8.5);
  const bool height = report::sameInches(paper.height(), 5.5);
  // The two tests are not opposites. In a half-page mode one matching side is enough to stay
  // silent, so 8.5 x 11 paper raises no question, while 8.27 x 11.69 does. In an A4 mode both
  // sides must match the half-page form before the question is asked.
  if (isHalfPageMode(mode)) return !width && !height;
  return width && height;
}

}  // namespace ganu::print
