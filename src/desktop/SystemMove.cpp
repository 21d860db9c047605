// SPDX-License-Identifier: MIT
#include "desktop/SystemMove.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "desktop/XcbAtom.h"

namespace desktop {

namespace {

constexpr std::uint32_t MoveDirection = 8;       // _NET_WM_MOVERESIZE_MOVE
constexpr std::uint32_t CancelDirection = 11;    // _NET_WM_MOVERESIZE_CANCEL
constexpr std::uint32_t NormalApplication = 1;   // the request's source indication
// Counted in 32-bit units, as the property request wants it. An atom listed beyond this many is
// not seen, and its request then counts as not offered.
constexpr std::uint32_t LongestAtomList = 1024;  // _NET_SUPPORTED entries read

// xcb allocates its replies with malloc and leaves them to the caller, hence free as the deleter.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Other platforms (offscreen among them) may speak to an X server too, for their own ends.
xcb_connection_t* X11Connection() {
  // The connection belongs to the toolkit: it is borrowed here and must not be closed.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) return nullptr;
  return x11->connection();
}

xcb_window_t RootOf(xcb_connection_t* Connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
}

// The window manager lists the requests it takes in _NET_SUPPORTED on the root window.
bool WindowManagerTakes(xcb_connection_t* Connection, xcb_atom_t Request) {
  const xcb_atom_t supported = InternAtom(Connection, "_NET_SUPPORTED", AtomLookup::OnlyIfExists);
  // A name the server has no atom for cannot stand in anybody's list, so there is nothing to read.
  if (supported == XCB_ATOM_NONE || Request == XCB_ATOM_NONE) return false;
  const ReplyPointer<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(Connection,
                             xcb_get_property(Connection, 0, RootOf(Connection), supported,
                                              XCB_ATOM_ATOM, 0, LongestAtomList),
                             nullptr),
      &std::free);
  // A property that is not set still gets a reply, with format 0. Format 32 means the value can be
  // read as an array of atoms.
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes and an atom takes four: 240 bytes are 60 atoms.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int index = 0; index < count; ++index) {
    if (atoms[index] == Request) return true;
  }
  return false;
}

// The server's own word, as the toolkit's events may lag behind a release.
bool LeftButtonDown(xcb_connection_t* Connection) {
  // Waits for the server's answer. No answer counts as the button being up, so no move is started
  // on a guess.
  const ReplyPointer<xcb_query_pointer_reply_t> reply(
      xcb_query_pointer_reply(Connection, xcb_query_pointer(Connection, RootOf(Connection)),
                              nullptr),
      &std::free);
  return reply && (reply->mask & XCB_KEY_BUT_MASK_BUTTON_1) != 0;
}

