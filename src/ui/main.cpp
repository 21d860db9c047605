// SPDX-License-Identifier: MIT
// The stopwatch program: one clock window, its tray icon and its dialogs.

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

#include "desktop/Bell.h"
#include "desktop/Compositing.h"
#include "desktop/DesktopNotifications.h"
#include "desktop/DesktopShellExecute.h"
#include "desktop/EnvironmentDefault.h"
#include "desktop/PlatformChoice.h"
#include "desktop/QtApplication.h"
#include "desktop/QtShell.h"
#include "desktop/SingleInstance.h"
#include "desktop/TerminationSignals.h"
#include "desktop/WindowTable.h"
#include "platform/DateTime.h"
#include "platform/RegistryHive.h"
#include "platform/SettingsFileName.h"
#include "ui/ApplicationIcon.h"
#include "ui/BundledFonts.h"
#include "ui/ClockWindow.h"
#include "ui/CommandLine.h"
#include "ui/InstallPrefix.h"
#include "ui/MnemonicStyle.h"
#include "ui/ProgramName.h"
#include "ui/Translations.h"

namespace {

// The clock repaints one small field a hundred times a second. Through X11 shared memory each
// repaint first waits for the server to finish reading the last one, a round trip that wakes the
// program twice; a few kilobytes through the socket cost the server and the program less.
std::unique_ptr<QApplication> StartQt(desktop::QtArguments& Arguments) {
  std::unique_ptr<QApplication> application;
  desktop::WithEnvironmentDefault("QT_XCB_NO_MITSHM", "1", [&] {
    application = std::make_unique<QApplication>(Arguments.Count(), Arguments.Values());
  });
  return application;
}

// One clock per user and display: a second start brings the first back and ends, and the two
// never write over each other's settings. The guard of the clock that runs (none where there is
// no private folder for it), or the exit status of a start that ends here.
std::variant<std::unique_ptr<desktop::SingleInstance>, int> ClaimTheDisplay(
    const desktop::EnvironmentFunction& Environment, const desktop::StartRequest& Request) {
  const auto socketPath = desktop::InstanceSocketPath(Environment, QGuiApplication::platformName());
  if (!socketPath) {
    std::fprintf(stderr, "No private folder for the single-clock guard: this clock runs alone.\n");
    return nullptr;
  }
  auto instance = std::make_unique<desktop::SingleInstance>(*socketPath);
  switch (instance->Claim(Request)) {
    case desktop::InstanceClaim::First:
      break;
    case desktop::InstanceClaim::HandedOver:
      return 0;
    case desktop::InstanceClaim::NoAnswer:
      std::fprintf(stderr, "%s already runs on this display but does not answer.\n",
                   ui::ProgramShortName);
      return 1;
  }
  return instance;
}

void ShowAtStart(ui::TStopWatchFrm& Clock, desktop::QtApplication& Application,
                 desktop::QtShell& Shell, bool Minimized) {
  if (!Minimized) {
    Clock.show();
    return;
  }
  // The tray component hides the window that was never shown; where there is no notification
  // area it is shown minimized the ordinary way, to be found on the task bar.
  Application.Minimize();
  if (!Shell.HasNotificationArea()) Clock.showMinimized();
}

}  // namespace

