// SPDX-License-Identifier: MIT
// Windows placed at the centre of the whole desktop.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>
#include <vector>

#include "desktop/FrameExtents.h"

namespace ui {

// The rectangle that spans all monitors.
QRect VirtualDesktop();

// Outer top-left corner that centres a window of WindowSize on Desktop: integer halves of the
// differences, never negative; the desktop's own offset is not added.
QPoint DesktopCentre(const QRect& Desktop, const QSize& WindowSize);

// Moves a top-level window that is being shown so that its frame's top-left corner is at
// DesktopCentre of the whole desktop, by its outer size as the window system knows it now (before
// the window manager has framed the window, its own size). Returns that corner.
QPoint PlaceAtDesktopCentre(QWidget& Window);

// Keeps a window at the desktop's centre each time it is shown. A window manager adds its frame
// and may place the window its own way only after it is mapped, so the place is checked again at
// each move, resize and activation the window system reports, and put right (a few times at
// most) until the active window's frame is seen at the centre; a window the user moved later
// stays where it was put, unless it is seen back at a place asked for earlier in the same showing
// (a window manager that carries out a request late: KWin now and then).
class DesktopCentring : public QObject {
 public:
  explicit DesktopCentring(QWidget& Window);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void SettleOnceFramed();
  void AskFor(const QPoint& FramePosition);
  bool AskedEarlier(const QPoint& FramePosition) const;

  QWidget& window_;
  desktop::FrameExtentsWatch* frameWatch_;  // owned by the window
  QPoint requested_;                        // the frame's place last asked for
  std::vector<QPoint> askedBefore_;         // the places asked for before it in this showing
  std::optional<QPoint> missedBy_;          // how far from it the window manager put the frame then
  int corrections_ = 0;
  bool settled_ = true;
};

}  // namespace ui
