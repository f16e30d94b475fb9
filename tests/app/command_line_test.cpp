/*
 * Checks ParseCommandLine on word lists: defaults where no option is given, the last repeated
 * option winning, values read as atol reads them, and the exact error lines for unknown words,
 * missing values and values out of range. A refused value keeps what the option held before. At
 * the top limits the field and figure lists can still be built, and ParseLong reads like atol but
 * saturates at the ends of long.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Both outputs of one parse: the filled config and the error lines in order.
struct Parsed {
  BoardConfig config;
  std::vector<std::string> errors;
};

// Takes the words by value and puts a program name first as argv[0], so each case lists only
// arguments.
Parsed Parse(std::vector<const char*> words) {
  words.insert(words.begin(), "tabletop");
  Parsed parsed;
  parsed.errors = ParseCommandLine(int(words.size()), words.data(), parsed.config);
  return parsed;
}

}  // namespace

TEST(ParseCommandLine, Cases) {
  struct Case {
    std::vector<const char*> words;
    int space, house, size;
    std::vector<std::string> errors;
  };
  // Unset options keep house_space 4, house_size 2 and board_size 11. A value can be another
  // option: '--house-size --board-size' reads '--board-size' as 0, which house size accepts.
  const Case cases[] = {
      {{}, 4, 2, 11, {}},
      {{"--board-size", "13", "--board-size", "9"}, 4, 2, 9, {}},
      {{"--house-size", "--board-size"}, 4, 0, 11, {}},
      {{"--board-size=9"}, 4, 2, 11, {"error: unknown argument '--board-size=9'\n"}},
      {{"--house-space", "3", "--board-size"},
       3, 2, 11,
       {"error: argument '--board-size' must be followed by value\n"}},
      {{"--house-space", "3", "--board-size", "--house-size", "3"},
       3, 2, 11,
       {"error: value '--house-size' of argument '--board-size' is out of range (1 to 131072)\n",
        "error: unknown argument '3'\n"}},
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
  for (const Case& c : cases) {
    std::string line;
    for (const char* w : c.words) line += std::string(w) + " ";
    // Names the case's words in any failure message.
    SCOPED_TRACE(line);
    const Parsed parsed = Parse(c.words);
    EXPECT_EQ(parsed.config.house_space, c.space);
    EXPECT_EQ(parsed.config.house_size, c.house);
    EXPECT_EQ(parsed.config.board_size, c.size);
    EXPECT_EQ(parsed.errors, c.errors);
    // No words here set these two, so every case expects their defaults.
    EXPECT_EQ(parsed.config.field_gap, 0.01f);
    EXPECT_EQ(parsed.config.board_margin, 0.05f);
  }
}

TEST(ParseCommandLine, RefusesValuesOutsideTheDomainAndKeepsThePreviousValue) {
  struct Case {
    std::vector<const char*> words;
    int house, size;
    std::string error;
  };
  // Each case yields one error, and the size keeps its earlier value, as 9 survives a later '-4'.
  // 4294967298 is 2^32 + 2, yet it is refused rather than taken as 2.
  const Case cases[] = {
      {{"--board-size", "0"}, 2, 11,
       "error: value '0' of argument '--board-size' is out of range (1 to 131072)\n"},
      {{"--board-size", "abc"}, 2, 11,
       "error: value 'abc' of argument '--board-size' is out of range (1 to 131072)\n"},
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
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.words);
    EXPECT_EQ(parsed.config.house_size, c.house);
    EXPECT_EQ(parsed.config.board_size, c.size);
    // ASSERT leaves the whole test on failure, so errors[0] is never read from an empty list.
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0], c.error);
  }
}

TEST(ParseCommandLine, AcceptsOddValuesInsideTheDomain) {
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
  // With board size 131072 and house size 256 this is 4 * (131071 + 131072) = 1048572 fields, and
  // 4 * 65536 = 262144 figures.
  EXPECT_EQ(fields.size(), size_t(4) * (131071 + 2 * 256 * 256));
  EXPECT_EQ(figures.size(), size_t(4) * 256 * 256);
}

TEST(ParseLong, ReadsLikeAtolAndSaturates) {
  struct Case {
    const char* text;
    long value;
  };
  // Leading white space and one sign are skipped, reading stops at the first non-digit, and no
  // digits gives 0. The limits shown assume a 64-bit long.
  const Case cases[] = {
      {"42", 42},          {"  -17x", -17},      {"+8", 8},      {"", 0},
      {"x1", 0},           {"- 1", 0},           {"\n\v\f\r 3", 3}, {"0009", 9},
      {"9223372036854775807", LONG_MAX},         {"9223372036854775808", LONG_MAX},
      {"-9223372036854775808", LONG_MIN},        {"-99999999999999999999", LONG_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLong(c.text), c.value) << '"' << c.text << '"';
}
