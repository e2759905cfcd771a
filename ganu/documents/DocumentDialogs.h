#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

// The modal windows the document windows open for their header fields and lines, behind one set of functions:
// the program uses the real windows, tests put scripted answers in their place.

namespace ganu::documents {

using CodeAndName = std::pair<QString, QString>;

// What the list-price discount gave: the rate as a fraction (0.9 for 90 %) and the discounted price.
struct DiscountResult {
  double rate = 0;
  double price = 0;
};

struct DocumentDialogs {
  // The date picker opened on a date number (0: today): the picked date after OK.
  std::function<std::optional<qint32>(QWidget* parent, qint32 date)> pickDate;
  // The phrase picker: the chosen phrase, "" when none was chosen.
  std::function<QString(QWidget* parent)> pickPhrase;
  // A partner of 客戶 or 廠商: its code and name; nothing when cancelled.
  std::function<std::optional<CodeAndName>(QWidget* parent, const QString& table)> pickPartner;
  // An employee: name and department name.
  std::function<std::optional<CodeAndName>(QWidget* parent)> pickStaff;
  // A department's name.
  std::function<std::optional<QString>(QWidget* parent)> pickDepartment;
  // A department's code and name, for a document that stores the code.
  std::function<std::optional<CodeAndName>(QWidget* parent)> pickDepartmentEntry;
  // An unused uniform invoice number; empty (and the button that opens it unusable) until the invoice-number window's
  // part of the program sets it.
  std::function<std::optional<QString>(QWidget* parent)> pickInvoiceNumber;
  // The list-price discount on a list price: nothing when cancelled or closed without OK.
  std::function<std::optional<DiscountResult>(QWidget* parent, double listPrice)> listPriceDiscount;
  // The sketch painter on a product: true when the line's thumbnail is to be reloaded.
  std::function<bool(QWidget* parent, const QString& productCode, int rowHeight)> paintSketch;
  // The picture viewer on a product, modeless and on top.
  std::function<void(QWidget* parent, const QString& productCode)> viewPicture;
  // True while the picture viewer is open (a click in the grid then makes it follow the current line).
  std::function<bool()> pictureViewerOpen;
};

// The functions in use: the real windows unless replaced.
DocumentDialogs& documentDialogs();
// Replaces them; returns the ones in use before.
DocumentDialogs setDocumentDialogs(DocumentDialogs dialogs);

}  // namespace ganu::documents
