/*
 * Tests ParseCommandLine, ParseInteger and StartsWithNumber through tables of cases. Parse puts a
 * program name in front, parses into a default BoardConfig, and keeps the errors, the start action
 * and the controls flag. ExpectPlay checks a case's three integer settings and its exact error
 * lines. It also requires the play action, no controls, and the default field gap and board
 * margin. The tables cover repeated options, missing values, values without digits, atol-style
 * reading, range limits, help and version requests, and the largest board the limits allow.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// One parse's outcome, copied out so that cases compare plain values.
struct Parsed {
  BoardConfig config;
  std::vector<std::string> errors;
  StartAction action;
  bool show_controls;
};

Parsed Parse(std::vector<const char*> words) {
  // Parsing starts after the first word; the empty case gives no error for "tabletop", so the
  // test's own words start at index 1.
  words.insert(words.begin(), "tabletop");
  Parsed parsed;
  // Settings are written into parsed.config in place; the return value carries the rest.
  const CommandLine line = ParseCommandLine(int(words.size()), words.data(), parsed.config);
  parsed.errors = line.errors;
  parsed.action = line.action;
  parsed.show_controls = line.show_controls;
  return parsed;
}

// Builds the whole error line, trailing newline included, so that cases compare complete strings.
std::string NotANumber(const char* value, const char* option) {
  return std::string("error: value '") + value + "' of argument '" + option +
         "' is not a number\n";
}

// Words to play with: the values and the error lines they leave; the
// other settings stay at their defaults.
struct PlayCase {
  // Expected house_space, house_size and board_size, in that order. The empty command line shows
  // the defaults 4, 2 and 11.
  std::vector<const char*> words;
  int space, house, size;
  std::vector<std::string> errors;
};

void ExpectPlay(const PlayCase& c) {
  std::string line;
  // The joined words name each case in failure output.
  for (const char* w : c.words) line += std::string(w) + " ";
  SCOPED_TRACE(line);
  const Parsed parsed = Parse(c.words);
  EXPECT_EQ(parsed.config.house_space, c.space);
  EXPECT_EQ(parsed.config.house_size, c.house);
  EXPECT_EQ(parsed.config.board_size, c.size);
  EXPECT_EQ(parsed.errors, c.errors);
  EXPECT_EQ(parsed.action, StartAction::PLAY);
  EXPECT_FALSE(parsed.show_controls);
  // No option sets these two floats in the cases, so they must keep their defaults exactly.
  EXPECT_EQ(parsed.config.field_gap, 0.01f);
  EXPECT_EQ(parsed.config.board_margin, 0.05f);
}

}  // namespace

TEST(ParseCommandLine, Cases) {
  const PlayCase cases[] = {
      {{}, 4, 2, 11, {}},
      {{"--board-size", "13", "--board-size", "9"}, 4, 2, 9, {}},
      // The word after an option is its value, whatever it looks like.
      {{"--house-size", "--board-size"}, 4, 2, 11, {NotANumber("--board-size", "--house-size")}},
      {{"--board-size=9"}, 4, 2, 11, {"error: unknown argument '--board-size=9'\n"}},
      {{"--house-space", "3", "--board-size"},
       3, 2, 11,
       {"error: argument '--board-size' must be followed by value\n"}},
      {{"--house-space", "3", "--board-size", "--house-size", "3"},
       3, 2, 11,
       {NotANumber("--house-size", "--board-size"), "error: unknown argument '3'\n"}},
      {{"bogus", "--house-size", "3"}, 4, 3, 11, {"error: unknown argument 'bogus'\n"}},
      {{"--BOARD-SIZE", "5"},
       4, 2, 11,
       {"error: unknown argument '--BOARD-SIZE'\n", "error: unknown argument '5'\n"}},
      // The value is read as atol reads it.
      {{"--board-size", "  +15abc", "--house-size", "-0", "--house-space", "-3"}, -3, 0, 15, {}},
      {{"--board-size", "\t7 8"}, 4, 2, 7, {}},
      // Parsing stops at the option without a value: nothing after it counts.
      {{"--house-size", "3", "--board-size"},
       4, 3, 11,
       {"error: argument '--board-size' must be followed by value\n"}},
  };
  for (const PlayCase& c : cases) ExpectPlay(c);
}

// Each case has one bad value. The setting keeps what it held before, the default or an earlier
// accepted value; for example, board size 9 survives a later -4.
TEST(ParseCommandLine, RefusesValuesOutsideTheDomainAndKeepsThePreviousValue) {
  struct Case {
    std::vector<const char*> words;
    int house, size;
    std::string error;
  };
  // 4294967298 is 2^32 + 2, which would read as 2 if cut to 32 bits; the whole value must be
  // refused instead.
  const Case cases[] = {
      {{"--board-size", "0"}, 2, 11,
       "error: value '0' of argument '--board-size' is out of range (1 to 131072)\n"},
      {{"--board-size", "9", "--board-size", "-4"}, 2, 9,
       "error: value '-4' of argument '--board-size' is out of range (1 to 131072)\n"},
      {{"--house-size", "-1"}, 2, 11,
       "error: value '-1' of argument '--house-size' is out of range (0 to 256)\n"},
      {{"--house-size", "257"}, 2, 11,
       "error: value '257' of argument '--house-size' is out of range (0 to 256)\n"},
      {{"--house-size", "4294967298"}, 2, 11,
       "error: value '4294967298' of argument '--house-size' is out of range (0 to 256)\n"},
      {{"--board-size", "99999999999999999999999"}, 2, 11,
       "error: value '99999999999999999999999' of argument '--board-size' is out of range (1 to "
       "131072)\n"},
      // The house space takes any 32-bit value.
      {{"--house-space", "2147483648"}, 2, 11,
       "error: value '2147483648' of argument '--house-space' is out of range (-2147483648 to "
       "2147483647)\n"},
      {{"--house-space", "-2147483649"}, 2, 11,
       "error: value '-2147483649' of argument '--house-space' is out of range (-2147483648 to "
       "2147483647)\n"},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.words);
    EXPECT_EQ(parsed.config.house_size, c.house);
    EXPECT_EQ(parsed.config.board_size, c.size);
    // ASSERT stops a case that leaves anything other than one error before errors[0] is read.
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0], c.error);
  }
}

// A value without digits where atol would find them is refused with its
// own message, and the value read before stays; digits followed by other
// characters still count, as atol reads them.
TEST(ParseCommandLine, RefusesAValueThatIsNoNumber) {
  // Whitespace, then at most one sign, then a digit counts as a number. " -0x" reads as 0 and then
  // fails the range check, "9x" reads as 9, and "\v+2.5" reads as 2.
  const PlayCase cases[] = {
      {{"--board-size", "abc"}, 4, 2, 11, {NotANumber("abc", "--board-size")}},
      {{"--house-size", "3", "--house-size", "abc"}, 4, 3, 11, {NotANumber("abc", "--house-size")}},
      {{"--house-space", "x1"}, 4, 2, 11, {NotANumber("x1", "--house-space")}},
      {{"--board-size", ""}, 4, 2, 11, {NotANumber("", "--board-size")}},
      {{"--board-size", "   "}, 4, 2, 11, {NotANumber("   ", "--board-size")}},
      {{"--board-size", "-"}, 4, 2, 11, {NotANumber("-", "--board-size")}},
      {{"--house-space", "+"}, 4, 2, 11, {NotANumber("+", "--house-space")}},
      {{"--house-space", "- 1"}, 4, 2, 11, {NotANumber("- 1", "--house-space")}},
      {{"--house-size", "+-1"}, 4, 2, 11, {NotANumber("+-1", "--house-size")}},
      {{"--house-size", "\xc2\xbd"}, 4, 2, 11, {NotANumber("\xc2\xbd", "--house-size")}},
      // Numbers still, as atol reads them: the range decides.
      {{"--board-size", " -0x"}, 4, 2, 11,
       {"error: value ' -0x' of argument '--board-size' is out of range (1 to 131072)\n"}},
      {{"--board-size", "9x", "--house-space", "\v+2.5"}, 2, 2, 9, {}},
      // Later words are read on.
      {{"--board-size", "abc", "--board-size", "7"}, 4, 2, 7, {NotANumber("abc", "--board-size")}},
  };
  for (const PlayCase& c : cases) ExpectPlay(c);
}

// --help, -h and --version are answered instead of playing, wherever they
// stand as a word of their own; as the value of an option they are a value.
TEST(ParseCommandLine, AnswersHelpAndVersionAndShowsControlsOnRequest) {
  struct Case {
    std::vector<const char*> words;
    StartAction action;
    bool show_controls;
    std::vector<std::string> errors;
  };
  // Short aliases keep the case table readable.
  const StartAction play = StartAction::PLAY;
  const StartAction help = StartAction::SHOW_HELP;
  const StartAction version = StartAction::SHOW_VERSION;
  // The first of --help, -h and --version decides the action. Errors before it are still
  // collected, and --show-controls is kept alongside --version.
  const Case cases[] = {
      {{"--help"}, help, false, {}},
      {{"-h"}, help, false, {}},
      {{"--version"}, version, false, {}},
      {{"--version", "--help"}, version, false, {}},
      {{"-h", "--version"}, help, false, {}},
      {{"--board-size", "9", "--version"}, version, false, {}},
      // Errors before the request are found but not to be shown.
      {{"bogus", "--help"}, help, false, {"error: unknown argument 'bogus'\n"}},
      {{"--board-size", "--help"}, play, false, {NotANumber("--help", "--board-size")}},
      {{"--house-space", "-h"}, play, false, {NotANumber("-h", "--house-space")}},
      {{"--HELP"}, play, false, {"error: unknown argument '--HELP'\n"}},
      {{"-help"}, play, false, {"error: unknown argument '-help'\n"}},
      {{"--help=1"}, play, false, {"error: unknown argument '--help=1'\n"}},
      {{"-v"}, play, false, {"error: unknown argument '-v'\n"}},
      {{"--show-controls"}, play, true, {}},
      {{"--show-controls", "--board-size", "9", "--show-controls"}, play, true, {}},
      {{"--show-controls", "--version"}, version, true, {}},
      {{"--house-size", "--show-controls"}, play, false, {NotANumber("--show-controls", "--house-size")}},
      {{"--show-controls=1"}, play, false, {"error: unknown argument '--show-controls=1'\n"}},
      {{"--board-size"}, play, false, {"error: argument '--board-size' must be followed by value\n"}},
      // Nothing after an option without its value is read.
      {{"--board-size", "5", "--house-size"}, play, false,
       {"error: argument '--house-size' must be followed by value\n"}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const char* w : c.words) line += std::string(w) + " ";
    SCOPED_TRACE(line);
    const Parsed parsed = Parse(c.words);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.show_controls, c.show_controls);
    EXPECT_EQ(parsed.errors, c.errors);
  }
}

TEST(ParseCommandLine, AcceptsOddValuesInsideTheDomain) {
  // Each value sits exactly on a bound: 131072 and 256 at the top, and the least 32-bit integer at
  // the bottom.
  const Parsed parsed =
      Parse({"--board-size", "131072", "--house-size", "256", "--house-space", "-2147483648"});
  EXPECT_TRUE(parsed.errors.empty());
  EXPECT_EQ(parsed.config.board_size, 131072);
  EXPECT_EQ(parsed.config.house_size, 256);
  EXPECT_EQ(parsed.config.house_space, INT32_MIN);
  // The largest lists that the limits allow can be built.
  std::vector<BoardField> fields;
  std::vector<Figure> figures;
  EXPECT_TRUE(BuildFieldList(parsed.config, fields));
  EXPECT_TRUE(BuildFigureList(parsed.config, figures));
  // 4 × (131071 + 2 × 65536) = 1048572 fields, and 4 × 65536 = 262144 figures.
  EXPECT_EQ(fields.size(), size_t(4) * (131071 + 2 * 256 * 256));
  EXPECT_EQ(figures.size(), size_t(4) * 256 * 256);
}

TEST(ParseInteger, ReadsLikeAtolAndSaturates) {
  struct Case {
    const char* text;
    long long value;
  };
  // Results beyond long long saturate at LLONG_MAX or LLONG_MIN. Text that is empty or has no
  // digits reads as 0, and every leading whitespace character atol skips is skipped.
  const Case cases[] = {
      {"42", 42},          {"  -17x", -17},      {"+8", 8},      {"", 0},
      {"x1", 0},           {"- 1", 0},           {"\n\v\f\r 3", 3}, {"0009", 9},
      {"9223372036854775807", LLONG_MAX},        {"9223372036854775808", LLONG_MAX},
      {"-9223372036854775808", LLONG_MIN},       {"-99999999999999999999", LLONG_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(StartsWithNumber, FindsDigitsWhereAtolWould) {
  struct Case {
    const char* text;
    bool number;
  };
  // A digit must follow optional whitespace and at most one sign: ".5" has none, "+-1" has two
  // signs, and "-0x" counts because of its 0.
  const Case cases[] = {
      {"0", true},   {" \t+7", true}, {"-0x", true},  {"12abc", true}, {"", false},
      {" ", false},  {"-", false},    {"+-1", false}, {"- 1", false},  {"abc", false},
      {".5", false}, {"\xd9\xa3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StartsWithNumber(c.text), c.number) << '"' << c.text << '"';
}
