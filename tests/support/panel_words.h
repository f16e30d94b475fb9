// The words of the controls and the words that a panel layout shows: a long
// line may wrap, but no word may be lost or reordered.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "controls/controls_panel.h"

inline void AppendWords(const std::string& text, std::vector<std::string>& words) {
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
}

inline std::vector<std::string> WordsOfLines(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const std::string& line : lines) AppendWords(line, words);
  return words;
}

inline std::vector<std::string> WordsShown(const PanelLayout& layout) {
  std::vector<std::string> words;
  for (const PanelLine& line : layout.lines) AppendWords(line.text, words);
  return words;
}
