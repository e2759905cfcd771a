#include "ganu/print/options/PrintOptions.h"

#include "platform/report/Printers.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu::print {

namespace {

OptionKey check(const QString& control, const QString& key, const QString& caption, const char* def = "0") {
  return {control, key, Stored::Check, QString::fromLatin1(def), {caption}};
}
OptionKey option(const QString& control, const QString& key, QStringList captions, const char* def = "0") {
  return {control, key, Stored::Option, QString::fromLatin1(def), std::move(captions)};
}
OptionKey number(const QString& control, const QString& key, const char* def) {
  return {control, key, Stored::Number, QString::fromLatin1(def), {}};
}
OptionKey textBox(const QString& control, const QString& key, const QString& def) {
  return {control, key, Stored::Text, def, {}};
}
QString s(const char* utf8) { return QString::fromUtf8(utf8); }

std::vector<OptionFrame> buildFrames() {
  const QStringList prices{s("列印價格"), s("不列印價格")};
  return {
      {s("Frame9_0"), s("交易單據列印設定"),
       {check(s("Check1"), s("SKModeHm"), s("使用表尾條文")), number(s("Combo3"), s("FontSize"), "10"),
        check(s("Check2"), s("SKMode"), s("套表列印模式")), textBox(s("Combo4"), s("XSKMode1"), s("公用模式")),
        option(s("Option6"), s("PrPrice"), prices),
        option(s("Op7"), s("Prt41"), {s("樣式1"), s("樣式2"), s("樣式3"), s("樣式4"), s("樣式5")}, "1"),
        option(s("Opt4"), s("Prt42"), {s("不顯示"), s("發票"), s("送貨")}, "2")}},
      {s("Frame2"), s("報價單列印格式設定"), {option(s("Op3"), s("Prt71"), {s("一般格式"), s("A4格式")})}},
      {s("Frame10"), s("委入單列印格式設定"), {option(s("Opt7"), s("Prt71t7"), {s("一般格式"), s("流程卡")})}},
      {s("Frame9_11"), s("流程卡列印設定"), {number(s("Txt8"), s("Prt71t8"), "5000")}},
      {s("Frame9_13"), s("出口報價列印類型"),
       {option(s("Opt9"), s("Prt1301"), {s("列印中文報價單"), s("列印第二語文報價單")}),
        option(s("Opt91"), s("Prt1302"), {s("報表輸出"), s("文字檔"), s("寄送Email")}),
        textBox(s("Text1"), s("Prt1303"), s("QUOTATION / PROFORMA INVOICE")),
        textBox(s("Text2"), s("Prt1304"), s("報價單"))}},
      {s("Frame9_16"), s("製造工作單列印類型"), {option(s("Opts2"), s("Prt1601"), prices)}},
      {s("Frame9_1"), s("盤點單列印設定"), {}},
      {s("Frame9_2"), s("產品列印設定"),
       {option(s("Opt3"), s("Prt69"), {s("詳細產品資料"), s("簡單產品資料")}),
        check(s("Chk1_0"), s("Prt1"), s("列印圖形")), check(s("Chk1_1"), s("Prt2"), s("列印規格/出貨單位")),
        check(s("Chk1_2"), s("Prt3"), s("列印組成件")), check(s("Chk1_3"), s("Prt4"), s("列印加工流程")),
        check(s("Chk1_4"), s("Prt5"), s("列印供應/加工廠商")),
        check(s("Chk1_5"), s("Prt61"), s("列印價格相關欄位"), "1"),
        check(s("Chk1_6"), s("Prt62"), s("列印被組成件"))}},
      {s("Frame9_3"), s("整合性財務查詢"),
       {check(s("Chk2_0"), s("Prt6"), s("銀行存款明細")), check(s("Chk2_1"), s("Prt7"), s("應收/應付票據明細")),
        check(s("Chk2_2"), s("Prt8"), s("票據與銀行存款合併查詢"))}},
      {s("Frame9_4"), s("選擇對帳列印模式"),
       {option(s("Option1"), s("Prt9"), {s("列印全部客戶"), s("列印單一客戶")}, "1"),
        option(s("Op8"), s("PrMailPage2"), {s("列印對帳單"), s("列印郵寄標籤")}),
        check(s("Check6"), s("PrSm"), s("列印對帳明細"), "1"),
        check(s("Check5"), s("PrMailPage"), s("同時列印郵寄封面頁地址")),
        check(s("Check17"), s("PrMailPageTel"), s("郵寄封面頁地址包含電話")),
        option(s("Op9"), s("PrSetPrt"), {s("獨立列一行"), s("並行")})}},
      {s("Frame9_5"), s("會計傳票列印設定"),
       {option(s("Op2"), s("Prt51"), {s("單一張傳票列印"), s("列印傳票編號"), s("列印傳票日期")}),
        check(s("Check10"), s("Prt52"), s("每一傳票單獨列印一頁"), "1"),
        option(s("Opt2"), s("Prt53"), {s("借貸分欄式"), s("並列式，總列數")}), number(s("Txt7"), s("Prt54"), "10"),
        check(s("Check11"), s("Prt55"), s("每列使用分隔線"), "1")}},
      {s("Frame9_6"), s("發票開立列印設定"),
       {option(s("Op4"), s("Prt81"), {s("收銀機三聯式發票"), s("電子計算機統一發票")}),
        option(s("Op5"), s("Prt82"), {s("產品編號 + 產品名稱 "), s("產品名稱 "), s("產品編號")}),
        option(s("Op6"), s("Prt83"), {s("列印本張發票"), s("從編號：")})}},
      {s("Frame9_7"), s("薪資單列印設定"),
       {option(s("Opt1"), s("Prt91"), {s("單一薪資單列印"), s("列印薪資單號"), s("列印薪資月份")})}},
      {s("Frame9_8"), s("工令表列印格式設定"),
       {option(s("Opt5"), s("Prt201"), {s("現場工令表"), s("詳細工令表")}),
        check(s("Check12"), s("Prt202"), s("僅列印已有製別(機台)之工令"), "1"),
        check(s("Check13"), s("Prt203"), s("僅列印有勾選處之工令"))}},
      {s("Frame9_9"), s("請採驗列印格式設定"),
       {option(s("Opt6"), s("Prt301"), {s("請購單"), s("採購單"), s("驗收單")}),
        check(s("Check15"), s("Prt302"), s("使用套表列印")), check(s("Check16"), s("Prt303"), s("列印明細欄位分隔線"), "1"),
        check(s("Check21"), s("Prt304"), s("驗收單的驗收量是否列印"))}},
      {s("Frame9_10"), s("進銷貨明細列印設定"), {check(s("Check18"), s("Prt101"), s("客戶/廠商/業務員分頁列印"))}},
      {s("Frame9_12"), s("收付款沖帳列印設定"),
       {check(s("Check19"), s("Prt1901"), s("列印資料包含票據資料")),
        check(s("Check20"), s("Prt1902"), s("列印票據收款日期："))}},
      {s("Frame9_15"), s("產品物料異動列印"),
       {check(s("Check22"), s("Prt1501"), s("僅列印有異動之品項")),
        check(s("Check23"), s("Prt1502"), s("品項列印以品號取代品名"))}},
      {s("Frame11"), s("價格列印選項"), {option(s("Opt8"), s("Prt1101"), prices)}},
  };
}

// The frame of each kind other than trade documents.
QString kindFrame(const QString& kind) {
  static const QHash<QString, QString> frames{
      {s("盤點單"), s("Frame9_1")},          {s("產品"), s("Frame9_2")},
      {s("整合性財務查詢"), s("Frame9_3")},  {s("應收對帳單"), s("Frame9_4")},
      {s("應付對帳單"), s("Frame9_4")},      {s("傳票"), s("Frame9_5")},
      {s("發票單"), s("Frame9_6")},          {s("加工流程成本分析"), s("Frame11")},
      {s("薪資單"), s("Frame9_7")},          {s("工令表作業"), s("Frame9_8")},
      {s("請採單"), s("Frame9_9")},          {s("進銷貨明細"), s("Frame9_10")},
      {s("收付款沖帳作業"), s("Frame9_12")}, {s("產品物料異動"), s("Frame9_15")},
  };
  return frames.value(kind);
}

bool isExportTitle(const QString& title) { return title == s("出報單") || title == s("出訂單"); }

QString padNumber(const QString& text, int width) {
  const std::optional<double> n = text::readWholeNumber(text);
  if (!n) return text;
  return QString::number(text::clampToInt<qint64>(*n)).rightJustified(width, QLatin1Char('0'));
}

int boxNumber(const QString& text) { return text::clampToInt<int>(text::readNumber(text)); }

}  // namespace

