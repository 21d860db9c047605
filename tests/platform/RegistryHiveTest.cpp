// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "platform/RegistryHive.h"
#include "support/OpenKeys.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::WriteFile;

// Checks a registry kept as a REGEDIT4 text file, at two levels. ParseHiveText and HiveToText turn
// text into a tree of keys and values and back, and can be tested without a file. RegistryHive
// works on such a file through handles; where it matters that a change reached the disk, the tests
// read the file raw or open a second RegistryHive on the same path. Every test gets its own
// scratch folder, in which no hive file exists until the test or a hive writes one.
class RegistryHiveTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = (folder_ / "HKEY_CURRENT_USER.reg").string(); }

  // No write bit: read-only for the atomic writer even when the tests run as root.
  void MakeFolderReadOnly() { ::chmod(folder_.c_str(), 0555); }

  // Uses EXPECT because ASSERT returns without a value and does not compile in a function that
  // returns a handle. After a failure the test goes on with whatever CreateKey left in key, which
  // starts as 0.
  HKEY Create(RegistryHive& Hive, const std::string& Path) {
    HKEY key = 0;
    EXPECT_EQ(Hive.CreateKey(HKEY_CURRENT_USER, Path, key), RegStatus::Success) << Path;
    return key;
  }

  // Declared first because members are initialised in declaration order and folder_ reads its
  // path.
  test_support::ScratchFolder scratch_;
  fs::path folder_ = scratch_.Path();
  std::string path_;
};

// String data carries its terminator within its length, so Sz("265") is four bytes: 2, 6, 5 and a
// zero.
std::string Sz(const std::string& Text) {
  return Text + std::string(1, '\0');
}

// --- Round trips through the file ---------------------------------------------------------------

struct TypedValue {
  const char* Label;
  std::string Name;
  RegValue Value;
};

