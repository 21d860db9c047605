// SPDX-License-Identifier: MIT
// The application object on Qt: windows, minimize and restore, messages, the event loop and the
// session's end.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <string>

#include "desktop/WindowTable.h"
#include "platform/Application.h"

namespace desktop {

// Shows a message to the user and returns when it has been read. Widget tests hand in one that
// records the text instead of blocking.
using ShowMessageFunction =
    std::function<void(QWidget* Parent, const QString& Caption, const QString& Text)>;

// A message box with the error icon and one OK button, showing Text as plain text.
void ShowCriticalMessage(QWidget* Parent, const QString& Caption, const QString& Text);

// How the program is known to the desktop: the name of its desktop entry, without ".desktop".
// Window lists, docks and Wayland compositors find its name and icon through it.
inline constexpr char DesktopFileName[] = "com.example.QuorbelStopWatch";

// The application object on Qt. The main window carries the task-bar button and is the window
// behind Handle(): window lists show the application's title for it, whatever its own caption,
// and D-Bus tray hosts show it as the title of the icons (the application's name).
// Minimizing the application raises OnMinimize, whose handler (the tray component) hides the
// window; a window that nobody hid is iconified.
class QtApplication : public QObject, public platform::TApplication {
  Q_OBJECT

 public:
  explicit QtApplication(WindowTable& Windows,
                         ShowMessageFunction ShowUserMessage = ShowCriticalMessage);
  ~QtApplication() override;

  std::string Title() const override { return title_; }
  void SetTitle(const std::string& NewTitle) override;
  platform::HICON IconHandle() const override { return iconHandle_; }
  // Icon is the picture of windows; ShellHandle is what the shell seam knows it by.
  void SetIcon(const QIcon& Icon, platform::HICON ShellHandle);
  platform::HWND Handle() const override { return mainHandle_; }

  // The window that becomes the main window; it gets a handle in the window table.
  void SetMainWindow(QWidget& Window);

  void Minimize() override;
  void Restore() override;
  // For a later start of the program: the main window comes back from the notification area or
  // the task bar, raised and active, or the modal dialog on show above it. ActivationToken is
  // that start's (see StartActivationToken); Wayland needs it to hand over the focus.
  void BringBack(const QByteArray& ActivationToken);
  bool Minimized() const override { return minimized_; }

  // Leaves the queued events to the event loop, which runs them when the caller returns to it;
  // nothing runs nested, so no modal dialog ever opens inside a timer's handler, where Qt would
  // fire the clock's timer no more until the dialog closed.
  void ProcessMessages() override {}

  // The exception's message, with a full stop added when its last character sorts after ".".
  void ShowException(const std::exception& E) override;
  // "Exception <class> in module <module>." and the message, for an error that ends the program
  // before its message loop runs.
  void ShowUnhandledException(const std::exception& E, const std::string& Module);

  // From now on the session is ending and nobody may be there to answer a message box, which
  // would keep the process alive past the session's end: messages go to stderr and the system
  // log instead.
  void EndWithTheSession() { sessionEnding_ = true; }

  // Runs an event handler of a window. An exception that escapes it is shown by ShowException
  // and never reaches Qt's event loop.
  void Protect(const std::function<void()>& Handler) noexcept;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void ShowMessage(const QString& Caption, const QString& Text);
  void MainWindowStateChanged();
  void ShowTitleOnMainWindow();

  WindowTable& windows_;
  ShowMessageFunction showMessage_;
  std::string title_;
  platform::HICON iconHandle_ = 0;
  QPointer<QWidget> mainWindow_;
  platform::HWND mainHandle_ = 0;
  bool minimized_ = false;
  bool iconicHint_ = false;  // the window was iconified through the toolkit since its last restore
  bool sessionEnding_ = false;
};

}  // namespace desktop
