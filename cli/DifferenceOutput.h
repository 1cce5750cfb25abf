#pragma once
// The differences between two documents as larkspur-cli prints them: one line each on standard output.
#include <vector>

namespace larkspur {
class Document;
struct DocumentDifference;
}  // namespace larkspur

namespace larkspur::cli {

// Prints one line per difference, names and the comment read as `doc`'s market shows them; false
// when standard output could not be written.
bool PrintDifferences(const std::vector<DocumentDifference>& differences, const Document& doc);

}  // namespace larkspur::cli
