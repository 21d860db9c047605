// SPDX-License-Identifier: MIT
// The clock window and its check box as the settings store sees them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/SettingsStore.h"

class QCheckBox;

namespace ui {

// Where a window at Frame shows whole on one of Screens: its own place when it lies wholly on one,
// else moved the least way onto the screen it overlaps most (a position kept from a smaller
// scale or a larger screen); a window larger than that screen keeps its top left on it. Nothing
// when it overlaps no screen (a monitor since removed).
std::optional<QPoint> PlaceOnScreen(const QRect& Frame, const std::vector<QRect>& Screens);

// The geometries of the screens attached now.
std::vector<QRect> ScreenGeometries();

// A top-level window as the settings store sees it. A position the store sets is kept until
// ApplyPosition, so that it can be checked as a whole before the window goes there.
class FormPlacement : public app::IForm {
 public:
  explicit FormPlacement(QWidget& Form) : form_(Form) {}

  std::string Name() const override;
  int Top() const override;
  int Left() const override;
  int Width() const override;
  int Height() const override;
  void SetTop(int Value) override { top_ = Value; }
  void SetLeft(int Value) override { left_ = Value; }
  void SetWidth(int Value) override;
  void SetHeight(int Value) override;
  app::TFormBorderStyle BorderStyle() const override;
  app::TWindowState WindowState() const override;
  void SetWindowState(app::TWindowState Value) override;

  // Moves the window to the position the store set, or as near it as keeps the whole window on
  // a screen; when the window would lie wholly outside every screen (a monitor since removed),
  // the window system places it.
  void ApplyPosition(const std::vector<QRect>& Screens);

 private:
  QPoint StoredOrCurrentPosition() const;

  QWidget& form_;
  std::optional<int> top_;
  std::optional<int> left_;
};

// A check box as the settings store sees it: its object name and its checked state.
class CheckBoxSetting : public app::ICheckBox {
 public:
  explicit CheckBoxSetting(QCheckBox& Box) : box_(Box) {}

  std::string Name() const override;
  bool Checked() const override;
  void SetChecked(bool Value) override;

 private:
  QCheckBox& box_;
};

}  // namespace ui
