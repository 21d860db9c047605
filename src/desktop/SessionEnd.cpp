// SPDX-License-Identifier: MIT
#include "desktop/SessionEnd.h"

#include <X11/ICE/ICElib.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>

namespace desktop {

using namespace platform;

namespace {

// libICE's own handler ends the program with exit(1) when the session manager goes away, before
// the settings are saved. The program runs on without a manager instead. The toolkit still
// watches the dead connection's socket, which now always reads as closed; it is swapped for one
// that never becomes readable, or that watch would wake the program without end.
void OutliveSessionManager(IceConn Connection) {
  const int quiet = eventfd(0, EFD_CLOEXEC);
  if (quiet < 0) return;
  dup2(quiet, IceConnectionNumber(Connection));
  close(quiet);
}

}  // namespace

SessionEnd::SessionEnd(MessageWindows& Windows, QObject* Parent)
    : QObject(Parent), windows_(Windows) {
  IceSetIOErrorHandler(OutliveSessionManager);
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::commitDataRequest, this, &SessionEnd::SaveSession,
            Qt::DirectConnection);
  }
}

bool SessionEnd::QueryEndSession() {
  bool mayEnd = true;
  for (const HWND window : windows_.Handles()) {
    if (windows_.Send(window, WM_QUERYENDSESSION, 0, 0) == 0) mayEnd = false;
  }
  return mayEnd;
}

void SessionEnd::EndSession(bool Ending) {
  for (const HWND window : windows_.Handles()) {
    windows_.Send(window, WM_ENDSESSION, Ending ? 1 : 0, 0);
  }
}

bool SessionEnd::AnswerSessionSave(const std::function<bool()>& AllowsInteraction) {
  return !QueryEndSession() && AllowsInteraction();
}

void SessionEnd::SaveSession(QSessionManager& Manager) {
  if (AnswerSessionSave([&Manager] { return Manager.allowsInteraction(); })) Manager.cancel();
}

}  // namespace desktop
