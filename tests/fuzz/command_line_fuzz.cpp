// Arbitrary command lines through ParseCommandLine, then the board built from
// whatever configuration it accepted: ComputeLayout, BuildFieldList and
// BuildFigureList must hold their invariants for every such configuration.
//
// --help, -h and --version must be answered only where they stand as a
// word of their own, and an error must name a value as no number exactly
// when the value has no digits where atol would read them: every other
// refused value is out of range.
//
// Input: the arguments after the program name, one per line ('\n'
// separates them, so an argument may hold spaces, tabs or a '\r'; a NUL
// ends an argument early, as it would in argv).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "board/board.h"

namespace {

[[noreturn]] void Fail(const char* what, const char* detail) {
  std::fprintf(stderr, "command_line_fuzz: %s %s\n", what, detail);
  std::abort();
}

void Check(bool condition, const char* what, const char* detail = "") {
  if (!condition) Fail(what, detail);
}

std::vector<std::string> SplitLines(const uint8_t* data, size_t size) {
  std::vector<std::string> words(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      words.emplace_back();
    } else {
      words.back().push_back(static_cast<char>(data[i]));
    }
  }
  if (size == 0) words.clear();
  return words;
}

void CheckErrors(const std::vector<std::string>& errors, size_t word_count) {
  // At most one error per word; each is one whole line.
  Check(errors.size() <= word_count, "more error lines than words");
  for (const std::string& line : errors) {
    Check(line.rfind("error: ", 0) == 0, "error line without \"error: \":", line.c_str());
    Check(line.find('\n') == line.size() - 1, "error line is not one line:", line.c_str());
  }
}

// The request words are answered only when one of them is an argument.
void CheckAction(const CommandLine& line, const std::vector<std::string>& words) {
  // As argv holds it: up to the first NUL.
  bool requested = false;
  bool shown = false;
  for (const std::string& text : words) {
    const std::string word = text.c_str();
    requested |= word == "--help" || word == "-h" || word == "--version";
    shown |= word == "--show-controls";
  }
  if (!requested) Check(line.action == StartAction::PLAY, "answered a request no word made");
  if (!shown) Check(!line.show_controls, "controls shown without --show-controls");
}

// A value is called no number exactly when StartsWithNumber refuses it: a
// "not a number" error quotes such a value, an "out of range" error one
// that begins with a number.
void CheckValueErrors(const std::vector<std::string>& errors) {
  const std::string prefix = "error: value '";
  const std::string not_a_number = "' is not a number\n";
  const std::string out_of_range = "' is out of range (";
  for (const std::string& line : errors) {
    if (line.rfind(prefix, 0) != 0) continue;
    const std::size_t end = line.rfind("' of argument '");
    Check(end != std::string::npos && end >= prefix.size(), "malformed error:", line.c_str());
    const std::string value = line.substr(prefix.size(), end - prefix.size());
    const std::string rest = line.substr(end);
    if (rest.size() >= not_a_number.size() &&
        rest.compare(rest.size() - not_a_number.size(), not_a_number.size(), not_a_number) == 0) {
      Check(!StartsWithNumber(value.c_str()), "a number called no number:", line.c_str());
    } else {
      Check(rest.find(out_of_range) != std::string::npos, "unknown value error:", line.c_str());
      Check(StartsWithNumber(value.c_str()), "no number called out of range:", line.c_str());
    }
  }
}

// ParseInteger is documented as atol into 64 bits that saturates, which is
// what strtoll does in base 10.
void CheckParseInteger(const std::string& word) {
  const long long expected = std::strtoll(word.c_str(), nullptr, 10);
  Check(ParseInteger(word.c_str()) == expected, "ParseInteger differs from strtoll for",
        word.c_str());
}

void CheckLayout(const BoardConfig& config, const BoardLayout& layout) {
  const float values[] = {layout.origin_x, layout.first_x, layout.field_size_x, layout.pitch_x};
  for (float value : values) Check(std::isfinite(value), "non-finite layout metric");
  Check(layout.origin_x == layout.origin_z && layout.first_x == layout.first_z &&
            layout.field_size_x == layout.field_size_z && layout.pitch_x == layout.pitch_z,
        "x and z metrics differ");
  // The layout is symmetric about the origin: the last column's centre is
  // -first_x, up to the float rounding of N pitches.
  const double n = config.board_size;
  const double last = double(layout.first_x) + (n - 1) * double(layout.pitch_x);
  Check(std::fabs(last + layout.first_x) <= 1e-7 * n + 1e-6, "layout is not symmetric");
}

