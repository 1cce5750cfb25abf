#pragma once
// The fixed lines of the channel file, shared by its writer and its reader.

namespace larkspur {

inline constexpr char kCommentHeader[] = "COMMENT";
inline constexpr char kMemoryHeader[] = "MEMORY DATA";
inline constexpr char kMenuAHeader[] = "MENU A DATA";
inline constexpr char kMenuBHeader[] = "MENU B DATA";

}  // namespace larkspur
