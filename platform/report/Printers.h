#pragma once
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The printers the program may print to, the program's own current printer, paper sizes and margins.
//
// The program never changes the system's default printer: the printer the user picks in the print options becomes
// the program's current printer, kept in the user's settings and used by every later print; the system default is
// only the starting value when nothing is kept (or the kept printer is no longer installed).

namespace report {

// The installed printers, behind an interface so that tests can use a list of their own.
class PrinterList {
 public:
  virtual ~PrinterList() = default;
  // Device names in the system's order.
  virtual QStringList names() const = 0;
  // The system's default printer; empty when there is none.
  virtual QString systemDefault() const = 0;
  // The paper currently set on a printer, width and height in inches; none when the printer is not installed.
  virtual std::optional<QSizeF> paperInches(const QString& name) const = 0;
};

// The printers of this computer (QPrinterInfo, i.e. CUPS on Linux).
class SystemPrinters : public PrinterList {
 public:
  QStringList names() const override;
  QString systemDefault() const override;
  std::optional<QSizeF> paperInches(const QString& name) const override;
};

// The printer list in use (the system's unless a test installed another); installing returns the previous one.
PrinterList& printers();
std::shared_ptr<PrinterList> setPrinters(std::shared_ptr<PrinterList> list);

// The entry of the printer lists that writes a PDF file instead of printing; its paper follows each report.
QString pdfPrinterName();
bool isPdfPrinter(const QString& name);
// The installed printers followed by the PDF entry: what a printer list offers.
QStringList printerChoices();

// The program's current printer: the one kept in the user's settings while it is still offered, otherwise the
// system default (the PDF entry when there is no printer at all). Never changes the system's default.
QString programPrinter();
// Keeps `name` as the program's current printer for later prints (also the report engine's current printer).
void setProgramPrinter(const QString& name);
// What the print dialogs call making a printer the default: the named printer becomes the program's current
// printer at once (the system's default stays as it is). False, changing nothing, when the name is neither an
// installed printer nor the PDF entry (a remembered printer that has since been removed).
bool SetPrinterAsDefault(const QString& name);
// The printer change of the print dialogs: SetPrinterAsDefault under the wait cursor, then a box titled
// "變更預設印表機" saying whether the printer was made the default ("變更 <name> 為預設印表機" or "<name>
// 無法變更為預設印表機", followed by `ending`). Returns that sentence without `ending`.
QString ChangePrinterAndTell(const QString& name, const QString& ending = {});

// Paper sizes are compared with a tolerance of 0.05 inch, as measured sizes are never exact.
bool sameInches(double a, double b);
// The half-page form: 8.5 x 5.5 inches.
bool isHalfPagePaper(const QSizeF& inches);

// Margins of one printer in twips, stored as "top,left,bottom" in plain decimal numbers ("300,360,450").
struct Margins {
  int top = 0;
  int left = 0;
  int bottom = 0;
  bool operator==(const Margins&) const = default;
};
// A stored margin text read leniently: each part by its leading number (none gives 0); parts missing from a
// shortened text take the value of `fallback`.
Margins parseMargins(const QString& text, const Margins& fallback);
QString marginsText(const Margins& margins);

// The PDF file a print to the PDF entry writes: asked of the user in a save dialog that opens in the folder of the
// last PDF (the user's documents folder at first). Empty when the user cancels. Tests install their own chooser.
using PdfPathChooser = std::function<QString(const QString& defaultFolder, const QString& suggestedName)>;
PdfPathChooser setPdfPathChooser(PdfPathChooser chooser);
QString choosePdfPath(const QString& suggestedName);
// The folder the PDF save dialog opens in.
QString pdfFolder();

}  // namespace report