TEST_F(RegistryHiveTest, EveryValueTypeAndShapeSurvivesTheFile) {
  // Lengths are spelled out where the data holds zero bytes, since a plain literal would stop at
  // the first one. All rows go into one key, so their names must differ; the default value, whose
  // name is empty, and a value really named @ stand side by side to show that the file keeps them
  // apart.
  const std::vector<TypedValue> values = {
      {"plain text", "Top", {REG_SZ, Sz("265")}},
      {"empty text", "Empty", {REG_SZ, Sz("")}},
      {"text with escapes", "Path", {REG_SZ, Sz(R"(C:\Tools\"quoted")")}},
      {"text without terminator", "Raw", {REG_SZ, "12"}},
      {"text with no data", "NoData", {REG_SZ, ""}},
      {"text with inner zero", "Inner", {REG_SZ, std::string("a\0b\0", 4)}},
      {"text with line break", "Lines", {REG_SZ, Sz("one\r\ntwo")}},
      {"8-bit text", "Ansi", {REG_SZ, Sz("caf\xE9")}},
      {"dword", "Count", {REG_DWORD, std::string("\x78\x56\x34\x12", 4)}},
      {"short dword", "Short", {REG_DWORD, std::string("\x01\x02\x03", 3)}},
      {"binary", "Blob", {REG_BINARY, std::string("\x00\xff\x10", 3)}},
      {"empty binary", "NoBlob", {REG_BINARY, ""}},
      {"expandable text", "Expand", {REG_EXPAND_SZ, Sz("%HOME%")}},
      {"multi text", "Multi", {REG_MULTI_SZ, std::string("a\0b\0\0", 5)}},
      {"qword", "Big", {REG_QWORD, std::string(8, '\x7f')}},
      {"none", "Nothing", {REG_NONE, ""}},
      {"odd type", "Odd", {0x12345678u, "x"}},
      {"default value", "", {REG_SZ, Sz("default")}},
      {"name with escapes", R"(a"b\c)", {REG_SZ, Sz("v")}},
      {"name @", "@", {REG_SZ, Sz("at")}},
  };
  {
    // The block ends this hive's life before the second one opens the file, so all that is read
    // below has passed through the text.
    RegistryHive hive(path_);
    const HKEY key = Create(hive, "Software\\Ostrel\\StopWatchFrm");
    for (const TypedValue& v : values)
      ASSERT_EQ(hive.SetValue(key, v.Name, v.Value.Type, v.Value.Data), RegStatus::Success)
          << v.Label;
    hive.CloseKey(key);
  }
  RegistryHive reopened(path_);
  HKEY key = 0;
  ASSERT_EQ(reopened.OpenKey(HKEY_CURRENT_USER, "Software\\Ostrel\\StopWatchFrm", key),
            RegStatus::Success);
  for (const TypedValue& v : values) {
    RegValue read;
    ASSERT_EQ(reopened.QueryValue(key, v.Name, read), RegStatus::Success) << v.Label;
    EXPECT_EQ(read, v.Value) << v.Label;
  }
  EXPECT_TRUE(ParseHiveText(ReadFile(path_)).Problems.empty());
}

TEST_F(RegistryHiveTest, WritesTheRegeditExportFormat) {
  RegistryHive hive(path_);
  const HKEY key = Create(hive, "Software\\Ostrel\\StopWatchFrm");
  hive.SetValue(key, "Top", REG_SZ, Sz("265"));
  hive.SetValue(key, "Say", REG_SZ, Sz(R"(a\b"c)"));
  // Number bytes are stored lowest first: 0a 00 00 00 is 10 and is written as dword:0000000a.
  hive.SetValue(key, "Count", REG_DWORD, std::string("\x0a\x00\x00\x00", 4));
  hive.SetValue(key, "Blob", REG_BINARY, std::string("\x01\xab", 2));
  hive.SetValue(key, "Expand", REG_EXPAND_SZ, std::string("x\0", 2));
  // Read while the hive and its key are still open: each change has to be in the file when the
  // call returns. Every level made on the way gets its own section, parents before children, even
  // when it holds no values.
  EXPECT_EQ(ReadFile(path_),
            "REGEDIT4\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software]\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Ostrel]\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\r\n"
            "\"Top\"=\"265\"\r\n"
            "\"Say\"=\"a\\\\b\\\"c\"\r\n"
            "\"Count\"=dword:0000000a\r\n"
            "\"Blob\"=hex:01,ab\r\n"
            "\"Expand\"=hex(2):78,00\r\n"
            "\r\n");
}

// --- Reading the text ---------------------------------------------------------------------------

struct ParseRow {
  const char* Label;
  std::string ValueLine;
  RegValue Expected;
};

TEST_F(RegistryHiveTest, ReadsEachValueNotation) {
  // Short forms are filled up: DWORD:FF is 000000ff, stored as ff 00 00 00, and the single digit
  // in hex:00,1,ff is the byte 01. The number in hex(...) is itself hexadecimal and gives the
  // type, so hex(2) is REG_EXPAND_SZ. The last row breaks its list once with CR LF and once with a
  // bare LF.
  const std::vector<ParseRow> rows = {
      {"quoted text", R"("V"="265")", {REG_SZ, Sz("265")}},
      {"blanks around =", R"("V" = "265")", {REG_SZ, Sz("265")}},
      {"escaped quote and backslash", R"("V"="a\"b\\c")", {REG_SZ, Sz("a\"b\\c")}},
      {"dword lower case", R"("V"=dword:0000ffff)", {REG_DWORD, std::string("\xff\xff\0\0", 4)}},
      {"dword upper case, short", R"("V"=DWORD:FF)", {REG_DWORD, std::string("\xff\0\0\0", 4)}},
      {"binary", R"("V"=hex:00,1,ff)", {REG_BINARY, std::string("\x00\x01\xff", 3)}},
      {"binary with blanks", R"("V"=hex: 0a , 0b)", {REG_BINARY, "\x0a\x0b"}},
      {"empty binary", R"("V"=hex:)", {REG_BINARY, ""}},
      {"typed hex", R"("V"=hex(2):41,00)", {REG_EXPAND_SZ, std::string("A\0", 2)}},
      {"typed hex, wide type", R"("V"=hex(ffff0001):)", {0xffff0001u, ""}},
      {"hex over lines",
       "\"V\"=hex(7):61,00,\\\r\n  62,00,\\\n  00",
       {7, std::string("a\0b\0\0", 5)}},
  };
  for (const ParseRow& row : rows) {
    HiveParseResult parsed =
        ParseHiveText("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n" + row.ValueLine + "\r\n");
    EXPECT_TRUE(parsed.Problems.empty()) << row.Label;
    HiveKey* key = parsed.Root.FindSubKey("K");
    ASSERT_NE(key, nullptr) << row.Label;
    // The rows write V but v is looked up, so each row also relies on names matching without
    // regard to case.
    const HiveValue* value = key->FindValue("v");
    ASSERT_NE(value, nullptr) << row.Label;
    EXPECT_EQ(value->Value, row.Expected) << row.Label;
  }
}

