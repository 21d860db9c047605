// SPDX-License-Identifier: MIT
// The session's end as the hidden windows hear of it.
#pragma once

#include <QObject>
#include <functional>

#include "desktop/MessageWindows.h"

class QSessionManager;

namespace desktop {

// Asks and tells the hidden windows about the session's end, and answers the session manager's
// requests to save with their answers.
class SessionEnd : public QObject {
 public:
  // Answers the running application's session manager from now on, if there is a GUI application.
  // A manager that goes away (it crashed or was restarted) leaves the program running.
  explicit SessionEnd(MessageWindows& Windows, QObject* Parent = nullptr);

  // Asks every hidden window whether the session may end; true when none objects.
  bool QueryEndSession();
  // Tells every hidden window whether the session really ends.
  void EndSession(bool Ending);
  // The session manager asks to save (a checkpoint, or the start of a logout that another
  // program may still cancel): the hidden windows are asked whether the session may end, and
  // nothing ends yet; that happens only when the manager ends the program. Returns true when a
  // refusal is to cancel the logout, which needs the manager's leave to interact.
  bool AnswerSessionSave(const std::function<bool()>& AllowsInteraction);

 private:
  void SaveSession(QSessionManager& Manager);

  MessageWindows& windows_;
};

}  // namespace desktop
