// SPDX-License-Identifier: MIT
// SIGTERM, SIGINT and SIGHUP as a normal close, so the settings are saved.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace desktop {

// Turns SIGTERM, SIGINT and SIGHUP (a logout without session management, Ctrl+C, a closed
// terminal) into a normal close on the event loop, so the settings are saved as on Exit.
class TerminationSignals : public QObject {
 public:
  explicit TerminationSignals(std::function<void()> OnTerminate);
  ~TerminationSignals() override;

 private:
  void Drain();

  std::function<void()> onTerminate_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace desktop