TEST_F(RegistryHiveTest, ReadsHexDigitsOfEitherCaseOnly) {
  // Gives nothing when the parser dropped the value line. The key line above it is sound in every
  // call, so K can be dereferenced even then.
  const auto dword = [](const std::string& Digits) -> std::optional<RegValue> {
    HiveParseResult parsed =
        ParseHiveText("REGEDIT4\r\n[HKEY_CURRENT_USER\\K]\r\n\"V\"=dword:" + Digits + "\r\n");
    const HiveValue* value = parsed.Root.FindSubKey("K")->FindValue("V");
    if (value == nullptr) return std::nullopt;
    return value->Value;
  };
  EXPECT_EQ(dword("09aF"), (RegValue{REG_DWORD, std::string("\xaf\x09\0\0", 4)}));
  // Among these are the ASCII neighbours of the valid ranges: / and : around 0 to 9, @ and G
  // around A to F, ` and g around a to f. The length 9 keeps the closing zero byte. Each stands
  // between two good digits, so trimming blanks at the ends cannot hide it.
  for (const char c : std::string_view("gG/:@`x \0", 9))
    EXPECT_EQ(dword(std::string("1") + c + "1"), std::nullopt) << c;
}

TEST_F(RegistryHiveTest, ReadsLineFeedsCommentsRootValuesAndTheDefaultValue) {
  // Starts with the UTF-8 byte order mark and ends its lines with LF alone. The section for A\B
  // brings A into being without a section of its own; the later section for a must find that key,
  // so y lands in A while x stays in B.
  HiveParseResult parsed = ParseHiveText(
      "\xEF\xBB\xBFREGEDIT4\n; a comment\n[HKEY_CURRENT_USER]\n@=\"root default\"\n"
      "[hkey_current_user\\A\\B]\n\"x\"=\"1\"\n[HKEY_CURRENT_USER\\a]\n\"y\"=\"2\"\n");
  EXPECT_TRUE(parsed.Problems.empty());
  ASSERT_NE(parsed.Root.FindValue(""), nullptr);
  EXPECT_EQ(parsed.Root.FindValue("")->Value.Data, Sz("root default"));
  ASSERT_EQ(parsed.Root.SubKeys.size(), 1u);  // "A" and "a" are one key
  HiveKey& a = parsed.Root.SubKeys[0];
  EXPECT_EQ(a.Name, "A");
  ASSERT_NE(a.FindValue("Y"), nullptr);
  ASSERT_NE(a.FindSubKey("b"), nullptr);
  EXPECT_NE(a.FindSubKey("b")->FindValue("x"), nullptr);
}

TEST_F(RegistryHiveTest, EmptyOrBlankTextIsAnEmptyHiveWithoutProblems) {
  // A text without content needs no header; once there is content, a missing header is a problem,
  // as the first row of the damage table below shows.
  for (const std::string text : {"", "\r\n", "  \n\t\n"}) {
    HiveParseResult parsed = ParseHiveText(text);
    EXPECT_TRUE(parsed.Problems.empty()) << "[" << text << "]";
    EXPECT_EQ(parsed.Root, HiveKey{});
  }
}

struct DamageRow {
  const char* Label;
  std::string Text;
  std::size_t ProblemLine;
};

TEST_F(RegistryHiveTest, SkipsOnlyTheLinesItCannotUnderstand) {
  const std::string good = "[HKEY_CURRENT_USER\\Good]\r\n\"Keep\"=\"1\"\r\n";
  // Each text pairs a defect with the good section, before or after it, to show that reading picks
  // up again. The loop looks for the names V and X among what must be lost, so a new row should
  // use them. Nine dword digits are refused because eight already fill the four bytes.
  const std::vector<DamageRow> rows = {
      {"no header", "Hello\r\n" + good, 1},
      {"other root", "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\X]\r\n\"Lost\"=\"1\"\r\n" + good, 2},
      {"deletion line", "REGEDIT4\r\n[-HKEY_CURRENT_USER\\X]\r\n" + good, 2},
      {"no closing bracket", "REGEDIT4\r\n[HKEY_CURRENT_USER\\X\r\n" + good, 2},
      {"empty level", "REGEDIT4\r\n[HKEY_CURRENT_USER\\X\\\\Y]\r\n" + good, 2},
      {"value before any key", "REGEDIT4\r\n\"V\"=\"1\"\r\n" + good, 2},
      {"unterminated text", "REGEDIT4\r\n" + good + "\"V\"=\"1\r\n", 4},
      {"unknown escape", "REGEDIT4\r\n" + good + "\"V\"=\"a\\nb\"\r\n", 4},
      {"text after the quote", "REGEDIT4\r\n" + good + "\"V\"=\"1\" x\r\n", 4},
      {"nine dword digits", "REGEDIT4\r\n" + good + "\"V\"=dword:123456789\r\n", 4},
      {"bad hex byte", "REGEDIT4\r\n" + good + "\"V\"=hex:1,zz\r\n", 4},
      {"three-digit hex byte", "REGEDIT4\r\n" + good + "\"V\"=hex:100\r\n", 4},
      {"no equals sign", "REGEDIT4\r\n" + good + "\"V\" \"1\"\r\n", 4},
      {"deleted value", "REGEDIT4\r\n" + good + "\"V\"=-\r\n", 4},
      {"stray text", "REGEDIT4\r\n" + good + "garbage\r\n", 4},
  };
  for (const DamageRow& row : rows) {
    HiveParseResult parsed = ParseHiveText(row.Text);
    ASSERT_FALSE(parsed.Problems.empty()) << row.Label;
    EXPECT_EQ(parsed.Problems.front(), row.ProblemLine) << row.Label;
    HiveKey* kept = parsed.Root.FindSubKey("Good");
    ASSERT_NE(kept, nullptr) << row.Label;
    EXPECT_NE(kept->FindValue("Keep"), nullptr) << row.Label;
    EXPECT_EQ(kept->FindValue("V"), nullptr) << row.Label;
    // The row with an empty level names X before the gap, so a refused path must not leave its
    // leading levels behind.
    EXPECT_EQ(parsed.Root.FindSubKey("X"), nullptr) << row.Label;
  }
}

