// SPDX-License-Identifier: MIT
// The clock's coloured panel buttons.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QString>
#include <QTransform>
#include <QWidget>
#include <functional>

namespace ui {

// A coloured panel with a centred caption that works as a button: it keeps the press for itself
// (so a press on it never moves the window below it) and reports a click when the left button is
// released over it.
class PanelButton : public QWidget {
  Q_OBJECT

 public:
  enum class Bevel { Raised, Flat };

  PanelButton(QWidget* Parent, const QString& Caption, const QColor& Colour, Bevel Edge);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& Caption);
  // Counter-clockwise, in degrees.
  void SetTextAngle(double Degrees);
  // Centres the caption by its ink rather than by its line, for a mark such as "-" that would sit
  // low; an upright caption only.
  void CentreCaptionInk();
  // The key that does what a click does; assistive technologies name it with the press action.
  void SetKey(const QKeySequence& Key) { key_ = Key; }
  QKeySequence Key() const { return key_; }

  std::function<void()> OnClick;

  // Runs OnClick, as a release over the panel does.
  void Click();

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  QString caption_;
  QColor colour_;
  Bevel edge_;
  double angle_ = 0;
  bool inkCentred_ = false;
  QKeySequence key_;
  bool pressed_ = false;
};

// The painter's turn for a caption turned Degrees counter-clockwise on screen; none for an angle
// that is not a finite number.
QTransform CaptionRotation(double Degrees);

// Makes assistive technologies see panel buttons as push buttons with a press action. Safe to call
// more than once.
void InstallPanelButtonAccessibility();

}  // namespace ui