// Serves both the start and the cancelling of a move, told apart by Direction. The message names
// Window but goes to the root window with the substructure masks, which is how a window manager
// gets to see it.
void SendMoveResize(xcb_connection_t* Connection, const QWindow& Window, std::uint32_t Direction,
                    const QPoint& RootPosition) {
  const xcb_atom_t moveResize =
      InternAtom(Connection, "_NET_WM_MOVERESIZE", AtomLookup::OnlyIfExists);
  if (moveResize == XCB_ATOM_NONE) return;
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = static_cast<xcb_window_t>(Window.winId());
  request.type = moveResize;
  request.data.data32[0] = static_cast<std::uint32_t>(RootPosition.x());
  request.data.data32[1] = static_cast<std::uint32_t>(RootPosition.y());
  request.data.data32[2] = Direction;
  request.data.data32[3] = XCB_BUTTON_INDEX_1;
  request.data.data32[4] = NormalApplication;
  xcb_send_event(Connection, 0, RootOf(Connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  // xcb only queues requests; without the flush this one could wait until something else is
  // written to the connection.
  xcb_flush(Connection);
}

SystemMoveStart StartX11Move(xcb_connection_t* Connection, const QWindow& Window,
                             const QPointF& GrabbedAt) {
  // Both checks come before the pointer is let go, so a refused start leaves the toolkit's own
  // drag as it was.
  if (!WindowManagerTakes(Connection,
                          InternAtom(Connection, "_NET_WM_MOVERESIZE", AtomLookup::OnlyIfExists))) {
    return SystemMoveStart::NotOffered;
  }
  if (!LeftButtonDown(Connection)) return SystemMoveStart::ButtonUp;
  // The window system counts device pixels.
  const qreal ratio = Window.devicePixelRatio();
  // At a ratio of 1.5, a grab at x = 101 becomes 151.5 and is sent as 152.
  const QPoint rootPosition(static_cast<int>(std::lround(GrabbedAt.x() * ratio)),
                            static_cast<int>(std::lround(GrabbedAt.y() * ratio)));
  // The window manager can take the pointer only once this program lets go of it.
  xcb_ungrab_pointer(Connection, XCB_CURRENT_TIME);
  // Sent on the same connection as the ungrab, so the server handles the ungrab first.
  SendMoveResize(Connection, Window, MoveDirection, rootPosition);
  return SystemMoveStart::Started;
}

// buttons() is the state after the event: a release of the left button no longer has it, while a
// release of the right one with the left still held does and returns false. Only mouse events may
// be listed here, as this cast and the one in EndSeen depend on it.
bool ShowsLeftButtonUp(const QEvent& Event) {
  switch (Event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      return !(static_cast<const QMouseEvent&>(Event).buttons() & Qt::LeftButton);
    default:
      return false;
  }
}

}  // namespace

bool HandOverOnPress() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

SystemMove::SystemMove(QWindow& Window) : window_(&Window) {
  Window.installEventFilter(this);
}

// The window may be gone before this object; the QPointer is null then and there is no filter to
// remove.
SystemMove::~SystemMove() {
  if (window_) window_->removeEventFilter(this);
}

SystemMoveStart SystemMove::Start(const QPointF& GrabbedAt) {
  if (!window_) return SystemMoveStart::NotOffered;
  xcb_connection_t* connection = X11Connection();
  // Off X11 the toolkit's own move keeps its own books on the button.
  if (connection == nullptr) {
    return window_->startSystemMove() ? SystemMoveStart::Started : SystemMoveStart::NotOffered;
  }
  const SystemMoveStart start = StartX11Move(connection, *window_, GrabbedAt);
  // Set on the X11 path alone, so eventFilter stays idle when the toolkit runs the move. A later
  // start that fails clears it again.
  running_ = start == SystemMoveStart::Started;
  return start;
}

bool SystemMove::eventFilter(QObject* Watched, QEvent* Event) {
  // Only events from the window system count: a release sent by the program, such as the one
  // EndSeen makes, says nothing about the real button. The event is never swallowed, so the window
  // still gets it after EndSeen.
  if (running_ && Watched == window_ && Event->spontaneous() && ShowsLeftButtonUp(*Event)) {
    EndSeen(*Event);
  }
  return false;
}

void SystemMove::EndSeen(QEvent& Event) {
  // Cleared first, so that the end is handled once even though sendEvent below passes through
  // eventFilter again.
  running_ = false;
  xcb_connection_t* connection = X11Connection();
  if (Event.type() == QEvent::MouseButtonRelease) {
    // The position means nothing to a cancel, so zeros are sent.
    if (connection != nullptr) SendMoveResize(connection, *window_, CancelDirection, QPoint());
    return;
  }
  // The window manager took the release: the window gets one of its own before this event.
  const auto& seen = static_cast<const QMouseEvent&>(Event);
  // The release names the left button as the one that changed, with the positions and the
  // remaining buttons of the event that gave it away.
  QMouseEvent release(QEvent::MouseButtonRelease, seen.position(), seen.scenePosition(),
                      seen.globalPosition(), Qt::LeftButton, seen.buttons(), seen.modifiers());
  // sendEvent delivers at once, so the window has handled the release before the filter returns
  // and the seen event follows.
  QCoreApplication::sendEvent(window_, &release);
}

}  // namespace desktop