TEST_F(RegistryHiveTest, RejectsKeysDeeperThanTheRegistryAllows) {
  std::string deep = "REGEDIT4\r\n[HKEY_CURRENT_USER";
  // Runs once more than the limit: with a limit of 3, i goes from 0 to 3 and adds four levels.
  for (std::size_t i = 0; i <= MaxKeyDepth; ++i) deep += "\\k";
  deep += "]\r\n";
  HiveParseResult parsed = ParseHiveText(deep);
  EXPECT_FALSE(parsed.Problems.empty());
  EXPECT_TRUE(parsed.Root.SubKeys.empty());
}

// Whatever the bytes, reading never crashes, and what was understood is written back so that it
// reads again the same and cleanly.
TEST_F(RegistryHiveTest, AnyBytesReadWithoutCrashAndWhatIsUnderstoodSurvivesRewriting) {
  const std::string seed =
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\r\n"
      "\"Top\"=\"265\"\r\n@=\"a\\\\b\"\r\n\"D\"=dword:0000000a\r\n\"H\"=hex(7):61,00,\\\r\n"
      "  00\r\n\"B\"=hex:01,02\r\n";
  // sizeof counts the terminator the compiler adds, hence the minus one; the zero byte written
  // before \xff belongs to the set and survives because the string is built with an explicit
  // length.
  static constexpr char letters[] = "[]\\\"@=:,;-() \r\nabcdefxhKEY_CURRENT_USER0123456789\0\xff";
  const std::string alphabet(letters, sizeof letters - 1);
  // A fixed seed, with plain remainders in place of library distributions, repeats the same edits
  // wherever this is built, so the round number is enough to reproduce a failure.
  std::mt19937 random(12345);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = seed;
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      // May equal the size: an insertion then appends, while the other two edits have no byte to
      // act on and are skipped.
      const std::size_t at = random() % (bytes.size() + 1);
      const char c = alphabet[random() % alphabet.size()];
      switch (random() % 3) {
        case 0:
          bytes.insert(bytes.begin() + static_cast<long>(at), c);
          break;
        case 1:
          if (at < bytes.size()) bytes.erase(at, 1);
          break;
        default:
          if (at < bytes.size()) bytes[at] = c;
          break;
      }
    }
    // Problems are to be expected here and stay unchecked. What counts is the tree: its rewritten
    // text must parse without problems and give an equal tree.
    HiveParseResult first = ParseHiveText(bytes);
    HiveParseResult second = ParseHiveText(HiveToText(first.Root));
    ASSERT_TRUE(second.Problems.empty()) << "round " << round;
    ASSERT_EQ(second.Root, first.Root) << "round " << round;
  }
}

// --- The file behind the functions -------------------------------------------------------------

