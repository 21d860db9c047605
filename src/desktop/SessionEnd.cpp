// SPDX-License-Identifier: MIT
#include "desktop/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace desktop {

using namespace platform;

SessionEnd::SessionEnd(MessageWindows& Windows, QObject* Parent)
    : QObject(Parent), windows_(Windows) {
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