const std::vector<OptionFrame>& optionFrames() {
  static const std::vector<OptionFrame> frames = buildFrames();
  return frames;
}

const OptionFrame* findFrame(const QString& name) {
  for (const OptionFrame& f : optionFrames())
    if (f.name == name) return &f;
  return nullptr;
}

QString exportKey(const QString& baseKey, const QString& title) {
  return title == s("出報單") ? baseKey : baseKey + s("-1");
}

QString exportDefault(const QString& baseKey, const QString& title) {
  const bool quotation = title == s("出報單");
  if (baseKey == s("Prt1303")) return quotation ? s("QUOTATION / PROFORMA INVOICE") : s("Order");
  if (baseKey == s("Prt1304")) return quotation ? s("報價單") : s("訂單");
  return s("0");
}

QStringList framesShown(const QString& kind, const QString& title, bool flowCardChosen) {
  if (kind != s("交易單")) {
    const QString frame = kindFrame(kind);
    return frame.isEmpty() ? QStringList{} : QStringList{frame};
  }
  if (isExportTitle(title)) return {s("Frame9_13")};
  if (title == s("製造單")) return {s("Frame9_16")};
  if (title == s("報價單")) return {s("Frame9_0"), s("Frame2")};
  if (title == s("委入單")) return {flowCardChosen ? s("Frame9_11") : s("Frame9_0"), s("Frame10")};
  return {s("Frame9_0")};
}

