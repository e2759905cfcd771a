#pragma once
#include <QFrame>
#include <QIcon>
#include <array>
#include <vector>

class QAction;
class QToolButton;

namespace ganu::records {

// The toolbar Toolbar1 of the record windows: seventeen positions, the thirteen keys mButton1 to mButton13 and
// four separators, each key with its caption, tooltip and picture. A click reports the key's name; the window
// runs it through its one command entry. Positions are enabled by the window's mode display.
class RecordToolbar : public QFrame {
  Q_OBJECT

 public:
  explicit RecordToolbar(QWidget* parent = nullptr);

  // The action of a key ("mButton1"), or null.
  QAction* action(const QString& key) const;
  // Position 1 to 17, separators included.
  QAction* actionAt(int position) const;
  void setPositionEnabled(int position, bool enabled);
  bool isPositionEnabled(int position) const;

  // The picture of a key, drawn by the program (1 to 13 in key order).
  static QIcon keyPicture(int picture);

 Q_SIGNALS:
  void keyClicked(const QString& key);

 protected:
  // The pictures shrink to what the height the window gives leaves under the captions, so that no caption is
  // cut at the bottom.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The picture size that lets a button show its caption whole within `height`.
  int pictureSizeFor(int height) const;

  std::array<QAction*, 17> positions_{};
  std::vector<QToolButton*> buttons_;
};

}  // namespace ganu::records
