#include "cli/DifferenceOutput.h"

#include <iostream>
#include <string>

#include "model/document/Document.h"
#include "model/edit/DocumentComparison.h"
#include "model/interchange/NameText.h"

namespace larkspur::cli {

bool PrintDifferences(const std::vector<DocumentDifference>& differences, const Document& doc)
{
    // Names and the comment go out as UTF-8, as a terminal shows them; Shift_JIS texts of the
    // Japanese market version stay as they are, since the model has no table of that encoding.
    DocumentDifference::TextOf textOf;
    if (!doc.JapaneseTexts())
        textOf = [market = doc.Market()](std::string_view bytes) { return NameBytesToUtf8(bytes, market); };
    for (const std::string& line : DifferenceLines(differences, textOf))
        std::cout << line << '\n';
    std::cout.flush();
    return static_cast<bool>(std::cout);
}

}  // namespace larkspur::cli
