// SPDX-License-Identifier: MIT
// Whether an XEmbed system tray runs on the X display, followed through the X server's events.
#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

namespace desktop {

// Follows the owner of the screen's _NET_SYSTEM_TRAY_S<n> selection, the XEmbed tray, from
// construction on: a tray that starts announces itself with a MANAGER message to the root window,
// one that ends destroys the window that owned the selection. OnChange runs after each. Off X11
// (or with no X connection) there never is one.
class XEmbedTray : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit XEmbedTray(std::function<void()> OnChange, QObject* Parent = nullptr);
  ~XEmbedTray() override;

  bool Runs() const { return owner_ != XCB_WINDOW_NONE; }

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

 private:
  void Follow(xcb_window_t Owner);

  std::function<void()> onChange_;
  xcb_connection_t* connection_ = nullptr;
  xcb_atom_t selection_ = XCB_ATOM_NONE;
  xcb_atom_t manager_ = XCB_ATOM_NONE;
  xcb_window_t owner_ = XCB_WINDOW_NONE;
};

}  // namespace desktop
