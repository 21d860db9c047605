// SPDX-License-Identifier: MIT
// The catalogues of the user's language: the program's own and Qt's.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>

namespace ui {

// Where the catalogues are: the program's own (stopwatch_<language>.qm, built in) and Qt's
// (qtbase_<language>.qm, from the system; a missing one leaves Qt's standard texts English).
struct CatalogueFolders {
  QString Own;
  QString Qt;
};

// Installs, for as long as it lives, the catalogues of the first of Languages (best first, as
// QLocale::uiLanguages() lists them) that the program has a catalogue for. English, the C locale
// or none of them installs nothing: the texts stay exactly the English ones in the code. Qt sets
// the application's layout direction from the installed catalogue (right to left for Hebrew).
class Translations {
 public:
  Translations(const QStringList& Languages, const CatalogueFolders& Folders);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

 private:
  QTranslator own_;
  QTranslator qt_;
  bool qtLoaded_ = false;
};

// Reads an environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The user's languages, best first. None where the messages locale (LC_ALL, else LC_MESSAGES,
// else LANG) is C or POSIX or not set, whatever LANGUAGE says, as gettext has it; else System's
// languages (QLocale::system() lists LANGUAGE's where it is set).
QStringList UserLanguages(const EnvironmentReader& Environment, const QLocale& System);

// The folder the build puts the program's catalogues in, among its resources.
inline constexpr char BuiltInCatalogues[] = ":/i18n";

}  // namespace ui
