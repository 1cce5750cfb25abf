#pragma once
// What a read or a write carries: everything, the 300 channels, or both menu banks. The window's Radio
// menu and larkspur-cli choose it for each transfer.
namespace larkspur {

enum class TransferMode { All = 0, Memory = 1, Menu = 2 };

}  // namespace larkspur
