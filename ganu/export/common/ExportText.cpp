#include "ganu/export/common/ExportText.h"

#include "ganu/core/Dates.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"

namespace ganu::exporting::common {

namespace {

QString blanks(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }
QString rule() { return QString(80, QLatin1Char('=')); }

// A text on one line: each line break (CR LF, CR or LF) a blank.
QString oneLine(QString s) {
  s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s;
}

// Every text of the document on one line.
ExportDocument withoutLineBreaks(ExportDocument d) {
  ExportHeader& h = d.header;
  for (QString* t : {&h.number, &h.customerCode, &h.customerName, &h.date, &h.currency, &h.items, &h.items2,
                     &h.delivery, &h.delivery2, &h.deliveryTime, &h.deliveryTime2, &h.payment, &h.payment2,
                     &h.validity, &h.validity2, &h.other, &h.other2, &d.title})
    *t = oneLine(*t);
  PartnerDetails& p = d.partner;
  for (QString* t : {&p.contact, &p.telephone, &p.fax, &p.address, &p.email}) *t = oneLine(*t);
  CompanyDetails& c = d.company;
  for (QString* t : {&c.name, &c.foreignName, &c.address, &c.foreignAddress, &c.telephone, &c.fax, &c.web, &c.email,
                     &c.areaCode, &c.countryCode})
    *t = oneLine(*t);
  for (OutlineLine& l : d.lines)
    for (QString* t : {&l.item, &l.type, &l.code, &l.name, &l.name2, &l.quantity, &l.unit, &l.note}) *t = oneLine(*t);
  return d;
}

QString leftTrimmed(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s.at(i).isSpace()) ++i;
  return s.mid(i);
}

}  // namespace

PartnerDetails partnerDetails(const QString& customerCode) {
  const PartnerInfo p = LoadPartnerInfo(customerCode, QStringLiteral("客戶"));
  return {p.contact, p.telephone, p.fax, p.companyAddress, p.email};
}

CompanyDetails companyDetails() {
  const Session& s = session();
  return {s.gCompanyName, s.gCompanyFName, s.gCompanyAddr, s.gCompanyEAddr, s.gCompanyTel, s.gCompanyFax,
          s.gCompanyWeb, s.gCompanyEmail, s.gCompanyAreaCode,
          platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("CompSetNs"), QStringLiteral("886"))};
}

QString internationalNumber(const CompanyDetails& c, const QString& number) {
  return c.countryCode + QLatin1Char('-') + c.areaCode + QLatin1Char('-') + number.mid(4);
}

QString webLine(const CompanyDetails& c) { return c.web.isEmpty() ? QString() : QStringLiteral("http://") + c.web; }
QString mailLine(const CompanyDetails& c) { return c.email.isEmpty() ? QString() : QStringLiteral("Email:") + c.email; }

const ExportPrintKind& quotationPrintKind() {
  static const ExportPrintKind kind{QStringLiteral("出口報價列印"), QStringLiteral("ExQut"),
                                    QStringLiteral("Prt1304"),      QStringLiteral("報價單"),
                                    QStringLiteral("Prt1303"),      QStringLiteral("QUOTATION / PROFORMA INVOICE"),
                                    QStringLiteral("報價單號："),   QStringLiteral("Our Ref. No."),
                                    QStringLiteral("報價單號："),   QStringLiteral("報價品項："),
                                    ExportTextLayout{}};
  return kind;
}

const ExportPrintKind& orderPrintKind() {
  static const ExportPrintKind kind = [] {
    ExportPrintKind k{QStringLiteral("訂單列印"),   QStringLiteral("ExOrder"),      QStringLiteral("Prt1304-1"),
                      QStringLiteral("訂單"),       QStringLiteral("Prt1303-1"),    QStringLiteral("Order"),
                      QStringLiteral("報價單號："), QStringLiteral("Our Ref. No."), QStringLiteral("訂單單號："),
                      QStringLiteral("品項："),     ExportTextLayout{}};
    k.textLayout.secondPrefix = 5;
    k.textLayout.secondAmountWidth = 12;
    k.textLayout.outlineInSecond = true;
    k.textLayout.itemsInSecond = true;
    return k;
  }();
  return kind;
}

QString printTitle(const ExportPrintKind& kind, Language language) {
  return language == Language::Second
             ? platform::GetSetting(QStringLiteral("PrintSet"), kind.secondTitleKey, kind.secondTitleDefault)
             : platform::GetSetting(QStringLiteral("PrintSet"), kind.nativeTitleKey, kind.nativeTitleDefault);
}

ExportDocument exportDocument(const ExportPrintKind& kind, Language language, ExportRecord record) {
  ExportDocument d;
  d.language = language;
  d.kind = kind;
  d.title = printTitle(kind, language);
  d.indents = readIndents(kind.indentPrefix);
  d.partner = partnerDetails(record.header.customerCode);
  d.company = companyDetails();
  d.header = std::move(record.header);
  d.lines = std::move(record.lines);
  return d;
}