TEST_F(RegistryHiveTest, MissingHiveReadsAsEmptyAndReadingCreatesNothing) {
  RegistryHive hive(path_);
  HKEY key = 0;
  EXPECT_EQ(hive.OpenKey(HKEY_CURRENT_USER, "Software", key), RegStatus::NotFound);
  RegValue value;
  EXPECT_EQ(hive.QueryValue(HKEY_CURRENT_USER, "Top", value), RegStatus::NotFound);
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(RegistryHiveTest, CreateKeyMakesEveryMissingLevelAndTheHiveFolder) {
  // Neither config nor quorbel-stopwatch exists yet, so the first write has to make both folders.
  const std::string nested = (folder_ / "config" / "quorbel-stopwatch" / "hive.reg").string();
  RegistryHive hive(nested);
  const HKEY key = Create(hive, "Software\\Ostrel\\StopWatchFrm");
  hive.CloseKey(key);
  RegistryHive reopened(nested);
  for (const char* level : {"Software", "Software\\Ostrel", "Software\\Ostrel\\StopWatchFrm"}) {
    HKEY opened = 0;
    EXPECT_EQ(reopened.OpenKey(HKEY_CURRENT_USER, level, opened), RegStatus::Success) << level;
    reopened.CloseKey(opened);
  }
}

TEST_F(RegistryHiveTest, KeyAndValueNamesMatchWithoutRegardToCaseAndKeepTheirFirstSpelling) {
  RegistryHive hive(path_);
  const HKEY first = Create(hive, "Software\\Ostrel");
  const HKEY again = Create(hive, "SOFTWARE\\ostrel\\StopWatchFrm");
  hive.SetValue(again, "Top", REG_SZ, Sz("1"));
  // Replaces the data of Top but not its spelling: one value remains, named Top, with 2 as its
  // text.
  hive.SetValue(again, "TOP", REG_SZ, Sz("2"));
  RegValue value;
  ASSERT_EQ(hive.QueryValue(again, "top", value), RegStatus::Success);
  EXPECT_EQ(value.Data, Sz("2"));
  HiveParseResult parsed = ParseHiveText(ReadFile(path_));
  ASSERT_EQ(parsed.Root.SubKeys.size(), 1u);
  EXPECT_EQ(parsed.Root.SubKeys[0].Name, "Software");
  HiveKey* key = parsed.Root.FindSubKey("software")->FindSubKey("OSTREL");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->Name, "Ostrel");
  ASSERT_EQ(key->SubKeys.size(), 1u);
  ASSERT_EQ(key->SubKeys[0].Values.size(), 1u);
  EXPECT_EQ(key->SubKeys[0].Values[0].Name, "Top");
  hive.CloseKey(first);
  hive.CloseKey(again);
}

TEST_F(RegistryHiveTest, PathsAreRelativeToTheParentHandle) {
  RegistryHive hive(path_);
  const HKEY ostrel = Create(hive, "Software\\Ostrel");
  HKEY frm = 0;
  ASSERT_EQ(hive.CreateKey(ostrel, "StopWatchFrm", frm), RegStatus::Success);
  HKEY same = 0;
  ASSERT_EQ(hive.OpenKey(HKEY_CURRENT_USER, "Software\\Ostrel\\StopWatchFrm", same),
            RegStatus::Success);
  hive.SetValue(frm, "Top", REG_SZ, Sz("5"));
  RegValue value;
  EXPECT_EQ(hive.QueryValue(same, "Top", value), RegStatus::Success);
  HKEY itself = 0;
  EXPECT_EQ(hive.OpenKey(frm, "", itself), RegStatus::Success);
  EXPECT_EQ(hive.QueryValue(itself, "Top", value), RegStatus::Success);
  // Handles are counted, not keys: frm, same and itself all name StopWatchFrm, and with ostrel
  // they make four. The root handle is not counted.
  EXPECT_EQ(test_support::OpenKeyCount(hive), 4u);
  for (HKEY key : {ostrel, frm, same, itself}) EXPECT_EQ(hive.CloseKey(key), RegStatus::Success);
  EXPECT_EQ(test_support::OpenKeyCount(hive), 0u);
  EXPECT_EQ(hive.CloseKey(frm), RegStatus::InvalidHandle);
  EXPECT_EQ(hive.SetValue(frm, "Top", REG_SZ, Sz("6")), RegStatus::InvalidHandle);
  // The root was never opened, yet closing it succeeds, so a caller can close whatever handle it
  // holds without telling the two kinds apart.
  EXPECT_EQ(hive.CloseKey(HKEY_CURRENT_USER), RegStatus::Success);
}

