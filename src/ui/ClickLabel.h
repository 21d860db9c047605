// SPDX-License-Identifier: MIT
// Labels that answer a click, and links.
#pragma once

#include <QLabel>
#include <functional>

namespace ui {

// A label (text or picture) that reports a left click released over it, as a link does.
// Assistive technologies see a picture with a press action that clicks it; it is named by its
// accessible name, or else by its text.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* Parent);
  std::function<void()> OnClick;

  // Runs OnClick, as a click does.
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  bool pressed_ = false;
};

// A link: a ClickLabel that Tab reaches (a click does not take the focus) and Enter or Space
// follow; it draws a focus frame while it has the focus. Assistive technologies see a link.
class LinkLabel : public ClickLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* Parent);

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
};

// Blue, underlined, hand cursor.
void StyleAsLink(QLabel& Label);

}  // namespace ui