// An exception thrown outside the guarded start ends the program through std::terminate, with
// the exception's text, which is all that is left to do.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  if (const auto answer = ui::AnswerBeforeDisplay(argc, argv)) return ui::Print(*answer);
  // The skinned clock needs X11: a Wayland session runs it through XWayland.
  const desktop::EnvironmentFunction environment = [](const char* Name) {
    return std::getenv(Name);
  };
  desktop::QtArguments qtArguments(argc, argv, environment, desktop::XDisplayAnswers);
  if (!qtArguments.NamesDisplay()) {
    std::fputs("StopWatch: no display to show the clock on: set DISPLAY or WAYLAND_DISPLAY\n",
               stderr);
    return EXIT_FAILURE;
  }
  // Read before Qt starts, which takes the launcher's token out of the environment.
  const QByteArray startToken = desktop::StartActivationToken(environment);
  const std::unique_ptr<QApplication> qtApplication = StartQt(qtArguments);
  // Before any text is made, so that the command line's errors and every window speak the user's
  // language.
  const ui::Translations translations(
      ui::UserLanguages([](const char* Name) { return std::getenv(Name); }, QLocale::system()),
      {.Own = QLatin1String(ui::BuiltInCatalogues),
       .Qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  // The dialogs' mnemonics show while Alt is held, so their captions look as they always did.
  QApplication::setStyle(new ui::MnemonicStyle);
  // Qt has taken its own options (-platform, -style …) out; anything left must be ours.
  const ui::CommandLineOutcome commandLine = ui::ReadCommandLine(QCoreApplication::arguments());
  if (const auto* answer = std::get_if<ui::CommandLineAnswer>(&commandLine))
    return ui::Print(*answer);
  const bool startMinimized = std::get<ui::RunRequest>(commandLine).StartMinimized;
  // The clock and its dialogs draw with their own faces, whatever fonts the machine has.
  if (!ui::AddBundledFonts()) std::fputs("StopWatch: the built-in font was refused\n", stderr);
  // Dialogs may be the only windows on show while the clock is minimized; closing them must not
  // end the program. The clock window's close does.
  QApplication::setQuitOnLastWindowClosed(false);

  auto claim = ClaimTheDisplay(environment, {.BringBack = !startMinimized, .Token = startToken});
  if (const int* status = std::get_if<int>(&claim)) return *status;
  const auto instance = std::move(std::get<std::unique_ptr<desktop::SingleInstance>>(claim));

  // A logout or kill closes the clock like its close button, so nothing is lost. Installed first:
  // a signal while the window is being built (a start-up error box on show) ends the program once
  // it stands, without saving, since options not yet read would be written over with defaults.
  std::function<void()> endNormally;  // set once the clock stands
  bool endedDuringStart = false;
  desktop::TerminationSignals terminationSignals([&endNormally, &endedDuringStart] {
    if (endNormally) return endNormally();
    endedDuringStart = true;
    QCoreApplication::exit();  // leaves a start-up message box
  });

  desktop::WindowTable windows;
  desktop::QtShell shell(windows, QDBusConnection::sessionBus());
  desktop::QtApplication application(windows);
  application.SetTitle(ui::ProgramTitle);
  const QIcon icon = ui::ApplicationIcon();
  application.SetIcon(icon, shell.RegisterIcon(icon));

  desktop::DesktopShellExecute shellExecute;
  desktop::Bell bell([] { return desktop::LoadCanberra(ui::ProgramTitle, ui::ProgramShortName); },
                     &QApplication::beep);
  desktop::DesktopNotifications notifications(QString::fromLatin1(ui::ProgramTitle), icon);
  platform::RegistryHive hive(platform::DefaultHivePath());
  // An installed program keeps the user's options in the user's folder, never in its own tree.
  const platform::OptionsPlace options = platform::LocateOptions(
      platform::RunningExecutablePath(), ui::InstallPrefix, platform::UserConfigFolder(),
      [](const char* Name) { return std::getenv(Name); });

  std::unique_ptr<ui::TStopWatchFrm> StopWatchFrm;
  try {
    StopWatchFrm = std::make_unique<ui::TStopWatchFrm>(ui::TStopWatchFrm::Services{
        .Application = application,
        .Shell = shell,
        .ShellExecute = shellExecute,
        .Settings = {.SettingsFileName = options.SettingsFileName,
                     .Hive = &hive,
                     .UserCopyFolder = options.UserCopyFolder},
        .Now = [] { return platform::SteadyNow(); },
        .MessageBeep = [&bell](platform::UINT Type) { bell.MessageBeep(Type); },
        .Notify = [&notifications](const QString& Summary,
                                   const QString& Body) { notifications.Notify(Summary, Body); },
        .Compositor = desktop::ProbeCompositing(QGuiApplication::platformName(), environment,
                                                desktop::X11CompositorSelectionOwned),
    });
  } catch (const std::exception& E) {
    // Building the window failed (the tray icon was refused): nothing to run.
    std::fprintf(stderr, "%s\n", E.what());
    application.ShowUnhandledException(E, ui::ProgramShortName);
    return 1;
  }
  if (endedDuringStart) {
    // The window's destructor would save: ending at once, with no destructor run, keeps the files
    // as they were read (and leaves no object behind for a leak check to report).
    std::_Exit(0);
  }
  shell.ExportTrayMenu(*StopWatchFrm->PopupMenu1, *StopWatchFrm);
  bool closedByTheClock = false;
  QObject::connect(StopWatchFrm.get(), &ui::TStopWatchFrm::closed, [&closedByTheClock] {
    closedByTheClock = true;
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  });
  endNormally = [&StopWatchFrm, &application] {
    if (!StopWatchFrm) return;  // already saving on the way out
    application.EndWithTheSession();
    StopWatchFrm->close();
  };

  ShowAtStart(*StopWatchFrm, application, shell, startMinimized);
  if (instance) {
    instance->SetOnActivate([&application](const QByteArray& Token) {
      application.Protect([&application, &Token] { application.BringBack(Token); });
    });
  }
  const int result = QApplication::exec();
  // Only the clock ends the loop for the user; anything else (the session manager) ends it with
  // the session.
  if (!closedByTheClock) application.EndWithTheSession();
  // Saves placement and options, then removes the tray icon.
  StopWatchFrm.reset();
  return result;
}
