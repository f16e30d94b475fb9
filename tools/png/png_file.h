#ifndef TABLETOP_PNG_PNG_FILE_H
#define TABLETOP_PNG_PNG_FILE_H

#include <string>
#include <vector>

// Writes 8-bit pixels of `channels` components (3 for RGB, 4 for RGBA) to a
// PNG file at path; rows follow each other without gaps, the bottom row
// first when bottom_row_first is set (as GL orders texels), else the top
// row. On failure prints "error: cannot write PATH: REASON" to standard
// error, removes what was written and returns false.
bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const std::vector<unsigned char>& pixels, bool bottom_row_first);

#endif