TEST_F(RegistryHiveTest, RefusesNamesTheFileCannotHold) {
  RegistryHive hive(path_);
  HKEY key = 0;
  // An empty level in the middle, one at the start, a line break, and a level of 256 characters. A
  // line break inside a name would split the key's section line in the file.
  for (const std::string& bad :
       std::vector<std::string>{"a\\\\b", "\\Software", "line\nbreak", std::string(256, 'k')})
    EXPECT_EQ(hive.CreateKey(HKEY_CURRENT_USER, bad, key), RegStatus::InvalidName) << bad;
  EXPECT_EQ(hive.SetValue(HKEY_CURRENT_USER, "line\r\nbreak", REG_SZ, Sz("x")),
            RegStatus::InvalidName);
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(RegistryHiveTest, EveryCallSeesWhatAnotherWriterLeft) {
  RegistryHive first(path_);
  RegistryHive second(path_);
  const HKEY a = Create(first, "Software\\A");
  // From here second knows the file as it was before X existed. If it later wrote Y from that
  // picture without reading again, X would be lost.
  const HKEY b = Create(second, "Software\\B");
  first.SetValue(a, "X", REG_SZ, Sz("1"));
  second.SetValue(b, "Y", REG_SZ, Sz("2"));
  // The second writer kept what the first one wrote in between.
  RegistryHive reader(path_);
  RegValue value;
  HKEY seen = 0;
  ASSERT_EQ(reader.OpenKey(HKEY_CURRENT_USER, "Software\\A", seen), RegStatus::Success);
  ASSERT_EQ(reader.QueryValue(seen, "X", value), RegStatus::Success);
  EXPECT_EQ(value.Data, Sz("1"));
}

// Parsed contents are reused while the file is unchanged; an edit in place that keeps the size
// must still be seen.
TEST_F(RegistryHiveTest, SeesAnEditInPlaceOfTheSameSize) {
  RegistryHive hive(path_);
  const HKEY key = Create(hive, "Software");
  ASSERT_EQ(hive.SetValue(key, "Mode", REG_SZ, Sz("1")), RegStatus::Success);
  std::string text = ReadFile(path_);
  // The quotes in the search text keep it from hitting another 1, and swapping one digit keeps the
  // length, so the size cannot reveal the edit.
  text.replace(text.find("\"1\""), 3, "\"2\"");
  WriteFile(path_, text);
  RegValue value;
  ASSERT_EQ(hive.QueryValue(key, "Mode", value), RegStatus::Success);
  EXPECT_EQ(value.Data, Sz("2"));
}

// A large file with long continued hex lists reads as its whole text does, a change writes the
// whole text back, and an edit far into the file is seen.
TEST_F(RegistryHiveTest, LargeFileReadsAndWritesAsItsWholeText) {
  std::string text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Big]\r\n";
  // Every third value is binary with 1 to 148 bytes, the others are text of 0 to 96 equal letters:
  // v1 is a single b, v3 is a0,3f,a0,3f. The varied lengths make line ends and continuations fall
  // at many different offsets.
  for (int i = 0; text.size() < 300000; ++i) {
    text += "\"v" + std::to_string(i) + "\"=";
    if (i % 3 == 0) {
      text += "hex:";
      for (int b = 0; b <= i % 150; ++b)
        text += (b == 0 ? "" : b % 20 == 0 ? ",\\\r\n  " : ",") + std::string(b % 2 ? "3f" : "a0");
      text += "\r\n";
    } else {
      text += "\"" +
              std::string(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26)) +
              "\"\r\n";
    }
  }
  WriteFile(path_, text);
  HiveParseResult whole = ParseHiveText(text);
  ASSERT_TRUE(whole.Problems.empty());
  const HiveKey& big = *whole.Root.FindSubKey("Big");
  ASSERT_GT(big.Values.size(), 2000u);

  RegistryHive hive(path_);
  HKEY key = 0;
  ASSERT_EQ(hive.OpenKey(HKEY_CURRENT_USER, "Big", key), RegStatus::Success);
  for (const HiveValue& expected : big.Values) {
    RegValue value;
    ASSERT_EQ(hive.QueryValue(key, expected.Name, value), RegStatus::Success) << expected.Name;
    EXPECT_EQ(value, expected.Value) << expected.Name;
  }
  ASSERT_EQ(hive.SetValue(key, "v1", REG_SZ, Sz("changed")), RegStatus::Success);
  // The same change is made in the tree parsed from the whole text, whose output must then equal
  // the file byte for byte.
  whole.Root.FindSubKey("Big")->FindValue("v1")->Value = RegValue{REG_SZ, Sz("changed")};
  EXPECT_EQ(ReadFile(path_), HiveToText(whole.Root));

  // An edit far into the file that keeps its size is seen.
  std::string edited = ReadFile(path_);
  // Every hex list starts with a0, so the last a0 in the text belongs to the last binary value.
  const std::size_t last = edited.rfind("a0");
  ASSERT_GT(last, 200000u);
  edited.replace(last, 2, "a1");
  WriteFile(path_, edited);
  // Finds that same value in the tree, relying on the file keeping the order of values. It cannot
  // stay null, as every third of the more than 2000 values is binary.
  const HiveValue* lastBinary = nullptr;
  for (const HiveValue& v : big.Values)
    if (v.Value.Type == REG_BINARY) lastBinary = &v;
  std::string expected = lastBinary->Value.Data;
  expected[expected.rfind('\xA0')] = '\xA1';
  RegValue value;
  ASSERT_EQ(hive.QueryValue(key, lastBinary->Name, value), RegStatus::Success);
  EXPECT_EQ(value.Data, expected);
}