QString outputDate(const QString& displayed) {
  const QDate date = DispStrToDate(displayed);
  return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QString priceText(double value) { return records::formats::priceText(value, records::formats::Grouping::Thousands); }

QStringList exportTextLines(const ExportDocument& document) {
  const ExportDocument d = withoutLineBreaks(document);
  const bool second = d.language == Language::Second;
  const ExportHeader& h = d.header;
  const PartnerDetails& p = d.partner;
  const CompanyDetails& c = d.company;
  const ExportTextLayout& layout = d.kind.textLayout;
  QStringList out;
  // Header block.
  out << blanks(second ? 25 : 30) + d.title << QString();
  out << (second ? d.kind.secondNumberLabel + QStringLiteral(": ") : d.kind.nativeTextNumberLabel) + h.number + blanks(32) +
             (second ? QStringLiteral("Date: ") : QStringLiteral("日期：")) + outputDate(h.date);
  out << QString();
  out << (second ? QStringLiteral("Messer. ") : QStringLiteral("客戶： ")) + h.customerName + QStringLiteral(" / ") +
             p.contact + blanks(10);
  const int lead = second ? 8 : 7;
  out << blanks(lead) + QStringLiteral("TEL:") + p.telephone + blanks(2) + QStringLiteral("FAX:") + p.fax + blanks(10);
  out << blanks(lead) + leftTrimmed(p.address) + blanks(10);
  out << QString();
  if (second) {
    out << QStringLiteral("In reply to your valued inquiry of ") + h.items2 << QString()
        << QStringLiteral("We have the pleasure to present our estimation as follows:")
        << QStringLiteral("Terms of Delivery : ") + h.delivery2 << QStringLiteral("Times of Delivery : ") + h.deliveryTime2
        << QStringLiteral("Terms of Payment : ") + h.payment2 << QStringLiteral("This offer is valid till : ") + h.validity2
        << QStringLiteral("Other Conditions : ") + h.other2;
  } else {
    out << d.kind.nativeTextItemsLabel + (layout.itemsInSecond ? h.items2 : h.items) << QString()
        << QStringLiteral("交易事項如下：")
        << QStringLiteral("交貨條件：") + h.delivery << QStringLiteral("交貨時間：") + h.deliveryTime
        << QStringLiteral("付款方式：") + h.payment << QStringLiteral("有效期限：") + h.validity
        << QStringLiteral("其他事項：") + h.other;
  }
  out << QString() << rule();
  if (second)
    out << QStringLiteral("Item. ") + PadRightBytes(QStringLiteral("DESCRIPTION"), 37) +
               PadLeftBytes(QStringLiteral("Quantity"), 12) + PadLeftBytes(QStringLiteral("Unit Price"), 12) +
               PadLeftBytes(QStringLiteral("Total Amount"), 13);
  else
    out << QStringLiteral("項. ") + PadRightBytes(QStringLiteral("品名規格"), 38) + PadLeftBytes(QStringLiteral("數量"), 12) +
               PadLeftBytes(QStringLiteral("單價"), 12) + PadLeftBytes(QStringLiteral("小計"), 12);
  out << rule();

  // Item section: one line per row, the entry row included.
  const QString prefix = blanks(second ? layout.secondPrefix : 5);
  QString indent, carry;
  for (const OutlineLine& l : d.lines) {
    indent = QuotationIndentForType(l.type, d.indents, indent);
    const QString description = second ? l.name2 : l.name;
    const QString outlineText = second || layout.outlineInSecond ? l.name2 : l.name;
    if (l.type == QLatin1String("A")) {
      out << PadRightBytes(l.item, 6) + PadRightBytes(indent + description, second ? 37 : 38) +
                 PadLeftBytes(l.quantity + l.unit, 12) + PadLeftBytes(h.currency + priceText(l.price), 12) +
                 PadLeftBytes(priceText(l.amount), second ? layout.secondAmountWidth : 12);
    } else if (l.type == QLatin1String("H")) {
      out << prefix + indent + carry + l.item + outlineText;
    } else {
      out << prefix + indent + l.item + outlineText;
      carry = blanks(int(l.item.size()));
    }
  }

  // Footer.
  out << rule();
  if (second) {
    out << c.foreignName << c.foreignAddress << QStringLiteral("TEL:") + internationalNumber(c, c.telephone)
        << QStringLiteral("FAX:") + c.fax << webLine(c) << mailLine(c);
  } else {
    out << c.name << c.address << QStringLiteral("TEL:") + c.telephone << QStringLiteral("FAX:") + c.fax << webLine(c)
        << mailLine(c) << QString();
  }
  return out;
}

QString exportText(const ExportDocument& doc) {
  QString text;
  for (const QString& line : exportTextLines(doc)) text += line + QStringLiteral("\r\n");
  return text;
}

}  // namespace ganu::exporting::common
