// SPDX-License-Identifier: MIT
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLocale>

namespace ui {

namespace {

// Qt reads the layout direction from this entry of the installed catalogues; each of ours says
// "LTR" or "RTL".
[[maybe_unused]] constexpr const char* LayoutDirectionEntry =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The texts in the code are English: an English or C locale needs no catalogue.
bool SpeaksTheCodesLanguage(const QLocale& Locale) {
  return Locale.language() == QLocale::English || Locale.language() == QLocale::C;
}

// "C", "C.UTF-8", "POSIX" …: the locale of the code's own texts.
bool IsTheCLocale(const QString& Locale) {
  const QString name = Locale.section(QLatin1Char('.'), 0, 0);
  return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

}  // namespace

QStringList UserLanguages(const EnvironmentReader& Environment, const QLocale& System) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = QString::fromLocal8Bit(Environment(name));
    if (value.isEmpty()) continue;
    if (IsTheCLocale(value)) return {};
    return System.uiLanguages();
  }
  return {};
}

Translations::Translations(const QStringList& Languages, const CatalogueFolders& Folders) {
  for (const QString& language : Languages) {
    const QLocale locale(language);
    if (SpeaksTheCodesLanguage(locale)) return;
    if (!own_.load(locale, QStringLiteral("stopwatch"), QStringLiteral("_"), Folders.Own)) continue;
    qtLoaded_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), Folders.Qt);
    // Installed last, the program's own catalogue is asked first.
    if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&own_);
    return;
  }
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&own_);
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
}

}  // namespace ui
