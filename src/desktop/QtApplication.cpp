// SPDX-License-Identifier: MIT
#include "desktop/QtApplication.h"

#include <cxxabi.h>
#include <syslog.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "desktop/StartupActivation.h"
#include "desktop/WindowManagerWorkarounds.h"
#include "desktop/WindowRestore.h"

namespace desktop {

void ShowCriticalMessage(QWidget* Parent, const QString& Caption, const QString& Text) {
  QMessageBox box(QMessageBox::Critical, Caption, Text, QMessageBox::Ok, Parent);
  // The text quotes what the user typed or the file held; "<b>" in it is text, not markup.
  box.setTextFormat(Qt::PlainText);
  KeepWithinReach(box);
  box.exec();
}

namespace {

std::string ExceptionMessageText(const std::string& Message) {
  if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.') return Message + ".";
  return Message;
}

// The class name without its namespace, e.g. "EOutOfResources".
std::string ClassNameOf(const std::exception& E) {
  const char* mangled = typeid(E).name();
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const auto lastColon = name.rfind("::");
  return lastColon == std::string::npos ? name : name.substr(lastColon + 2);
}

// The journal takes the system log, so a message nobody saw can still be found after logout.
void LogMessage(const QString& Caption, const QString& Text) {
  const QByteArray line = (Caption + QStringLiteral(": ") + Text).toLocal8Bit();
  std::fprintf(stderr, "%s\n", line.constData());
  ::syslog(LOG_USER | LOG_ERR, "%s", line.constData());
}

}  // namespace

// The program is named by its desktop entry, not by a display name: Qt would append a display
// name to every window title, and window managers then cut the dialogs' short captions.
QtApplication::QtApplication(WindowTable& Windows, ShowMessageFunction ShowUserMessage)
    : windows_(Windows), showMessage_(std::move(ShowUserMessage)) {
  QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
}

QtApplication::~QtApplication() {
  if (mainHandle_ != 0) windows_.Unregister(mainHandle_);
}

// D-Bus tray hosts show the application's name as the title of its icons.
void QtApplication::SetTitle(const std::string& NewTitle) {
  title_ = NewTitle;
  QCoreApplication::setApplicationName(QString::fromLocal8Bit(title_));
  ShowTitleOnMainWindow();
}

// The widget keeps its own caption; only the native window, which window lists read, shows the
// application's title.
void QtApplication::ShowTitleOnMainWindow() {
  if (!mainWindow_) return;
  QWindow* native = mainWindow_->windowHandle();
  const QString title = QString::fromLocal8Bit(title_);
  if (native != nullptr && native->title() != title) native->setTitle(title);
}

void QtApplication::SetIcon(const QIcon& Icon, platform::HICON ShellHandle) {
  iconHandle_ = ShellHandle;
  QApplication::setWindowIcon(Icon);
}

void QtApplication::SetMainWindow(QWidget& Window) {
  if (mainWindow_) {
    mainWindow_->removeEventFilter(this);
    windows_.Unregister(mainHandle_);
  }
  mainWindow_ = &Window;
  mainHandle_ = windows_.Register(&Window);
  Window.installEventFilter(this);
  ShowTitleOnMainWindow();
}

void QtApplication::Minimize() {
  if (minimized_) return;
  minimized_ = true;
  // Only a window nobody hid is iconified: passing through the iconified state on the way to
  // hidden would make the toolkit drop the window's stay-on-top state when it comes back.
  if (OnMinimize) OnMinimize(this);
  if (mainWindow_ && mainWindow_->isVisible()) {
    mainWindow_->showMinimized();
    iconicHint_ = true;
  }
}

void QtApplication::Restore() {
  if (!minimized_) return;
  // Iconified by us, brought back by the window system, then hidden.
  if (mainWindow_ && iconicHint_ && mainWindow_->isHidden() && !mainWindow_->isMinimized()) {
    ForgetIconicRequest(*mainWindow_);
  }
  iconicHint_ = false;
  minimized_ = false;
  if (mainWindow_) {
    AskForOwnPlace(*mainWindow_);
    ShowRestored(*mainWindow_);
  }
  if (OnRestore) OnRestore(this);
}

void QtApplication::BringBack(const QByteArray& ActivationToken) {
  if (!mainWindow_) return;
  Restore();
  QWidget* front = QApplication::activeModalWidget();
  if (front == nullptr) front = mainWindow_;
  if (front->isMinimized()) front->showNormal();
  ActivateForStart(*front, ActivationToken);
}

// The window system can minimize or restore the main window by itself (a window-manager key, a
// task bar); the application follows so that the tray component sees every change.
// The widget gives the native window its own caption whenever it creates the window anew or its
// caption changes, so the application's title is put back each time.
bool QtApplication::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == mainWindow_) {
    switch (Event->type()) {
      case QEvent::WindowStateChange:
        MainWindowStateChanged();
        break;
      case QEvent::WinIdChange:
      case QEvent::WindowTitleChange:
      case QEvent::Show:
        ShowTitleOnMainWindow();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(Watched, Event);
}

void QtApplication::MainWindowStateChanged() {
  // Only the program changes a hidden window's state (the window system no longer sees it, and
  // its news of the window leaving the iconic state come after the window was hidden).
  if (mainWindow_->isHidden()) return;
  const bool windowMinimized = mainWindow_->isMinimized();
  // A window manager that iconifies a modal dialog takes its parent, the clock, along; the
  // dialog comes back (KeepWithinReach), and so must the clock it belongs to.
  if (windowMinimized && !minimized_ && QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(0, this, [this] {
      if (mainWindow_ && mainWindow_->isMinimized() && !minimized_) mainWindow_->showNormal();
    });
    return;
  }
  if (windowMinimized == minimized_) return;
  Protect([this, windowMinimized] {
    minimized_ = windowMinimized;
    if (windowMinimized && OnMinimize) OnMinimize(this);
    if (!windowMinimized && OnRestore) OnRestore(this);
  });
}

void QtApplication::ShowMessage(const QString& Caption, const QString& Text) {
  if (sessionEnding_) {
    LogMessage(Caption, Text);
    return;
  }
  // A box without a visible parent would stack below a stay-on-top clock.
  QWidget* parent = mainWindow_ && mainWindow_->isVisible() ? mainWindow_.data() : nullptr;
  showMessage_(parent, Caption, Text);
}

void QtApplication::ShowException(const std::exception& E) {
  ShowMessage(QString::fromLocal8Bit(title_),
              QString::fromLocal8Bit(ExceptionMessageText(E.what())));
}

void QtApplication::ShowUnhandledException(const std::exception& E, const std::string& Module) {
  const std::string text = "Exception " + ClassNameOf(E) + " in module " + Module + ".\n" +
                           ExceptionMessageText(E.what());
  ShowMessage(tr("Application Error"), QString::fromLocal8Bit(text));
}

void QtApplication::Protect(const std::function<void()>& Handler) noexcept {
  try {
    try {
      Handler();
    } catch (const std::exception& E) {
      ShowException(E);
    } catch (...) {
      ShowException(std::runtime_error("Unknown error"));
    }
  } catch (const std::exception& E) {
    // Showing the message failed as well; the event loop must still never see it.
    std::fprintf(stderr, "%s\n", E.what());
  } catch (...) {
    std::fprintf(stderr, "Unknown error while showing an error\n");
  }
}

}  // namespace desktop