TEST_F(RegistryHiveTest, KeysWithManyValuesAndSubkeysFindEachWithoutRegardToCase) {
  RegistryHive hive(path_);
  const HKEY key = Create(hive, "Software\\Many");
  // Values and subkeys are added in turn, so each write has to carry both growing lists along.
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(hive.SetValue(key, "Value" + std::to_string(i), REG_SZ, Sz(std::to_string(i))),
              RegStatus::Success);
    HKEY sub = 0;
    ASSERT_EQ(hive.CreateKey(key, "Sub" + std::to_string(i), sub), RegStatus::Success);
    hive.CloseKey(sub);
  }
  // Hits Value7, so the number of values stays at 300, as the count at the end confirms.
  ASSERT_EQ(hive.SetValue(key, "VALUE7", REG_SZ, Sz("seven")), RegStatus::Success);
  RegistryHive reader(path_);
  HKEY seen = 0;
  ASSERT_EQ(reader.OpenKey(HKEY_CURRENT_USER, "software\\MANY", seen), RegStatus::Success);
  for (int i = 0; i < 300; ++i) {
    RegValue value;
    ASSERT_EQ(reader.QueryValue(seen, "vAlUe" + std::to_string(i), value), RegStatus::Success);
    EXPECT_EQ(value.Data, Sz(i == 7 ? "seven" : std::to_string(i))) << i;
    HKEY sub = 0;
    EXPECT_EQ(reader.OpenKey(seen, "SUB" + std::to_string(i), sub), RegStatus::Success) << i;
    reader.CloseKey(sub);
  }
  RegValue missing;
  EXPECT_EQ(reader.QueryValue(seen, "Value300", missing), RegStatus::NotFound);
  HiveParseResult parsed = ParseHiveText(ReadFile(path_));
  EXPECT_EQ(parsed.Root.FindSubKey("Software")->FindSubKey("Many")->Values.size(), 300u);
}

TEST_F(RegistryHiveTest, AChangeThatCannotBeWrittenFailsAndChangesNothing) {
  {
    RegistryHive hive(path_);
    hive.CloseKey(Create(hive, "Software\\Ostrel"));
  }
  const std::string before = ReadFile(path_);
  MakeFolderReadOnly();
  RegistryHive hive(path_);
  HKEY key = 0;
  EXPECT_EQ(hive.CreateKey(HKEY_CURRENT_USER, "Software\\Ostrel\\New", key),
            RegStatus::WriteFailed);
  // A failed creation must not leave a handle open for a key that is not in the file.
  EXPECT_EQ(test_support::OpenKeyCount(hive), 0u);
  // An existing key needs no writing, so it opens; its values cannot be set.
  ASSERT_EQ(hive.CreateKey(HKEY_CURRENT_USER, "Software\\Ostrel", key), RegStatus::Success);
  EXPECT_EQ(hive.SetValue(key, "Top", REG_SZ, Sz("1")), RegStatus::WriteFailed);
  EXPECT_EQ(ReadFile(path_), before);
}

TEST_F(RegistryHiveTest, ReadOnlyHiveFileRefusesChanges) {
  RegistryHive hive(path_);
  const HKEY key = Create(hive, "Software");
  hive.SetValue(key, "Top", REG_SZ, Sz("1"));
  const std::string before = ReadFile(path_);
  ::chmod(path_.c_str(), 0444);
  // Only the file has lost its write bit; the folder is still writable, so replacing the file by a
  // rename would go through. The refusal has to come from the file's own mode.
  EXPECT_EQ(hive.SetValue(key, "Top", REG_SZ, Sz("2")), RegStatus::WriteFailed);
  // Setting what is already there changes nothing and so succeeds.
  EXPECT_EQ(hive.SetValue(key, "Top", REG_SZ, Sz("1")), RegStatus::Success);
  EXPECT_EQ(ReadFile(path_), before);
  RegValue value;
  ASSERT_EQ(hive.QueryValue(key, "Top", value), RegStatus::Success);
  EXPECT_EQ(value.Data, Sz("1")) << "the refused change lived on in memory";
}

