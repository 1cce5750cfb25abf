// A build without the Qt layers has no painter to draw pages with.
#include "cli/PrintPdf.h"

namespace larkspur::cli {

std::string WritePrintPdf(const Document&, const std::string&)
{
    return "PDF output needs the Qt build of larkspur-cli";
}

}  // namespace larkspur::cli
