// SPDX-License-Identifier: MIT
// A window moved by the window manager, as when its title bar is dragged, from the point pressed.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>

class QEvent;

namespace desktop {

// What became of a request to hand a drag over to the window manager.
enum class SystemMoveStart {
  Started,     // the window manager moves the window with the pointer until the button comes up
  ButtonUp,    // the left button was already up: a move now would run with no button down
  NotOffered,  // no window manager takes such moves: the caller moves the window itself
};

// True where a drag is best handed over on the press itself: a Wayland compositor takes a move
// only for a press whose button is still down (it checks the press's serial), so a quick click
// leaves nothing running, and it moves the window from the point pressed. Elsewhere the drag is
// handed over once it has gone the drag distance.
bool HandOverOnPress();

// One drag of Window handed over to the window manager, for as long as this object lives.
//
// Start asks the window manager to move Window with the pointer while the left button stays
// down, as if the drag had begun with the pointer at GrabbedAt (global coordinates): the point
// pressed stays under the pointer, however far the pointer went before the move was asked for.
// On X11 the request names GrabbedAt and is made only while the button is still down (i3 would
// otherwise run the move until the next click); elsewhere the platform's own move starts where
// the pointer is.
//
// While the move runs, the window manager takes the release: the first mouse event of Window that
// shows the button up is preceded by a release of the window's own, so the toolkit does not go on
// sending every motion to the widget pressed (no tooltips). A release that still reaches Window
// means the window manager never took the pointer: its move, should it start late (KWin, xfwm4),
// is cancelled (_NET_WM_MOVERESIZE_CANCEL).
class SystemMove : public QObject {
 public:
  explicit SystemMove(QWindow& Window);
  ~SystemMove() override;
  SystemMove(const SystemMove&) = delete;
  SystemMove& operator=(const SystemMove&) = delete;

  SystemMoveStart Start(const QPointF& GrabbedAt);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void EndSeen(QEvent& Event);

  QPointer<QWindow> window_;
  bool running_ = false;  // asked for, and its end not yet seen
};

}  // namespace desktop
