// SPDX-License-Identifier: MIT
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <tuple>

#include "platform/IniFile.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using test_support::EntryCount;
using test_support::Exists;
using test_support::ReadFile;
using test_support::ScratchFolder;
using test_support::WriteFile;

// The functions on a scratch file that holds Bytes: what a read gives, and the file after a write
// (nothing when the write is refused, and then the file must be as it was).
std::string ReadProfileString(const std::string& Bytes, const std::string& Section,
                              const std::string& Key, const std::string& Default) {
  // The folder and file are made anew on each call, so a row depends only on the bytes it brings
  // and not on what an earlier row wrote.
  const ScratchFolder folder;
  const std::string file = folder / "Timer.INI";
  // Empty bytes are written too, so the "EmptyFile" row reads through this call like the rest; the
  // case of no file at all has its own test further down.
  WriteFile(file, Bytes);
  return GetPrivateProfileString(Section, Key, Default, file);
}

// The three names are char pointers and not strings because null carries meaning: a null value
// deletes the key, a null key deletes the whole section, and a null section with a key is refused.
std::optional<std::string> ApplyProfileWrite(const std::string& Bytes, const char* Section,
                                             const char* Key, const char* Value) {
  const ScratchFolder folder;
  const std::string file = folder / "Timer.INI";
  WriteFile(file, Bytes);
  const bool written = WritePrivateProfileString(Section, Key, Value, file);
  // Read back before the result is looked at, because both outcomes need it: the new bytes are the
  // answer of an accepted write and the evidence against a refused one.
  const std::string after = ReadFile(file);
  if (written) return after;
  // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and cannot stand in a
  // function that returns one.
  EXPECT_EQ(after, Bytes) << "a refused write changed the file";
  return std::nullopt;
}

// ---- Reading ---------------------------------------------------------------------------------

struct ReadRow {
  // Becomes the last part of the gtest name, so it must be unique within the table and hold no
  // blanks or punctuation.
  const char* Name;
  // A std::string, so that a row can hold NUL bytes; such a row must pass the length, because a
  // bare literal would end at the first NUL.
  std::string File;
  std::string Section;
  std::string Key;
  // Rows use "d" where the default must be told apart from an empty value, as in
  // "EmptyValueIsNotTheDefault".
  std::string DefaultText;
  std::string Expected;
};

// gtest finds this overload through the namespace of the row type and prints the row's name in a
// failure instead of a dump of the struct's bytes.
void PrintTo(const ReadRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class ProfileReadTest : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ProfileReadTest, GivesWhatTheReaderGives) {
  const ReadRow& row = GetParam();
  // Compared as std::string, so the length counts: a value that ran on past a NUL would differ
  // from "1" even if it printed much the same.
  EXPECT_EQ(ReadProfileString(row.File, row.Section, row.Key, row.DefaultText), row.Expected);
}

