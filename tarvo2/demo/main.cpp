// Shows the demo host: drag the bar between the two lists.
#include <QApplication>

#include "tarvo2/demo/DemoHost.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvo2::DemoHost host;
  host.show();
  return QApplication::exec();
}
