// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <map>
#include <string>

#include "support/Catalogues.h"
#include "ui/Translations.h"

namespace {

using test_support::Catalogues;
using test_support::ShownLanguage;
using ui::Translations;

// Looks a text up through the translators installed in the application, the global state that a
// Translations object changes while it lives. Where none of them has the text, Qt hands the source
// text back, so a test can see a catalogue arrive and also see it go.
QString Translated(const char* Context, const char* Text) {
  return QCoreApplication::translate(Context, Text);
}

struct LanguageRow {
  const char* Name;
  QStringList Languages;
  const char* Installed;  // empty: the English texts of the code
};

// Each row gives the languages in order of preference. With {"eo", "fr-FR"} the first has no
// catalogue and "fr" is expected, while {"en-US", "de-DE"} must stop at English and not go on to
// German.
TEST(Translations, TheFirstLanguageWithACatalogueIsInstalled) {
  const LanguageRow rows[] = {
      {"German from its country form", {"de-DE"}, "de"},
      {"Brazilian Portuguese by its own catalogue", {"pt-BR"}, "pt_BR"},
      {"Simplified Chinese from its script form", {"zh-Hans-CN"}, "zh_CN"},
      {"a language without a catalogue passes to the next", {"eo", "fr-FR"}, "fr"},
      {"Traditional Chinese gets no Simplified catalogue", {"zh-TW"}, ""},
      {"English before German keeps the English texts", {"en-US", "de-DE"}, ""},
      {"the C locale keeps the English texts", {"C"}, ""},
      {"no language at all keeps the English texts", {}, ""},
  };
  for (const LanguageRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Needs a name: a temporary would be destroyed before the check below. It goes at the end of
    // each pass, so the next row starts without this row's catalogue.
    const Translations translations(row.Languages, Catalogues());
    EXPECT_EQ(ShownLanguage(), QLatin1String(row.Installed));
  }
}

// A variable missing from the map is unset, which differs from one present with an empty value.
struct EnvironmentRow {
  const char* Name;
  std::map<std::string, std::string> Variables;
  bool AsksForTheSystemsLanguages;
};

TEST(UserLanguages, FollowTheMessagesLocaleAsGettextDoes) {
  const EnvironmentRow rows[] = {
      {"LANG names a language", {{"LANG", "de_DE.UTF-8"}}, true},
      {"LANGUAGE under a German LANG", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, true},
      {"LANGUAGE is ignored in the C locale", {{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, false},
      {"LC_ALL before LANG", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, false},
      {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, false},
      {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "he_IL.UTF-8"}}, true},
      {"no locale at all is the C locale", {{"LANGUAGE", "de"}}, false},
  };
  // A fixed locale keeps the expected list independent of the machine that runs the test.
  const QLocale system(QStringLiteral("de_DE"));
  for (const EnvironmentRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const QStringList languages = ui::UserLanguages(
        [&row](const char* Name) -> const char* {
          // The pointer returned points into the row's own map, so it stays valid for the whole
          // call.
          const auto found = row.Variables.find(Name);
          return found == row.Variables.end() ? nullptr : found->second.c_str();
        },
        system);
    // The variables only decide whether the locale is asked, not what it answers: the row with
    // he_IL.UTF-8 still expects the list of de_DE.
    EXPECT_EQ(languages, row.AsksForTheSystemsLanguages ? system.uiLanguages() : QStringList());
  }
}

TEST(Translations, GermanTextsLastAsLongAsTheCatalogues) {
  {
    const Translations german({QStringLiteral("de")}, Catalogues());
    EXPECT_EQ(Translated("ui::TSWSettingsForm", "Stopwatch Settings"), "Stoppuhr-Einstellungen");
  }
  EXPECT_EQ(Translated("ui::TSWSettingsForm", "Stopwatch Settings"), "Stopwatch Settings");
}

TEST(Translations, QtsOwnCatalogueComesWithTheProgramsWhereTheSystemHasIt) {
  // This catalogue comes from the Qt installation, so its absence skips the test instead of
  // failing it.
  if (!QDir(Catalogues().Qt).exists(QStringLiteral("qtbase_de.qm")))
    GTEST_SKIP() << "Qt's German catalogue is not installed";
  const Translations german({QStringLiteral("de")}, Catalogues());
  EXPECT_EQ(Translated("QShortcut", "Space"), "Leertaste");
}

TEST(Translations, HebrewTurnsTheApplicationRightToLeftUntilItGoes) {
  {
    const Translations hebrew({QStringLiteral("he-IL")}, Catalogues());
    ASSERT_EQ(ShownLanguage(), "he");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // Installed while the Hebrew one is alive. Both end with this block, German first, and the
    // direction must then be back at left to right.
    const Translations german({QStringLiteral("de")}, Catalogues());
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "the newest catalogue rules";
  }
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Every catalogue the build embeds is found from its file name's language.
TEST(Translations, EveryBuiltInCatalogueLoadsForItsLanguage) {
  const QStringList languages = test_support::BuiltInLanguages();
  // Without a lower bound an empty list would pass, as the loop would check nothing.
  ASSERT_GE(languages.size(), 10);
  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    const Translations translations({language}, Catalogues());
    EXPECT_EQ(ShownLanguage(), language);
  }
}

}  // namespace