// The rows also pin the order in which a value is stripped. Blanks go first, then one matching
// pair of quotes, so ` "Countdown" ` gives Countdown while `" a "` keeps its inner blanks and
// `""a""` gives `"a"`. The NUL ends the value after the quotes are gone: the 14-byte row `"a`,
// NUL, `b"` gives a, where cutting first would leave an unmatched quote in front. A search stops
// at the first section of the name, even when only a later one of the same name has the key.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileReadTest,
    ::testing::Values(
        ReadRow{"Plain", "[S]\r\nk=v\r\n", "S", "k", "d", "v"},
        ReadRow{"EmptyFile", "", "S", "k", "d", "d"},
        ReadRow{"MissingSection", "[T]\r\nk=v\r\n", "S", "k", "d", "d"},
        ReadRow{"MissingKey", "[S]\r\nj=v\r\n", "S", "k", "d", "d"},
        ReadRow{"EmptyValueIsNotTheDefault", "[S]\r\nk=\r\n", "S", "k", "d", ""},
        ReadRow{"BlankValueIsEmpty", "[S]\r\nk=   \r\n", "S", "k", "d", ""},
        ReadRow{"BlanksAroundKeyAndValue", "[S]\r\n  k \t=  Countdown \t\r\n", "S", "k", "",
                "Countdown"},
        ReadRow{"DoubleQuotes", "[S]\r\nMode=\"Countdown\"\r\n", "S", "Mode", "", "Countdown"},
        ReadRow{"SingleQuotes", "[S]\r\nMode='Countdown'\r\n", "S", "Mode", "", "Countdown"},
        ReadRow{"BlanksOutsideQuotes", "[S]\r\nMode = \"Countdown\" \r\n", "S", "Mode", "",
                "Countdown"},
        ReadRow{"BlanksInsideQuotesStay", "[S]\r\nk=\" a \"\r\n", "S", "k", "", " a "},
        ReadRow{"OnlyOnePairOfQuotes", "[S]\r\nk=\"\"a\"\"\r\n", "S", "k", "", "\"a\""},
        ReadRow{"UnmatchedQuotes", "[S]\r\nk=\"a'\r\n", "S", "k", "", "\"a'"},
        ReadRow{"LoneQuote", "[S]\r\nk=\"\r\n", "S", "k", "", "\""},
        ReadRow{"EmptyQuotes", "[S]\r\nk=\"\"\r\n", "S", "k", "d", ""},
        ReadRow{"QuoteOnlyAtStart", "[S]\r\nk=\"a b\r\n", "S", "k", "", "\"a b"},
        ReadRow{"SectionCaseInsensitive", "[setting]\r\nk=v\r\n", "SETTING", "k", "", "v"},
        ReadRow{"KeyCaseInsensitive", "[S]\r\nCHECKED=1\r\n", "S", "checked", "", "1"},
        ReadRow{"FirstDuplicateKeyWins", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "", "1"},
        ReadRow{"FirstDuplicateSectionWins", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", "S", "k", "", "1"},
        ReadRow{"KeyOnlyInSecondDuplicateSection", "[S]\r\nj=1\r\n[S]\r\nk=2\r\n", "S", "k", "d",
                "d"},
        ReadRow{"KeyInAnotherSection", "[T]\r\nk=1\r\n[S]\r\nj=2\r\n", "S", "k", "d", "d"},
        ReadRow{"KeyBeforeAnySection", "k=1\r\n[S]\r\n", "S", "k", "d", "d"},
        ReadRow{"LineWithoutEqualsIsNoKey", "[S]\r\nk\r\nk=2\r\n", "S", "k", "", "2"},
        ReadRow{"ValueKeepsLaterEquals", "[S]\r\nk=a=b\r\n", "S", "k", "", "a=b"},
        ReadRow{"NoInlineComments", "[S]\r\nk=1 ; one\r\n", "S", "k", "", "1 ; one"},
        ReadRow{"SectionNameTrimmed", "[  S \t]\r\nk=v\r\n", "S", "k", "", "v"},
        ReadRow{"IndentedSection", "  [S]\r\nk=v\r\n", "S", "k", "", "v"},
        ReadRow{"UnclosedBracketIsNoSection", "[T]\r\n[S\r\nk=v\r\n", "S", "k", "d", "d"},
        ReadRow{"EntriesAfterUnclosedBracketStayInSection", "[T]\r\n[S\r\nk=v\r\n", "T", "k", "d",
                "v"},
        ReadRow{"TextAfterSectionIgnored", "[S] trailing\r\nk=v\r\n", "S", "k", "", "v"},
        ReadRow{"LfEndings", "[S]\nk=v\n", "S", "k", "", "v"},
        ReadRow{"CrEndings", "[S]\rk=v\rj=w", "S", "j", "", "w"},
        ReadRow{"MixedEndings", "[T]\r\nx=1\n[S]\rk=v\r\n", "S", "k", "", "v"},
        ReadRow{"NoFinalLineEnd", "[S]\r\nk=v", "S", "k", "", "v"},
        ReadRow{"DefaultLosesTrailingBlanks", "", "S", "k", "abc  \t", "abc"},
        ReadRow{"DefaultKeepsLeadingBlanks", "", "S", "k", "  abc", "  abc"},
        ReadRow{"ValueCutTo2047", "[S]\r\nk=" + std::string(3000, 'x') + "\r\n", "S", "k", "",
                std::string(2047, 'x')},
        ReadRow{"ValueOf2047Whole", "[S]\r\nk=" + std::string(2047, 'y') + "\r\n", "S", "k", "",
                std::string(2047, 'y')},
        ReadRow{"DefaultCutTo2047", "", "S", "k", std::string(2048, 'z'), std::string(2047, 'z')},
        ReadRow{"ValueEndsAtNul", std::string("[S]\r\nCountDownH=1\0 2\r\n", 22), "S", "CountDownH",
                "", "1"},
        ReadRow{"QuotedValueEndsAtNul", std::string("[S]\r\nk=\"a\0b\"\r\n", 14), "S", "k", "",
                "a"},
        ReadRow{"ByteOrderMarkBeforeFirstSection",
                "\xEF\xBB\xBF[AlwaysOnTopCheckBox]\r\nChecked=1\r\n", "AlwaysOnTopCheckBox",
                "Checked", "0", "1"},
        ReadRow{"ByteOrderMarkOnlyAtTheStart", "[T]\r\n\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "d",
                "d"},
        ReadRow{"SearchedNamesTrimmed", "[S]\r\nk=v\r\n", " S ", " k ", "", "v"},
        ReadRow{
            "TheProgramsFile",
            "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=0\r\nCountDownM=5\r\n"
            "CountDownS=30\r\nMode=Countdown\r\n",
            "Setting", "CountDownS", "", "30"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A plain TEST may share the name with the fixture above, because the table's tests are registered
// under Rows/ProfileReadTest and so form another suite.
TEST(ProfileReadTest, TellsAMissingKeyFromAnEmptyValue) {
  // The same default goes into all three calls, so the first can only give an empty result if the
  // key was found; the other two lack the key and then the section.
  EXPECT_EQ(ReadProfileString("[S]\r\nk=\r\n", "S", "k", "d"), "");
  EXPECT_EQ(ReadProfileString("[S]\r\n", "S", "k", "d"), "d");
  EXPECT_EQ(ReadProfileString("", "S", "k", "d"), "d");
}

// ---- Writing ------------------------------------------------------------------------

struct WriteRow {
  const char* Name;
  std::string Before;
  // Null is allowed here and in the next two fields, and is handed on unchanged to the write.
  const char* Section;
  const char* Key;
  const char* Value;
  // The whole file expected afterwards, not just the changed line, so a stray edit anywhere in it
  // fails the row. No value means that the write must be refused.
  std::optional<std::string> After;
};

// Prints the name for the same reason as the overload for ReadRow; without it the raw bytes of the
// pointers would appear in the output.
void PrintTo(const WriteRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class ProfileWriteTest : public ::testing::TestWithParam<WriteRow> {};

TEST_P(ProfileWriteTest, ChangesOnlyWhatTheWriteConcerns) {
  const WriteRow& row = GetParam();
  // Two optionals are equal when both are empty or both hold the same text, so a row that expects
  // bytes fails on a refusal, and a row that expects a refusal fails on any accepted write.
  EXPECT_EQ(ApplyProfileWrite(row.Before, row.Section, row.Key, row.Value), row.After);
}

// Holds no value, which makes it equal to the std::nullopt that ApplyProfileWrite gives for a
// refused write.
const std::optional<std::string> Refused;

// Where text goes is the main point of these rows. A replaced value keeps what stands before it
// and loses the blanks after it: `  k = old  ` becomes `  k = new`. A new key goes after the
// section's last entry and before the blank lines that close it. A new line takes the file's own
// line end, \r\n when the file is empty, and a last line without an end gets one first. Deleting a
// section takes its closing blank lines along, so [T] is followed directly by [U].
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileWriteTest,
    ::testing::Values(
        WriteRow{"NewFileUsesCrLf", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        WriteRow{"ReplacesValueInPlace", "[S]\r\na=1\r\nk=old\r\nb=2\r\n", "S", "k", "new",
                 "[S]\r\na=1\r\nk=new\r\nb=2\r\n"},
        WriteRow{"KeepsBlanksBeforeValue", "[S]\r\n  k = old  \r\n", "S", "k", "new",
                 "[S]\r\n  k = new\r\n"},
        WriteRow{"ReplacesBlankValue", "[S]\r\nk=  \r\n", "S", "k", "v", "[S]\r\nk=  v\r\n"},
        WriteRow{"KeepsTheFilesKeyCase", "[S]\r\nCHECKED=0\r\n", "s", "checked", "1",
                 "[S]\r\nCHECKED=1\r\n"},
        WriteRow{"ReplacesOnlyFirstDuplicateKey", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "3",
                 "[S]\r\nk=3\r\nk=2\r\n"},
        WriteRow{"WritesIntoFirstDuplicateSection", "[S]\r\na=1\r\n[S]\r\nk=2\r\n", "S", "k", "3",
                 "[S]\r\na=1\r\nk=3\r\n[S]\r\nk=2\r\n"},
        WriteRow{"MissingKeyAfterLastEntry", "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n", "S", "k", "v",
                 "[S]\r\na=1\r\nk=v\r\n\r\n[T]\r\nb=2\r\n"},
        WriteRow{"MissingKeyInEmptySection", "[S]\r\n\r\n[T]\r\n", "S", "k", "v",
                 "[S]\r\nk=v\r\n\r\n[T]\r\n"},
        WriteRow{"MissingKeyInLastSection", "[T]\r\nb=2\r\n[S]\r\na=1\r\n", "S", "k", "v",
                 "[T]\r\nb=2\r\n[S]\r\na=1\r\nk=v\r\n"},
        WriteRow{"MissingKeyAtEndWithoutLineEnd", "[S]\r\na=1", "S", "k", "v",
                 "[S]\r\na=1\r\nk=v\r\n"},
        WriteRow{"MissingSectionAppendedWithoutBlankLine", "[T]\r\nb=2\r\n", "S", "k", "v",
                 "[T]\r\nb=2\r\n[S]\r\nk=v\r\n"},
        WriteRow{"MissingSectionAfterLastLineWithoutEnd", "[T]\r\nb=2", "S", "k", "v",
                 "[T]\r\nb=2\r\n[S]\r\nk=v\r\n"},
        WriteRow{"FollowsLfFile", "[T]\nb=2\n", "S", "k", "v", "[T]\nb=2\n[S]\nk=v\n"},
        WriteRow{"FollowsCrFile", "[S]\ra=1\r", "S", "k", "v", "[S]\ra=1\rk=v\r"},
        WriteRow{"ValueWrittenAsGiven", "", "S", "k", "  \"x\" ; y", "[S]\r\nk=  \"x\" ; y\r\n"},
        WriteRow{"EmptyValue", "[S]\r\nk=1\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
        WriteRow{"NamesTrimmed", "", " S ", " k ", "v", "[S]\r\nk=v\r\n"},
        WriteRow{"CommentAndOddLinesStay", "; note\r\n[S]\r\njunk line\r\nk=1\r\n", "S", "k", "2",
                 "; note\r\n[S]\r\njunk line\r\nk=2\r\n"},
        WriteRow{"NullValueDeletesKey", "[S]\r\na=1\r\nk=2\r\nb=3\r\n", "S", "k", nullptr,
                 "[S]\r\na=1\r\nb=3\r\n"},
        WriteRow{"NullValueOnMissingKey", "[S]\r\na=1\r\n", "S", "k", nullptr, "[S]\r\na=1\r\n"},
        WriteRow{"NullKeyDeletesSection", "[T]\r\nx=1\r\n[S]\r\na=1\r\n\r\n[U]\r\ny=2\r\n", "S",
                 nullptr, nullptr, "[T]\r\nx=1\r\n[U]\r\ny=2\r\n"},
        WriteRow{"NullKeyOnLastSection", "[T]\r\nx=1\r\n[S]\r\na=1", "S", nullptr, nullptr,
                 "[T]\r\nx=1\r\n"},
        WriteRow{"KeepsByteOrderMarkAndFirstSection", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2",
                 "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
        WriteRow{"AddsToFirstSectionAfterByteOrderMark", "\xEF\xBB\xBF[S]\r\na=1\r\n", "S", "k",
                 "v", "\xEF\xBB\xBF[S]\r\na=1\r\nk=v\r\n"},
        WriteRow{"ByteOrderMarkAloneIsAnEmptyFile", "\xEF\xBB\xBF", "S", "k", "v",
                 "\xEF\xBB\xBF[S]\r\nk=v\r\n"},
        WriteRow{"DeletesFirstSectionKeepingByteOrderMark", "\xEF\xBB\xBF[S]\r\nk=1\r\n[T]\r\n",
                 "S", nullptr, nullptr, "\xEF\xBB\xBF[T]\r\n"},
        WriteRow{"NullSectionRefused", "", nullptr, "k", "v", Refused},
        WriteRow{"LineBreakInValueRefused", "[S]\r\nk=1\r\n", "S", "k", "1\r\n[T]\r\nx=2", Refused},
        WriteRow{"LineBreakInKeyRefused", "", "S", "a\nb", "v", Refused},
        WriteRow{"LineBreakInSectionRefused", "", "S\rT", "k", "v", Refused},
        WriteRow{"EqualsInKeyRefused", "", "S", "a=b", "v", Refused},
        WriteRow{"BracketKeyRefused", "", "S", "[T]", "v", Refused},
        WriteRow{"BracketInSectionRefused", "", "S]x", "k", "v", Refused}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ProfileWriteTest, ProducesTheProgramsFileByteForByte) {
  std::string file;
  // Returns nothing, as ASSERT_TRUE needs. The assertion leaves only this lambda, so after a
  // refusal the test goes on with the previous bytes and still counts as failed.
  const auto write = [&file](const char* section, const char* key, const char* value) {
    // Each step starts from the bytes the step before produced; the string plays the part of the
    // file, since every call uses a new folder.
    auto next = ApplyProfileWrite(file, section, key, value);
    ASSERT_TRUE(next.has_value());
    file = *next;
  };
  write("AlwaysOnTopCheckBox", "Checked", "1");
  // The section is not there yet, so this write appends it; the three that follow find it and add
  // their keys after its last entry, which is why the order of calls is the order in the file.
  write("Setting", "CountDownH", "0");
  write("Setting", "CountDownM", "5");
  write("Setting", "CountDownS", "30");
  write("Setting", "Mode", "Countdown");
  EXPECT_EQ(file,
            "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=0\r\nCountDownM=5\r\n"
            "CountDownS=30\r\nMode=Countdown\r\n");
}

// A hand-edited file: every line the write does not concern must come back byte for byte.
TEST(ProfileWriteTest, LeavesEveryOtherLineByteForByte) {
  // Mixes all three line ends, a comment, stray text, odd blanks and a quoted value. It ends
  // inside [Setting], so the CountDownM line put behind it belongs to that section.
  const std::string prefix =
      "\xEF\xBB\xBF; edited by hand\r\n"
      "\r\n"
      "[AlwaysOnTopCheckBox]  \n"
      "  Checked = 1\t\r"
      "stray text\r\n"
      "[Setting]\r\n"
      "\tCountDownH =  \"7\"  \r\n"
      "mode=Timer\r\n";
  // Begins with blank lines that a new key must stay in front of. The later [setting] matches the
  // same name without regard to case, so its CountDownM=9 shows whether a write strays past the
  // first section. The bytes \xFF\xFE are not valid UTF-8, and the last line has no end; both must
  // survive.
  const std::string suffix =
      "\r\n"
      "\r\n"
      "[Other]\n"
      "k=\xFF\xFE\n"
      "[setting]\r\n"
      "CountDownM=9";
  const std::string before = prefix + "CountDownM=1\r\n" + suffix;
  // Only the 1 in the first section turns into 5; the 9 in the suffix is part of the expected
  // text.
  EXPECT_EQ(ApplyProfileWrite(before, "Setting", "CountDownM", "5"),
            prefix + "CountDownM=5\r\n" + suffix);
  // CountDownS is in neither section, so it is added to the first one, directly after CountDownM=1
  // and ahead of the two blank lines of the suffix.
  EXPECT_EQ(ApplyProfileWrite(before, "setting", "CountDownS", "30"),
            prefix + "CountDownM=1\r\n" + "CountDownS=30\r\n" + suffix);
}

TEST(ProfileWriteTest, WrittenValuesReadBack) {
  std::string file = "[S]\nk=1\n";
  // None of these values has outer blanks or a pair of quotes around it. Such a value would be
  // written as given but stripped on reading, so it would not come back the same.
  for (const char* value : {"0", "Countdown", "-2147483648", "", "a=b", "x;y"}) {
    // value() throws when the write was refused, which ends the test here instead of reading an
    // old file. Each round overwrites the value of the round before.
    file = ApplyProfileWrite(file, "S", "k", value).value();
    // The default differs from all the values, so the empty one is proved to be read from the
    // file.
    EXPECT_EQ(ReadProfileString(file, "S", "k", "default"), value);
  }
}

// ---- Files -----------------------------------------------------------------------------------

class ProfileFileOnDiskTest : public ::testing::Test {
 protected:
  // Must stay above file_, whose initialiser uses it; members are set up in the order of their
  // declaration.
  ScratchFolder folder_;
  // Only a path: the file does not exist until a test or a write creates it.
  std::string file_ = folder_ / "Timer.INI";
};

TEST_F(ProfileFileOnDiskTest, MissingFileGivesTheDefault) {
  EXPECT_EQ(GetPrivateProfileString("S", "k", "d", file_), "d");
  // Reading must not create the file as a side effect.
  EXPECT_FALSE(Exists(file_));
}

// The file is read by the same rules as its bytes: byte-order mark, every line end, blanks, quotes.
TEST_F(ProfileFileOnDiskTest, ReadsAFileAsItsBytesRead) {
  // The section [ s ] is the first match for S, and its entries end in \r and \n. The second [S]
  // holds k=2, which must not be found, and the last line has no end.
  const std::string file =
      "\xEF\xBB\xBF[Other]\r\nk=x\r\n[ s ]\r\nj=1\rk = \" v \"\n\n[S]\nk=2\r\n[T]\r\nk=3";
  WriteFile(file_, file);
  // The first two rows are answered from [ s ]; the last two fall back to the default, one for
  // want of the key and one for want of the section.
  const std::tuple<const char*, const char*, const char*> wanted[] = {
      {"S", "k", " v "}, {"S", "j", "1"},       {"Other", "k", "x"},
      {"T", "k", "3"},   {"S", "missing", "d"}, {"U", "k", "d"}};
  // The message names the pair, because all the rows share this one line and the loop goes on
  // after a failure.
  for (const auto& [section, key, value] : wanted)
    EXPECT_EQ(GetPrivateProfileString(section, key, "d", file_), value) << section << "/" << key;
}

TEST_F(ProfileFileOnDiskTest, FolderInPlaceOfTheFileGivesTheDefault) {
  // A folder takes the name of the file, so the path exists but has no text to read and cannot be
  // replaced by a file.
  ASSERT_EQ(::mkdir(file_.c_str(), 0755), 0);
  EXPECT_EQ(GetPrivateProfileString("S", "k", "d", file_), "d");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", file_));
}

TEST_F(ProfileFileOnDiskTest, FifoInPlaceOfTheFileNeitherHangsNorIsReplaced) {
  // Opening a FIFO in the ordinary blocking way waits for the other end, and nobody opens it here,
  // so such an open would hang the test.
  ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
  EXPECT_EQ(GetPrivateProfileString("S", "k", "d", file_), "d");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", file_));
  // lstat describes the entry itself and would not follow a link put in its place.
  struct stat st {};
  ASSERT_EQ(::lstat(file_.c_str(), &st), 0);
  // A regular file moved over the path would also change the type, so this covers replacement as
  // well as writing.
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ProfileFileOnDiskTest, WritesProduceTheProgramsFile) {
  // The file does not exist yet, so this first write creates it. Each later one has to read what
  // the previous one left on disk.
  ASSERT_TRUE(WritePrivateProfileString("AlwaysOnTopCheckBox", "Checked", "1", file_));
  ASSERT_TRUE(WritePrivateProfileString("Setting", "CountDownH", "0", file_));
  ASSERT_TRUE(WritePrivateProfileString("Setting", "CountDownM", "5", file_));
  ASSERT_TRUE(WritePrivateProfileString("Setting", "CountDownS", "30", file_));
  ASSERT_TRUE(WritePrivateProfileString("Setting", "Mode", "Countdown", file_));
  EXPECT_EQ(ReadFile(file_),
            "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=0\r\nCountDownM=5\r\n"
            "CountDownS=30\r\nMode=Countdown\r\n");
  // The names are given in another case than they were written in.
  EXPECT_EQ(GetPrivateProfileString("setting", "mode", "", file_), "Countdown");
  // The count covers the whole folder, so it notices a leftover file of any name.
  EXPECT_EQ(EntryCount(folder_.Path()), 1u) << "a temporary file was left behind";
}

// A NUL byte in the file cut the value in the middle of an error message instead of ending it.
TEST_F(ProfileFileOnDiskTest, NulInTheFileEndsTheValue) {
  // The length is passed because of the NUL: 11 bytes for the section line, 17 for the one with
  // the NUL and 14 for the last make 42.
  WriteFile(file_, std::string("[Setting]\r\nCountDownH=1\0 2\r\nCountDownM=5\r\n", 42));
  EXPECT_EQ(GetPrivateProfileString("Setting", "CountDownH", "", file_), "1");
  // The NUL ends one value only; the lines after it are still read.
  EXPECT_EQ(GetPrivateProfileString("Setting", "CountDownM", "", file_), "5");
}

// An editor's byte-order mark hid the first section: its option went unread and a second section
// of the same name was appended on saving.
TEST_F(ProfileFileOnDiskTest, ByteOrderMarkKeepsTheFirstSection) {
  WriteFile(file_, "\xEF\xBB\xBF[AlwaysOnTopCheckBox]\r\nChecked=1\r\n");
  EXPECT_EQ(GetPrivateProfileString("AlwaysOnTopCheckBox", "Checked", "0", file_), "1");
  ASSERT_TRUE(WritePrivateProfileString("AlwaysOnTopCheckBox", "Checked", "0", file_));
  // One section and one mark: the write found the section behind the mark and changed its value in
  // place.
  EXPECT_EQ(ReadFile(file_), "\xEF\xBB\xBF[AlwaysOnTopCheckBox]\r\nChecked=0\r\n");
}

TEST_F(ProfileFileOnDiskTest, AWriteOfTheValueAlreadyThereLeavesTheFileAsItIs) {
  WriteFile(file_, "[S]\r\nk=1\r\n");
  struct stat before {};
  ASSERT_EQ(::stat(file_.c_str(), &before), 0);
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "1", file_));
  // Deleting a key that is not there leaves the same bytes, so it counts as a success without a
  // change, just like writing the same value.
  EXPECT_TRUE(WritePrivateProfileString("S", "missing", nullptr, file_));
  struct stat after {};
  ASSERT_EQ(::stat(file_.c_str(), &after), 0);
  // A new file moved over the old one would have another inode, even with the same content.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
  // The same call succeeded above while the file was writable, so permission is checked even when
  // there is nothing to change.
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", file_)) << "a read-only file still refuses";
}

TEST_F(ProfileFileOnDiskTest, FlushWithAllNullSucceedsAndTouchesNothing) {
  // With all three names null the call succeeds, unlike a null section together with a key, which
  // is refused.
  EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, file_));
  EXPECT_FALSE(Exists(file_));
}

TEST_F(ProfileFileOnDiskTest, DeletingFromAMissingFileCreatesNoFile) {
  // There is nothing to delete, so the result is success, and no empty file is made to record it.
  EXPECT_TRUE(WritePrivateProfileString("S", "k", nullptr, file_));
  EXPECT_FALSE(Exists(file_));
}

TEST_F(ProfileFileOnDiskTest, RefusedWriteLeavesTheFileAlone) {
  WriteFile(file_, "[S]\nk=1\n");
  // Written out, this value would end its own line and start another that reads as a section.
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "1\n[T]", file_));
  EXPECT_EQ(ReadFile(file_), "[S]\nk=1\n");
}

// Tests run as root in CI: a missing write bit must refuse all the same.
TEST_F(ProfileFileOnDiskTest, ReadOnlyFileRefusesAndStaysUnchanged) {
  WriteFile(file_, "[S]\r\nk=1\r\n");
  ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
  // For root a plain open for writing succeeds on mode 0444, so the refusal has to come from
  // looking at the mode itself.
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", file_));
  EXPECT_EQ(ReadFile(file_), "[S]\r\nk=1\r\n");
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", file_), "1");
  // The refusal must not leave a half-made second file behind either.
  EXPECT_EQ(EntryCount(folder_.Path()), 1u);
}

// A locked folder takes no new file, but a writable file in it is still written.
TEST_F(ProfileFileOnDiskTest, ReadOnlyFolderRefusesANewFileAndRewritesAWritableOne) {
  WriteFile(file_, "[S]\r\nk=1\r\n");
  // The file has to be written before this, while the folder still takes new entries.
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 0555), 0);
  EXPECT_FALSE(WritePrivateProfileString("S", "new", "2", folder_ / "Other.INI"));
  // In a folder of mode 0555 an ordinary user can neither create nor rename an entry, so the new
  // bytes have to go into the existing file itself.
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", file_));
  EXPECT_EQ(ReadFile(file_), "[S]\r\nk=2\r\n");
  EXPECT_EQ(EntryCount(folder_.Path()), 1u);
  // Now neither the folder nor the file is writable, and the file's own mode turns the same kind
  // of write into a refusal.
  ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "3", file_));
  EXPECT_EQ(ReadFile(file_), "[S]\r\nk=2\r\n");
}

