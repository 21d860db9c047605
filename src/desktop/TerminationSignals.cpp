// SPDX-License-Identifier: MIT
#include "desktop/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace desktop {
namespace {

// Written from the signal handler, read on the event loop: the only async-signal-safe hand-off.
int signalPipe[2] = {-1, -1};

constexpr int TerminatingSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnSignal(int) {
  const char byte = 1;
  // A full socket makes the write fail instead of block, and the lost byte does not matter: those
  // still unread wake the loop anyway.
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> OnTerminate)
    : onTerminate_(std::move(OnTerminate)) {
  // On failure notifier_ stays null and the signals keep the handling they had; the destructor
  // goes by that too.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::Drain);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : TerminatingSignals) ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  // The handlers go before the sockets, so no signal writes to a closed descriptor.
  for (const int signal : TerminatingSignals) std::signal(signal, SIG_DFL);
  notifier_.reset();
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::Drain() {
  char bytes[16];
  // The socket does not block, so the loop ends once it is empty. Several signals that came before
  // the loop ran thus make one call of onTerminate_.
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  onTerminate_();
}

}  // namespace desktop
