// SPDX-License-Identifier: MIT
#include "desktop/DesktopShellExecute.h"

#include <QProcess>
#include <QString>
#include <utility>

namespace desktop {

namespace {

constexpr std::intptr_t HandedOn = 42;
// The shell's "no program is associated with this kind of document".
constexpr std::intptr_t NoAssociation = 31;

// The address File names when it is one the browser may open; empty otherwise.
QUrl WebAddress(const char* File) {
  if (File == nullptr) return {};
  QUrl address(QString::fromUtf8(File), QUrl::StrictMode);
  const bool web =
      address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
  if (!address.isValid() || !web || address.host().isEmpty()) return {};
  return address;
}

}  // namespace

bool StartDefaultBrowser(const QUrl& Address) {
  // The encoded address is plain ASCII, so Latin-1 loses nothing; it is passed as one argument,
  // with no command shell to interpret it.
  return QProcess::startDetached(QStringLiteral("xdg-open"),
                                 {QString::fromLatin1(Address.toEncoded())});
}

DesktopShellExecute::DesktopShellExecute(UrlLauncher Launch) : launch_(std::move(Launch)) {}

std::intptr_t DesktopShellExecute::ShellExecuteA(platform::HWND, const char* Operation,
                                                 const char* File, const char*, const char*, int) {
  const bool open = Operation != nullptr && QString::fromLatin1(Operation).compare(
                                                QLatin1String("open"), Qt::CaseInsensitive) == 0;
  const QUrl address = WebAddress(File);
  if (!open || address.isEmpty()) return NoAssociation;
  // An empty launcher or one that returns false gives 31, which callers testing for more than 32
  // take as failure.
  return launch_ && launch_(address) ? HandedOn : NoAssociation;
}

}  // namespace desktop
