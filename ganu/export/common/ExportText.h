#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/export/common/ExportRecord.h"

// The export document as text and as print values, in the native language (Chinese fixed texts, the columns
// without the suffix 2) or the second language (English fixed texts, the columns with the suffix 2): the fixed-
// width text file and e-mail body, and the values the report's captions and feed are made of. Everything here is
// built from what the window shows, unsaved edits included; nothing is read from the document tables.

namespace ganu::exporting::common {

enum class Language { Native = 0, Second = 1 };

// The customer's details of LoadPartnerInfo: contact person, telephone, fax, postcode with address, e-mail.
struct PartnerDetails {
  QString contact, telephone, fax, address, email;
};
PartnerDetails partnerDetails(const QString& customerCode);

// The signed-in company and the country calling code of its telephone (Settings / CompSetNs, default "886").
struct CompanyDetails {
  QString name, foreignName, address, foreignAddress, telephone, fax, web, email, areaCode, countryCode;
};
CompanyDetails companyDetails();
// The international form of a company number: country code, "-", area code, "-" and the number without its first
// four characters (the local area prefix); a number of four characters or fewer leaves nothing after the last "-".
QString internationalNumber(const CompanyDetails& company, const QString& number);
// "http://" + the web address, "Email:" + the e-mail address; each "" when the address is empty.
QString webLine(const CompanyDetails& company);
QString mailLine(const CompanyDetails& company);

// How the text lays out its outline below the column headings. The quotation's: outline lines 6 blanks in and
// amounts 13 wide in the second language (5 and 12 in the native one), every line in the language chosen, the items
// line naming 報價項目 or 報價項目2 by the language. The order's own: 5 blanks and 12 wide in both languages, every
// line but an item line taking 品名2 whatever the language, and the items line naming 報價項目2 in both.
struct ExportTextLayout {
  int secondPrefix = 6;
  int secondAmountWidth = 13;
  bool outlineInSecond = false;
  bool itemsInSecond = false;
};

// What differs between the export document kinds that print alike.
struct ExportPrintKind {
  QString reportTag;           // the report's tag ("出口報價列印")
  QString indentPrefix;        // Trade / <prefix>A .. F
  QString nativeTitleKey, nativeTitleDefault;  // PrintSet keys of the two titles
  QString secondTitleKey, secondTitleDefault;
  QString nativeNumberLabel;   // "報價單號："
  QString secondNumberLabel;   // "Our Ref. No."
  // The text's own labels of the number and the items in the native language (the report keeps the quotation's).
  QString nativeTextNumberLabel;  // "報價單號："
  QString nativeTextItemsLabel;   // "報價品項："
  ExportTextLayout textLayout;
};
const ExportPrintKind& quotationPrintKind();
// The export order prints as the quotation does, under its own tag, titles (PrintSet Prt1304-1 / Prt1303-1) and
// indents (Trade / ExOrderA .. F); its native text names the order number "訂單單號：" and the items "品項：", and the
// text lays its lines out the order's own way (ExportTextLayout).
const ExportPrintKind& orderPrintKind();
// The title of the language chosen, from the print options' setting.
QString printTitle(const ExportPrintKind& kind, Language language);

// Everything one output needs.
struct ExportDocument {
  Language language = Language::Native;
  QString title;
  ExportHeader header;
  std::vector<OutlineLine> lines;  // the grid's rows, the empty entry row included
  Indents indents;
  PartnerDetails partner;
  CompanyDetails company;
  ExportPrintKind kind;
};
// The record with the title, indents, customer and company of a language.
ExportDocument exportDocument(const ExportPrintKind& kind, Language language, ExportRecord record);

// The date as the outputs write it: the displayed date read as a date and written "yyyy/MM/dd" ("" for none).
QString outputDate(const QString& displayed);
// A number in the pattern "#,##" + the price format.
QString priceText(double value);

// The lines of the text, without their line ends. Widths are counted in display columns of a fixed-width font, a
// CJK character counting two (PadRightBytes / PadLeftBytes). A line break inside a text (a multi-line address or
// description) becomes a blank, so that every text stays on its own line and the columns stay in line.
QStringList exportTextLines(const ExportDocument& doc);
// The text: every line followed by CR LF.
QString exportText(const ExportDocument& doc);

}  // namespace ganu::exporting::common
