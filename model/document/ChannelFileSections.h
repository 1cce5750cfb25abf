#pragma once
// The fixed lines of the channel file and the shortest record line, shared by its writer and its
// reader.
#include <cstddef>

namespace larkspur {

inline constexpr char kCommentHeader[] = "COMMENT";
inline constexpr char kMemoryHeader[] = "MEMORY DATA";
inline constexpr char kMenuAHeader[] = "MENU A DATA";
inline constexpr char kMenuBHeader[] = "MENU B DATA";

// Records shorter than this are leftovers, not channels: they get no line, and a line this short is
// not read as a channel.
inline constexpr std::size_t kShortestWrittenRecord = 5;

}  // namespace larkspur