void CheckFields(const BoardConfig& config, const std::vector<BoardField>& fields) {
  const long long n = config.board_size;
  const long long h = config.house_size;
  const long long quarter = (n - 1) + 2 * h * h;
  Check(static_cast<long long>(fields.size()) == 4 * quarter, "field count is not 4 * quarter");

  long long owned[5] = {};
  for (const BoardField& field : fields) {
    Check(field.owner >= 0 && field.owner <= 4, "field owner out of 0..4");
    ++owned[field.owner];
  }
  for (int p = 2; p <= 4; ++p) Check(owned[p] == owned[1], "players own different field counts");
  // House and home row: 2 H^2; plus the start field when run A exists.
  const long long start = (config.house_space > 0 && n > 1) ? 1 : 0;
  Check(owned[1] == 2 * h * h + start, "player 1 owns the wrong number of fields");

  // Each quarter is the previous one turned: (c, r) -> (r, N - 1 - c).
  const size_t q = static_cast<size_t>(quarter);
  for (size_t k = q; k < fields.size(); ++k) {
    const BoardField& source = fields[k - q];
    const BoardField& turned = fields[k];
    Check(turned.column == source.row &&
              static_cast<long long>(turned.row) ==
                  static_cast<long long>(static_cast<int32_t>(n - 1 - source.column)) &&
              (turned.owner == 0) == (source.owner == 0) &&
              (turned.owner == 0 || turned.owner == static_cast<int32_t>(k / q + 1)),
          "a quarter is not the previous one turned");
  }
}

void CheckFigures(const BoardConfig& config, const BoardLayout& layout,
                  const std::vector<BoardField>& fields, const std::vector<Figure>& figures) {
  const long long n = config.board_size;
  const long long h = config.house_size;
  Check(static_cast<long long>(figures.size()) == 4 * h * h, "figure count is not 4 H^2");
  const size_t per_player = static_cast<size_t>(h * h);
  for (size_t k = 0; k < figures.size(); ++k) {
    const Figure& figure = figures[k];
    Check(figure.id == static_cast<int32_t>(k + 1), "figure ids do not count up from 1");
    Check(figure.owner == static_cast<int32_t>(k / per_player + 1), "figure owner out of order");
    Check(std::isfinite(figure.x) && std::isfinite(figure.z), "non-finite figure position");
    if (k >= 2 * per_player && k < 3 * per_player) {
      const Figure& mirror = figures[k - 2 * per_player];
      Check(figure.x == -mirror.x && figure.z == -mirror.z,
            "player 3's figure is not player 1's negated");
    }
  }
  // Player 1's figures stand exactly on the centres of player 1's house
  // fields, which follow the N - 1 track fields of the first quarter.
  for (size_t k = 0; k < per_player; ++k) {
    const BoardField& house = fields[static_cast<size_t>(n - 1) + k];
    Check(house.owner == 1, "field under a figure of player 1 is not player 1's");
    Check(figures[k].x == FieldCenterX(layout, house.column) &&
              figures[k].z == FieldCenterZ(layout, house.row),
          "figure of player 1 is not on its house field");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> words = SplitLines(data, size);
  std::vector<const char*> argv = {"tabletop"};
  for (const std::string& word : words) argv.push_back(word.c_str());

  BoardConfig config;
  const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), config);
  const std::vector<std::string>& errors = line.errors;
  CheckErrors(errors, words.size());
  CheckAction(line, words);
  CheckValueErrors(errors);
  for (const std::string& word : words) CheckParseInteger(word);

  // Whatever the words, the configuration stays within the documented
  // bounds, so the lists below have bounded, exactly known sizes.
  Check(config.board_size >= 1 && config.board_size <= kMaxBoardSize, "board size out of range");
  Check(config.house_size >= 0 && config.house_size <= kMaxHouseSize, "house size out of range");

  const BoardLayout layout = ComputeLayout(config);
  CheckLayout(config, layout);

  std::vector<BoardField> fields;
  Check(BuildFieldList(config, fields), "BuildFieldList failed");
  CheckFields(config, fields);
  // Rebuilding into a used list gives the same list; checked on the smaller
  // boards only, since the largest lists take most of each run's time.
  if (fields.size() <= 65536) {
    std::vector<BoardField> again = {{7, 7, 7}};
    Check(BuildFieldList(config, again), "second BuildFieldList failed");
    Check(again.size() == fields.size(), "rebuilt field list differs");
    for (size_t k = 0; k < fields.size(); ++k)
      Check(again[k].column == fields[k].column && again[k].row == fields[k].row &&
                again[k].owner == fields[k].owner,
            "rebuilt field list differs");
  }

  std::vector<Figure> figures;
  Check(BuildFigureList(config, figures), "BuildFigureList failed");
  CheckFigures(config, layout, fields, figures);
  return 0;
}
