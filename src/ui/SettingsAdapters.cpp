// SPDX-License-Identifier: MIT
#include "ui/SettingsAdapters.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ui {

std::optional<QPoint> PlaceOnScreen(const QRect& Frame, const std::vector<QRect>& Screens) {
  const QRect* best = nullptr;
  qint64 bestOverlap = 0;
  for (const QRect& screen : Screens) {
    // A screen that holds the whole frame wins at once, even after an earlier screen has been
    // noted as best.
    if (screen.contains(Frame)) return Frame.topLeft();
    const QRect overlap = screen.intersected(Frame);
    // Widened before multiplying, so that a large overlap cannot overflow an int. No overlap gives
    // 0, which never beats bestOverlap, and of two equal overlaps the earlier screen stays.
    const qint64 area = qint64(overlap.width()) * overlap.height();
    if (area > bestOverlap) {
      best = &screen;
      bestOverlap = area;
    }
  }
  if (best == nullptr) return std::nullopt;
  // Right and bottom first, so that a window larger than the screen keeps its top left on it.
  const int left =
      std::max(std::min(Frame.left(), best->right() - Frame.width() + 1), best->left());
  const int top = std::max(std::min(Frame.top(), best->bottom() - Frame.height() + 1), best->top());
  return QPoint(left, top);
}

std::vector<QRect> ScreenGeometries() {
  std::vector<QRect> geometries;
  for (const QScreen* screen : QGuiApplication::screens()) geometries.push_back(screen->geometry());
  return geometries;
}

std::string FormPlacement::Name() const {
  return form_.objectName().toStdString();
}

QPoint FormPlacement::StoredOrCurrentPosition() const {
  const QPoint current = form_.frameGeometry().topLeft();
  // Each coordinate falls back on its own, so a store that sets only one leaves the other where
  // the window is.
  return {left_.value_or(current.x()), top_.value_or(current.y())};
}

int FormPlacement::Top() const {
  return StoredOrCurrentPosition().y();
}
int FormPlacement::Left() const {
  return StoredOrCurrentPosition().x();
}
int FormPlacement::Width() const {
  return form_.frameGeometry().width();
}
int FormPlacement::Height() const {
  return form_.frameGeometry().height();
}

void FormPlacement::SetWidth(int Value) {
  form_.resize(Value, form_.height());
}
void FormPlacement::SetHeight(int Value) {
  form_.resize(form_.width(), Value);
}

app::TFormBorderStyle FormPlacement::BorderStyle() const {
  return form_.windowFlags().testFlag(Qt::FramelessWindowHint) ? app::TFormBorderStyle::bsNone
                                                               : app::TFormBorderStyle::bsSizeable;
}

app::TWindowState FormPlacement::WindowState() const {
  const Qt::WindowStates state = form_.windowState();
  // A window can carry both flags at once; it then counts as minimized.
  if (state.testFlag(Qt::WindowMinimized)) return app::TWindowState::wsMinimized;
  if (state.testFlag(Qt::WindowMaximized)) return app::TWindowState::wsMaximized;
  return app::TWindowState::wsNormal;
}

void FormPlacement::SetWindowState(app::TWindowState Value) {
  // Only these two flags are cleared, so others such as full screen survive; wsNormal adds neither
  // back.
  Qt::WindowStates state = form_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (Value == app::TWindowState::wsMinimized) state |= Qt::WindowMinimized;
  if (Value == app::TWindowState::wsMaximized) state |= Qt::WindowMaximized;
  form_.setWindowState(state);
}

void FormPlacement::ApplyPosition(const std::vector<QRect>& Screens) {
  if (!top_ && !left_) return;
  const QPoint target = StoredOrCurrentPosition();
  // Cleared only after target is read from them. From here Top and Left report the window's real
  // position, and a second call does nothing, even when no screen fits.
  top_.reset();
  left_.reset();
  // The frame's size is used because move() also places a window by its frame.
  const std::optional<QPoint> place =
      PlaceOnScreen(QRect(target, form_.frameGeometry().size()), Screens);
  if (place) form_.move(*place);
}

std::string CheckBoxSetting::Name() const {
  return box_.objectName().toStdString();
}
bool CheckBoxSetting::Checked() const {
  return box_.isChecked();
}
void CheckBoxSetting::SetChecked(bool Value) {
  box_.setChecked(Value);
}

}  // namespace ui
