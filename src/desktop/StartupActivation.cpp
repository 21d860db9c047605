// SPDX-License-Identifier: MIT
#include "desktop/StartupActivation.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#include "desktop/X11Calls.h"

namespace desktop {

namespace {

// A client message event has 20 bytes of data, so each piece fills one event exactly.
constexpr int PieceSize = 20;

// The event starts zeroed, so data words a caller leaves unset go out as 0. Format 32 suits
// RequestActive; TellStartDone changes it to 8 for its text.
xcb_client_message_event_t ClientMessage(xcb_window_t Window, xcb_atom_t Type) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = Window;
  event.type = Type;
  return event;
}

void SendToRoot(xcb_connection_t* Connection, xcb_window_t Root,
                const xcb_client_message_event_t& Event, std::uint32_t Mask) {
  xcb_send_event(Connection, 0, Root, Mask, reinterpret_cast<const char*>(&Event));
}

// Source 1: an application asks, for the user's request of the given time.
void RequestActive(xcb_connection_t* Connection, xcb_window_t Root, xcb_window_t Window,
                   std::uint32_t Time) {
  xcb_client_message_event_t event =
      ClientMessage(Window, InternAtom(Connection, "_NET_ACTIVE_WINDOW", AtomLookup::Create));
  event.data.data32[0] = 1;
  event.data.data32[1] = Time;
  SendToRoot(Connection, Root, event,
             XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

void TellStartDone(xcb_connection_t* Connection, xcb_window_t Root, xcb_window_t Window,
                   const QByteArray& StartupId) {
  const xcb_atom_t begin = InternAtom(Connection, "_NET_STARTUP_INFO_BEGIN", AtomLookup::Create);
  const xcb_atom_t more = InternAtom(Connection, "_NET_STARTUP_INFO", AtomLookup::Create);
  const QList<QByteArray> pieces = StartupDoneMessage(StartupId);
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    // The first piece goes out under the begin atom and the later ones under the other. All carry
    // the same window, by which a receiver joins the pieces of one message.
    xcb_client_message_event_t event = ClientMessage(Window, i == 0 ? begin : more);
    event.format = 8;
    // Copies 20 bytes whatever the text's length, which relies on StartupDoneMessage padding its
    // last piece.
    std::memcpy(event.data.data8, pieces[i].constData(), PieceSize);
    SendToRoot(Connection, Root, event, XCB_EVENT_MASK_PROPERTY_CHANGE);
  }
}

void ActivateOnX11(xcb_connection_t* Connection, QWindow& Window, const QByteArray& StartupId) {
  const xcb_window_t root = RootOf(Connection);
  const auto window = static_cast<xcb_window_t>(Window.winId());
  // Without a usable time no focus request is sent, but the launcher is still told below that the
  // start is done.
  if (const std::uint32_t time = StartupTime(StartupId); time != 0) {
    RequestActive(Connection, root, window, time);
  }
  TellStartDone(Connection, root, window, StartupId);
  // xcb queues requests, and without the flush these could wait in its buffer.
  xcb_flush(Connection);
}

}  // namespace

std::uint32_t StartupTime(const QByteArray& StartupId) {
  const qsizetype at = StartupId.lastIndexOf("_TIME");
  if (at < 0) return 0;
  bool valid = false;
  const qulonglong time = StartupId.mid(at + 5).toULongLong(&valid);
  // "a_TIME1234" gives 1234. A missing number, trailing text or a value above 32 bits, such as
  // 4294967296, gives 0, which ActivateOnX11 takes as no time.
  return valid && time <= 0xFFFFFFFFu ? static_cast<std::uint32_t>(time) : 0;
}

// A value with a space, a quote or a backslash is quoted, with those two escaped.
QList<QByteArray> StartupDoneMessage(const QByteArray& StartupId) {
  QByteArray id = StartupId;
  if (id.contains(' ') || id.contains('"') || id.contains('\\')) {
    // Backslashes go first, or the ones put before quotes would be doubled too: a"b becomes
    // "a\"b".
    id.replace('\\', "\\\\").replace('"', "\\\"");
    id = '"' + id + '"';
  }
  QByteArray message = "remove: ID=" + id;
  // The zero counts towards the size and may need a piece of its own: a plain id of 9 characters
  // makes 20 bytes of text, so a second piece of 20 zeros follows.
  message.append('\0');
  QList<QByteArray> pieces;
  for (qsizetype at = 0; at < message.size(); at += PieceSize) {
    QByteArray piece = message.mid(at, PieceSize);
    piece.append(QByteArray(PieceSize - piece.size(), '\0'));
    pieces.append(piece);
  }
  return pieces;
}

void ActivateForStart(QWidget& Window, const QByteArray& Token) {
  Window.raise();
  const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
  // Qt's Wayland window takes the token from the environment when it asks for the focus.
  if (wayland && !Token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", Token);
  Window.activateWindow();
  // The X11 messages need a token and a native window to name; without either, Qt's own activation
  // above is all that happens.
  if (wayland || Token.isEmpty() || Window.windowHandle() == nullptr) return;
  if (xcb_connection_t* connection = X11Connection())
    ActivateOnX11(connection, *Window.windowHandle(), Token);
}

}  // namespace desktop