TEST_F(RegistryHiveTest, DamagedHiveIsKeptBesideTheNewOneAndItsGoodPartsLiveOn) {
  // Left lacks its closing quote. That one line is lost, while the key and Top can still be read.
  const std::string damaged =
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\r\n"
      "\"Top\"=\"265\"\r\n\"Left\"=\"oops\r\n";
  WriteFile(path_, damaged);
  RegistryHive hive(path_);
  HKEY key = 0;
  ASSERT_EQ(hive.OpenKey(HKEY_CURRENT_USER, "Software\\Ostrel\\StopWatchFrm", key),
            RegStatus::Success);
  RegValue value;
  ASSERT_EQ(hive.QueryValue(key, "Top", value), RegStatus::Success);
  EXPECT_EQ(value.Data, Sz("265"));
  EXPECT_FALSE(fs::exists(path_ + ".damaged"));  // reading changes nothing

  ASSERT_EQ(hive.SetValue(key, "Width", REG_SZ, Sz("136")), RegStatus::Success);
  // The first change puts the old bytes aside, bad line included, and the file is written anew
  // from the parts that were understood.
  EXPECT_EQ(ReadFile(path_ + ".damaged"), damaged);
  HiveParseResult now = ParseHiveText(ReadFile(path_));
  EXPECT_TRUE(now.Problems.empty());
  EXPECT_EQ(hive.QueryValue(key, "Top", value), RegStatus::Success);
  EXPECT_EQ(hive.QueryValue(key, "Width", value), RegStatus::Success);

  // A later, different damage does not overwrite the first copy.
  const std::string damagedAgain = ReadFile(path_) + "junk\r\n";
  WriteFile(path_, damagedAgain);
  ASSERT_EQ(hive.SetValue(key, "Height", REG_SZ, Sz("81")), RegStatus::Success);
  EXPECT_EQ(ReadFile(path_ + ".damaged"), damaged);
  // The first copy carries no number; the next one is numbered 2.
  EXPECT_EQ(ReadFile(path_ + ".damaged.2"), damagedAgain);
}

// From the 100th damaged copy on, every save failed.
TEST_F(RegistryHiveTest, KeepsOnlyTheNewestDamagedCopiesAndNeverFailsASaveForThem) {
  // With the loop this makes 99 copies, the unnumbered one counting as the first. The file ending
  // in x has no number and must be left alone.
  WriteFile(path_ + ".damaged", "copy 1");
  for (int n = 2; n <= 99; ++n) WriteFile(path_ + ".damaged." + std::to_string(n), "copy");
  WriteFile(path_ + ".damaged.x", "not a copy");
  RegistryHive hive(path_);
  for (int round = 0; round < 3; ++round) {
    // The text after = is no known notation, so that line is damaged while the key Software still
    // opens.
    const std::string damaged = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software]\r\n\"Top\"=oops" +
                                std::to_string(round) + "\r\n";
    WriteFile(path_, damaged);
    HKEY key = 0;
    ASSERT_EQ(hive.OpenKey(HKEY_CURRENT_USER, "Software", key), RegStatus::Success);
    EXPECT_EQ(hive.SetValue(key, "Top", REG_SZ, Sz("265")), RegStatus::Success) << round;
    // Numbering goes on from the highest number present: 100, then 101 and 102.
    EXPECT_EQ(ReadFile(path_ + ".damaged." + std::to_string(100 + round)), damaged);
    hive.CloseKey(key);
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder_)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  // The five highest numbers remain, 98 to 102. They are chosen as numbers: in text order, which
  // the sort above uses, 100 comes before 98 and would pass for older.
  EXPECT_EQ(left, (std::vector<std::string>{
                      "HKEY_CURRENT_USER.reg", "HKEY_CURRENT_USER.reg.damaged.100",
                      "HKEY_CURRENT_USER.reg.damaged.101", "HKEY_CURRENT_USER.reg.damaged.102",
                      "HKEY_CURRENT_USER.reg.damaged.98", "HKEY_CURRENT_USER.reg.damaged.99",
                      "HKEY_CURRENT_USER.reg.damaged.x"}));
}

TEST_F(RegistryHiveTest, DamagedHiveIsNotReplacedWhenNoCopyCanBeKept) {
  const std::string damaged = "not a hive at all\n";
  // No line of this can be read and the locked folder takes no copy, so writing a new hive would
  // destroy the old content for good.
  WriteFile(path_, damaged);
  MakeFolderReadOnly();
  RegistryHive hive(path_);
  HKEY key = 0;
  EXPECT_EQ(hive.CreateKey(HKEY_CURRENT_USER, "Software", key), RegStatus::WriteFailed);
  EXPECT_EQ(ReadFile(path_), damaged);
}

TEST_F(RegistryHiveTest, HiveThatCannotBeReadIsNeverReplaced) {
  fs::create_directory(path_);  // something that is not a file stands in its place
  RegistryHive hive(path_);
  HKEY key = 0;
  // The root opens although nothing can be read, and a key below it is merely not found. A write
  // must tell this case from a missing file, or it would replace content it could not read.
  EXPECT_EQ(hive.OpenKey(HKEY_CURRENT_USER, "", key), RegStatus::Success);
  hive.CloseKey(key);
  EXPECT_EQ(hive.OpenKey(HKEY_CURRENT_USER, "Software", key), RegStatus::NotFound);
  EXPECT_EQ(hive.CreateKey(HKEY_CURRENT_USER, "Software", key), RegStatus::WriteFailed);
  EXPECT_TRUE(fs::is_directory(path_));
}

}  // namespace
}  // namespace platform
