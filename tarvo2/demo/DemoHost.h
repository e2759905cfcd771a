// A small host of the splitter bar, laid out as a window with two lists side by side: the bar, created by its name
// from the window's stored layout, stands between them, and the window re-lays the lists whenever the bar moves.
#pragma once

#include <QListWidget>
#include <QWidget>

#include "tarvo2/Tarvo.h"

namespace tarvo2 {

class DemoHost : public QWidget {
 public:
  // The bar is read from the stored layout when one is given, else made as a new bar.
  explicit DemoHost(const PropertyBag* layout = nullptr, QWidget* parent = nullptr);

  Tarvo* bar() const { return bar_; }
  QListWidget* leftList() const { return left_; }
  QListWidget* rightList() const { return right_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The lists fill the window on either side of the bar's edges (twips).
  void layOut(float barLeft, float barRight);

  QListWidget* left_;
  QListWidget* right_;
  Tarvo* bar_ = nullptr;
};

}  // namespace tarvo2