bool marginsEnabled(const QString& kind, const QString& title) {
  return !(kind == s("交易單") && (isExportTitle(title) || title == s("製造單")));
}

bool halfPageAllowed(const QString& kind) { return kind != s("加工流程成本分析") && kind != s("工令表作業"); }

bool a4Allowed(const QString& kind) { return kind != s("發票單") && kind != s("請採單"); }

int forcedMode(const QString& kind, int mode) {
  if (!a4Allowed(kind) && !isHalfPageMode(mode)) return kHalfPreview;
  if (!halfPageAllowed(kind) && isHalfPageMode(mode)) return kA4Preview;
  return mode;
}

QString modeKey(const QString& kind, const QString& title) {
  QString name = title.trimmed();
  if (name.isEmpty()) name = kind.trimmed();
  if (name.isEmpty()) name = s("報表");
  return name + s("_Pg");
}

int readMode(const QString& stored, int fallback) {
  const std::optional<double> n = text::readWholeNumber(stored);
  if (n && *n >= 0 && *n <= 3 && *n == int(*n)) return int(*n);
  return fallback;
}

QString storedNumber(const QString& text) { return QString::number(text::clampToInt<qint64>(text::readNumber(text))); }

int readChoice(const QString& stored, Stored kind, int count) {
  const std::optional<double> n = text::readWholeNumber(stored);
  if (!n || *n != int(*n)) return -1;
  const int value = int(*n);
  if (kind == Stored::Check) return value == 0 || value == 1 ? value : -1;
  return value >= 0 && value < count ? value : -1;
}

QDate statementMonth(int closingDay, const QDate& today) {
  const QDate thisMonth(today.year(), today.month(), 1);
  if (closingDay < 28 && closingDay < today.day()) return thisMonth;
  return thisMonth.addMonths(-1);
}

QString rocYearText(const QDate& date) { return text::rocYearText(date, 3); }

QString monthText(const QDate& date) { return QString::number(date.month()).rightJustified(2, QLatin1Char('0')); }

QString periodKey(const QString& year, const QString& month) { return padNumber(year, 3) + padNumber(month, 2); }

Period stepStatementPeriod(Period p, bool onYear, bool up) {
  QString& box = onYear ? p.year : p.month;
  const int n = boxNumber(box);
  if (up && n < 2000) box = QString::number(n + 1);
  if (!up && n > 0) box = QString::number(n - 1);
  p.year = padNumber(p.year, 3);
  p.month = padNumber(p.month, 2);
  if (up && boxNumber(p.month) > 12) p.month = s("01");
  if (!up && boxNumber(p.month) < 1) p.month = s("12");
  return p;
}

Period stepPayslipPeriod(Period p, bool onYear, bool up) {
  QString& box = onYear ? p.year : p.month;
  const int n = boxNumber(box);
  if (up) {
    box = QString::number(n + 1);
    p.year = padNumber(p.year, 3);
    p.month = padNumber(p.month, 2);
    if (boxNumber(p.month) > 12) p.month = s("01");
  } else {
    if (n > 0) box = QString::number(n - 1);
    box = padNumber(box, onYear ? 3 : 2);
    if (boxNumber(p.month) < 1) p.month = s("12");
  }
  return p;
}

bool paperQuestionNeeded(int mode, const QSizeF& paper) {
  const bool width = report::sameInches(paper.width(), 8.5);
  const bool height = report::sameInches(paper.height(), 5.5);
  if (isHalfPageMode(mode)) return !width && !height;
  return width && height;
}

}  // namespace ganu::print
