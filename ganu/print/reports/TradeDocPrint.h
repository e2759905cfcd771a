#pragma once
#include <QString>
#include <array>
#include <vector>

#include "platform/report/Report.h"

// Printing a trade document on one of the five half-page styles: the document comes as a small value (its print
// header values and its print-feed lines), the printer builds the style's report afresh, fills the company,
// partner, document and footer fields, binds the lines and outputs by the print mode of the print options
// (preview, printer or PDF through the program's printer). Nothing is written to any database.

namespace ganu::print::reports {

// One row of the print feed: the texts of columns P01 to P20 (column 1 to 20).
struct FeedLine {
  std::array<QString, 20> p;
  QString& operator[](int column) { return p.at(column - 1); }
  const QString& operator[](int column) const { return p.at(column - 1); }
};

// The print header values of a trade document (the exchange buffer's blocks 0 to 2 as the windows fill them).
struct TradeDocHeader {
  QString clauseType;       // footer clause type; empty: the note alone
  QString priceFlag;        // "0": prices and totals print
  QString title;            // print title chosen in the print options
  QString date;             // document date as shown
  QString partyCode;        // party code of the party line
  QString number;           // document number
  QString field7;           // by kind: invoice number, validity, payment method ...
  QString field8;           // by kind: source document, customer order number, delivery date ...
  QString total, tax, grandTotal;
  QString salesperson;
  QString clerk;
  QString deliveryDate;     // customer and purchase orders
  QString discountText;     // FormatDiscountText
  QString partyName;
  QString deliveryAddress;  // typed on the delivery note
  QString footerFontSize;   // points; below 8, empty or not a number prints at 10
  QString consignee;        // typed on the delivery note; replaces the party line
  QString paymentTerms;     // quotations: payment method and price terms
};

// A document to print: its kind ("出貨單" ...), party table ("客戶" or "廠商"), party code, note, header values
// and feed lines in print order.
struct TradeDocPrint {
  QString kind;
  QString partyLabel;
  QString partyCode;
  QString note;
  TradeDocHeader header;
  std::vector<FeedLine> lines;
};

// The header values as the windows put them into the exchange buffer.
TradeDocHeader headerFromExchangeBuffer();
// The print feed (暫存表 of the scratch database) in SNum order.
std::vector<FeedLine> readPrintFeed();
// The lines as the rows a report binds: SNum (from 1) and P01 to P20.
report::Table feedTable(const std::vector<FeedLine>& lines);

// The discount line of the footer: "折扣:" amount "(" rate "%) " when the amount is not 0, then "折讓:" allowance
// when that is not 0; numbers in their general form.
QString FormatDiscountText(double amount, qint16 rate, double allowance);
// A print title letter-spaced: every character but the last followed by `blanks` blanks, then "單".
QString spacedTitle(const QString& title, int blanks);
// The caption of the document number: the title's first two characters and "單號：" ("出貨單號：").
QString numberCaption(const QString& title);
// The party line: code, name and contact person, each switched on by its setting PrCFHd1 to PrCFHd3 being "1".
QString partyLine(const QString& code, const QString& name, const QString& contact);
// The logo file of the company (the setting's file name inside the picture folder); empty when there is none.
QString companyLogoPath();
// The footer box: the clause of the chosen type, a line break and the note; the note alone when no type is chosen
// or the type has no clause.
QString footerText(const QString& clauseType, const QString& note);
// The totals and names every trade-document footer (Section3) prints: the total, tax and grand total when prices
// are printed (priceFlag "0"), the salesperson and the clerk.
void fillFooterTotals(report::Section& footer, const TradeDocHeader& header);

// The style's report (1 to 5) created from the current settings and filled for the document; margins from the
// print options, paper by the print mode. Throws the numbered error of a failing step.
report::Report buildTradeDocReport(int style, const TradeDocPrint& doc);
// Builds and outputs by gPrintMode. Throws the numbered error of a failing step.
void printTradeDocStyle(int style, const TradeDocPrint& doc);

// The style printers of the windows: the header values from the exchange buffer (a footer font size below 8 is
// written back as "10"), the lines from the print feed.
void PrintTradeDocStyle1(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note);
void PrintTradeDocStyle2(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note);
void PrintTradeDocStyle3(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note);
void PrintTradeDocStyle4(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note);
void PrintTradeDocStyle5(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note);

// The style (1 to 5) a window prints for the style setting PrintSet/Prt41: the delivery note maps 0 to 4 to styles
// 1 to 5, every other kind 0, 1 and 2 to styles 1 to 3 and anything else to style 4. 0: no style.
int styleForSetting(const QString& kind, int setting);
// The print command's step after the print options: the style from PrintSet/Prt41, then the print. A setting
// without a style says so; a failing print shows its error ("number description", titled "錯誤"). True when the
// document went to its output.
bool printTradeDocument(const TradeDocPrint& doc);

}  // namespace ganu::print::reports