TEST_F(ProfileFileOnDiskTest, MissingFolderRefusesAndCreatesNothing) {
  const std::string inMissing = folder_ / "missing/Timer.INI";
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", inMissing));
  // The missing folder is not created on the way, so the scratch folder stays empty.
  EXPECT_EQ(EntryCount(folder_.Path()), 0u);
  EXPECT_EQ(GetPrivateProfileString("S", "k", "d", inMissing), "d");
}

// Serves as user id and group id alike, both for the child process and for the owner of the files
// it is given.
constexpr uid_t Nobody = 65534;

// Runs Check in a child process as an unprivileged user (root reads any file, and the tests run as
// root in CI) and exits with 1 when an expectation failed there.
template <class Check>
void AsUnprivilegedUser(Check&& Checks) {
  // The order matters: once setuid has given up root, the process may no longer change its groups.
  // Exit code 2 marks a failed switch, apart from the 1 of a failed expectation. A process that is
  // not root skips all this.
  if (::geteuid() == 0 &&
      (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
    ::_exit(2);
  // Failures are recorded in the child's memory, which the parent cannot see, so the exit code has
  // to carry them. Leaving through _exit skips destructors and exit handlers, so the child does
  // not clean up what the parent still uses.
  Checks();
  ::_exit(::testing::Test::HasFailure() ? 1 : 0);
}

TEST_F(ProfileFileOnDiskTest, UnreadableFileIsNotOverwritten) {
  WriteFile(file_, "[S]\r\nk=1\r\nkeep=me\r\n");
  // Writable but not readable: a write that took the failed read for an empty file would replace
  // all the content with its one entry.
  ASSERT_EQ(::chmod(file_.c_str(), 0200), 0);
  // Root hands over folder and file, so that the child may write to both and only the missing read
  // permission is left to stop it.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder_.Path().c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(file_.c_str(), Nobody, Nobody), 0);
  }
  // Runs the checks in a child, so giving up root there does not affect this process or the tests
  // after it.
  EXPECT_EXIT(AsUnprivilegedUser([this] {
                EXPECT_EQ(GetPrivateProfileString("S", "k", "d", file_), "d");
                EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", file_));
              }),
              ::testing::ExitedWithCode(0), "");
  // Gives back the read permission that ReadFile needs when the tests do not run as root.
  ASSERT_EQ(::chmod(file_.c_str(), 0600), 0);
  EXPECT_EQ(ReadFile(file_), "[S]\r\nk=1\r\nkeep=me\r\n");
}

}  // namespace
}  // namespace platform
