#pragma once
#include "platform/report/Report.h"

namespace report {

// Every page of a report laid out as the preview and the print lay them out: the pages counted, then laid out
// from where the count noted each begins.
inline Document laidOut(const Report& r) {
  const PagedReport paged(r);
  Document doc = paged.frame();
  doc.pages = paged.pages(1, paged.pageCount());
  return doc;
}

}  // namespace report
