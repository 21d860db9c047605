// SPDX-License-Identifier: MIT
// The program's catalogues in the tests: where they are, their languages, and the one in use.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "ui/Translations.h"

namespace test_support {

// The program's built-in catalogues and the system's Qt ones, as the program finds them.
inline ui::CatalogueFolders Catalogues() {
  return {QLatin1String(ui::BuiltInCatalogues), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

// The language of every catalogue the build embeds, as its file name says it ("de", "pt_BR").
inline QStringList BuiltInLanguages() {
  QStringList languages;
  const QDir folder{QLatin1String(ui::BuiltInCatalogues)};
  for (const QString& file : folder.entryList({QStringLiteral("stopwatch_*.qm")}, QDir::Files))
    languages << file.mid(10).chopped(3);
  return languages;
}

// The language of the built-in catalogue the program's texts come from now, told by the settings
// dialog's title as one reads it; empty while they are the English of the code.
inline QString ShownLanguage() {
  const char* const context = "ui::TSWSettingsForm";
  const char* const title = "Stopwatch Settings";
  const QString shown = QCoreApplication::translate(context, title);
  for (const QString& language : BuiltInLanguages()) {
    QTranslator catalogue;
    if (catalogue.load(QStringLiteral("stopwatch_") + language,
                       QLatin1String(ui::BuiltInCatalogues)) &&
        catalogue.translate(context, title) == shown)
      return language;
  }
  return {};
}

}  // namespace test_support
