#pragma once

#include <cstdint>

// Decides count consecutive cells of a row from their raw draws: cell c is a hit when its draw's
// 53-bit numerator is at most thresholds[c]. Writes, in ascending order, the offsets c of the hits and
// returns how many there are.
// hitOffsets needs room for count + DiskRowOffsetSlack entries.
int decideDiskRow(const std::uint64_t* draws, const std::int64_t* thresholds, int count,
                  std::int32_t* hitOffsets);

// The same, one cell at a time; decideDiskRow uses it where the active vector unit is narrower than AVX-512.
int decideDiskRowOneByOne(const std::uint64_t* draws, const std::int64_t* thresholds, int count,
                          std::int32_t* hitOffsets);

// The vector kernel stores eight offsets at a time, some past the last hit.
inline constexpr int DiskRowOffsetSlack = 8;
