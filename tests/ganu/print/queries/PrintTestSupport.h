#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "ganu/print/queries/QueryPrint.h"
#include "platform/report/Report.h"
#include "platform/text/Literal.h"
#include "tests/support/PdfText.h"

namespace ganu::queries::test {

using text::u;

using ganu::test::pdfText;

// Keeps the reports the query dialogs show, with their captions, for the life of the scope.
class CapturedReports {
 public:
  CapturedReports() : shown(showQueryReport), before_(showQueryReport) {
    showQueryReport = [this](report::Report& r, const QString& caption, QWidget*) {
      last = r;
      captions << caption;
    };
  }
  ~CapturedReports() { showQueryReport = before_; }
  std::optional<report::Report> last;
  QStringList captions;
  // The output that was in place before.
  const std::function<void(report::Report&, const QString&, QWidget*)> shown;

 private:
  std::function<void(report::Report&, const QString&, QWidget*)> before_;
};

}  // namespace ganu::queries::test
