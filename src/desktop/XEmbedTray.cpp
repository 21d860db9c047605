// SPDX-License-Identifier: MIT
#include "desktop/XEmbedTray.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "desktop/XcbAtom.h"

namespace desktop {

namespace {

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// Adds Mask to the events this client hears of on Window, keeping what the toolkit asked for;
// false when the window is gone already.
bool ListenTo(xcb_connection_t* Connection, xcb_window_t Window, std::uint32_t Mask) {
  const XcbReply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(Connection, xcb_get_window_attributes(Connection, Window),
                                      nullptr),
      &std::free);
  if (!attributes) return false;
  const std::uint32_t events = attributes->your_event_mask | Mask;
  xcb_change_window_attributes(Connection, Window, XCB_CW_EVENT_MASK, &events);
  return true;
}

}  // namespace

XEmbedTray::XEmbedTray(std::function<void()> OnChange, QObject* Parent)
    : QObject(Parent), onChange_(std::move(OnChange)) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  connection_ = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  // The screen Qt shows the program on: the display's first.
  selection_ = InternAtom(connection_, "_NET_SYSTEM_TRAY_S0", AtomLookup::Create);
  manager_ = InternAtom(connection_, "MANAGER", AtomLookup::Create);
  ListenTo(connection_, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
  QCoreApplication::instance()->installNativeEventFilter(this);
  const XcbReply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_),
                                    nullptr),
      &std::free);
  if (owner) Follow(owner->owner);
  xcb_flush(connection_);
}

XEmbedTray::~XEmbedTray() {
  if (connection_ != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool XEmbedTray::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
  if (EventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(Message);
  switch (event->response_type & ~0x80) {
    case XCB_CLIENT_MESSAGE: {
      const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
      if (message->type == manager_ && message->data.data32[1] == selection_) {
        Follow(message->data.data32[2]);
        xcb_flush(connection_);
        onChange_();
      }
      break;
    }
    case XCB_DESTROY_NOTIFY: {
      const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
      if (owner_ != XCB_WINDOW_NONE && destroyed->window == owner_) {
        owner_ = XCB_WINDOW_NONE;
        onChange_();
      }
      break;
    }
    default:
      break;
  }
  return false;  // the toolkit docks its icons by the same events
}

// The tray's end is the destruction of its window.
void XEmbedTray::Follow(xcb_window_t Owner) {
  const bool listening =
      Owner != XCB_WINDOW_NONE && ListenTo(connection_, Owner, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
  owner_ = listening ? Owner : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace desktop
