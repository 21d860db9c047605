// SPDX-License-Identifier: MIT
// One clock per user and display: a later start hands itself over to the clock that runs.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/PlatformChoice.h"

namespace desktop {

// Where the guard of this user's clock on this display lives: a socket named after the display
// in XDG_RUNTIME_DIR or, without one, in a folder of the user's own in the temporary folder
// (made 0700). PlatformName is Qt's ("xcb", "wayland"): the display is DISPLAY or
// WAYLAND_DISPLAY accordingly. Empty when no private folder can be had (the fallback folder is
// someone else's or open to others): the clock then runs unguarded.
std::optional<QString> InstanceSocketPath(const EnvironmentFunction& Environment,
                                          const QString& PlatformName);

// The token that lets the clock that runs take the focus for this start: the Wayland activation
// token or the X11 startup id the launcher handed to this process; empty without one.
QByteArray StartActivationToken(const EnvironmentFunction& Environment);

// What a later start asks of the clock that runs: to come back, with the start's activation
// token, or (a start that was to stay minimized) only to be there.
struct StartRequest {
  bool BringBack = true;
  QByteArray Token;
};

// How a start ended.
enum class InstanceClaim {
  First,       // this process holds the display's clock and answers later starts
  HandedOver,  // the clock that runs has been asked to come back and has answered
  NoAnswer,    // a clock holds the display but did not answer in time
};

// The guard: a lock file held for the life of the clock (a killed clock's lock is recognised as
// stale by Qt) and a local socket beside it on which the clock hears later starts. A socket left
// by a killed clock is removed before listening.
class SingleInstance : public QObject {
 public:
  // HandOverTimeoutMs: how long a later start waits for the clock that holds the display, long
  // enough for one that is still building its window to start listening and answer.
  static constexpr int DefaultHandOverTimeoutMs = 8000;
  explicit SingleInstance(QString SocketPath, int HandOverTimeoutMs = DefaultHandOverTimeoutMs);

  // Takes the display for this process, or hands Request to the clock that holds it and waits for
  // its answer, HandOverTimeoutMs at most.
  InstanceClaim Claim(const StartRequest& Request);

  // Called on the event loop for each later start that asks the clock back, with its token, once
  // the clock stands. A start heard before is answered when this is set.
  void SetOnActivate(std::function<void(const QByteArray& Token)> OnActivate);

 private:
  bool Listen();
  InstanceClaim HandOver(const StartRequest& Request, const QDeadlineTimer& Deadline);
  void Answer();

  QString socketPath_;
  int handOverTimeoutMs_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void(const QByteArray&)> onActivate_;
};

}  // namespace desktop
