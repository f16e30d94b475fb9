/*
 * Sizes the selection buffer, finds the first name of the nearest hit record in what GL wrote, and
 * maps that name back to a figure index by id.
 */
#include "interaction/picking.h"

#include <cstdint>

namespace {

// A hit record starts with its name count, minimum and maximum depth.
constexpr std::size_t kRecordHeader = 3;
constexpr std::size_t kMinBufferSize = 256;
constexpr std::size_t kMaxBufferSize = INT32_MAX;

}  // namespace

std::size_t SelectionBufferSize(std::size_t figure_count) {
  const std::size_t per_record = kRecordHeader + 1;
  // Checking before multiplying keeps per_record * (figure_count + 1) from passing the cap or
  // wrapping around.
  if (figure_count >= kMaxBufferSize / per_record - 1) return kMaxBufferSize;
  const std::size_t size = per_record * (figure_count + 1);
  // Example: 10 figures give 4 * 11 = 44 values, which is raised to 256.
  return size < kMinBufferSize ? kMinBufferSize : size;
}

std::optional<uint32_t> NearestHitName(const uint32_t* buffer, std::size_t size, int hits) {
  if (buffer == nullptr || hits <= 0) return std::nullopt;

  uint32_t best_depth = UINT32_MAX;
  std::size_t best_record = size;  // no record chosen
  std::size_t at = 0;
  for (int hit = 0; hit < hits; ++hit) {
    // Stops before reading a header that would run past size.
    if (size - at < kRecordHeader) break;
    const uint32_t name_count = buffer[at];
    const uint32_t min_depth = buffer[at + 1];
    if (name_count > size - at - kRecordHeader) break;
    if (min_depth < best_depth) {
      best_depth = min_depth;
      best_record = at;
    }
    at += kRecordHeader + name_count;
  }

  // best_record still equals size when no minimum depth was below UINT32_MAX.
  if (best_record == size || buffer[best_record] == 0) return std::nullopt;
  return buffer[best_record + kRecordHeader];
}

int FigureIndexById(const std::vector<Figure>& figures, uint32_t name) {
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (static_cast<uint32_t>(figures[i].id) == name) return static_cast<int>(i);
  }
  return -1;
}
