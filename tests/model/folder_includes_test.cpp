// The product's folders include one way: no two subfolders of the product (model/*, link/*, ui/*, cli,
// sim) reach each other through their includes, directly or over others, and no product file includes
// the harness folders (tests/, fuzz/, bench/). Read from the source tree as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ScratchFolderTest.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;

// Pairs of folders whose includes of each other are left out of the check, in both directions: only
// for a cycle that work in progress is taking apart, and only until it is gone. None now.
const std::set<std::pair<std::string, std::string>> kToleratedPairs = {};

const std::vector<std::string> kProductRoots = {"model", "link", "ui", "cli", "sim"};
const std::set<std::string> kHarnessRoots = {"tests", "fuzz", "bench"};
// Top folders that are one unit each; in the others every subfolder is a unit of its own.
const std::set<std::string> kFlatRoots = {"cli", "sim", "tests", "fuzz", "bench"};

// The unit a repository path belongs to: "model/memory/ChannelStore.h" -> "model/memory",
// "cli/CliArgs.h" -> "cli", the generated "model/Version.h" -> "model". Empty for a path outside the
// repository's folders (a system header, a moc file).
std::string FolderOf(const std::string& path)
{
    const auto slash = path.find('/');
    if (slash == std::string::npos)
        return {};
    const std::string root = path.substr(0, slash);
    const bool known = std::find(kProductRoots.begin(), kProductRoots.end(), root) != kProductRoots.end() ||
                       kHarnessRoots.contains(root);
    if (!known)
        return {};
    const auto second = path.find('/', slash + 1);
    if (kFlatRoots.contains(root) || second == std::string::npos)
        return root;
    return path.substr(0, second);
}

struct Findings {
    std::vector<std::string> cycles;        // "A -> B: file includes header" for each include on a cycle
    std::vector<std::string> harnessUses;  // "file includes header" for each product file using a harness
};

Findings CheckFolders(const fs::path& root, const std::set<std::pair<std::string, std::string>>& tolerated)
{
    static const std::regex includeLine(R"re(^\s*#\s*include\s*["<]([^">]+)[">])re");
    // Folder pair -> the "file includes header" lines that make it, in file order.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> edges;
    Findings findings;
    for (const std::string& top : kProductRoots) {
        if (!fs::is_directory(root / top))
            continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string name = fs::relative(file, root).generic_string();
            const std::string from = FolderOf(name);
            std::ifstream in(file);
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, match, includeLine))
                    continue;
                const std::string header = match[1];
                const std::string to = FolderOf(header);
                if (to.empty() || to == from)
                    continue;
                const std::string use = name + " includes " + header;
                if (kHarnessRoots.contains(to.substr(0, to.find('/'))))
                    findings.harnessUses.push_back(use);
                else if (!tolerated.contains({from, to}) && !tolerated.contains({to, from}))
                    edges[{from, to}].push_back(use);
            }
        }
    }
    // Which folders each folder reaches over any number of includes.
    std::map<std::string, std::set<std::string>> next, reach;
    for (const auto& [pair, uses] : edges)
        next[pair.first].insert(pair.second);
    for (const auto& [start, unused] : next) {
        std::vector<std::string> todo(next[start].begin(), next[start].end());
        while (!todo.empty()) {
            const std::string folder = todo.back();
            todo.pop_back();
            if (!reach[start].insert(folder).second)
                continue;
            if (const auto it = next.find(folder); it != next.end())
                todo.insert(todo.end(), it->second.begin(), it->second.end());
        }
    }
    // An include lies on a cycle when the folder it leads to reaches back to the folder it comes from.
    for (const auto& [pair, uses] : edges) {
        if (!reach[pair.second].contains(pair.first))
            continue;
        for (const std::string& use : uses)
            findings.cycles.push_back(pair.first + " -> " + pair.second + ": " + use);
    }
    return findings;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

TEST(FolderIncludes, TheProductIncludesOneWay)
{
    const fs::path source = fs::path(LARKSPUR_FIXTURES).parent_path().parent_path();
    ASSERT_TRUE(fs::is_directory(source / "model" / "document")) << source;
    const Findings findings = CheckFolders(source, kToleratedPairs);
    EXPECT_TRUE(findings.cycles.empty()) << "folders that include each other:\n" << Lines(findings.cycles);
    EXPECT_TRUE(findings.harnessUses.empty())
        << "product files that include test or fuzz code:\n" << Lines(findings.harnessUses);
}

// The check itself, on small trees made for it: what it must find, and what it must let pass.
class FolderIncludesCheck : public test::ScratchFolderTest {
protected:
    void Write(const std::string& name, const std::string& text)
    {
        fs::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name) << text;
    }
};

TEST_F(FolderIncludesCheck, FindsEachIncludeOnACycleAndEachUseOfTheHarness)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // name, contents
        std::vector<std::string> cycles;
        std::vector<std::string> harnessUses;
    };
    const Case cases[] = {
        {"one way",
         {{"model/memory/A.h", "#include <string>\n#include \"model/radiotype/T.h\"\n"},
          {"model/radiotype/T.h", "#include <string>\n"},
          {"ui/main/W.cpp", "#include \"model/memory/A.h\"\n#include \"W.moc\"\n"}},
         {},
         {}},
        {"two folders",
         {{"model/memory/A.h", "#include \"model/menu/B.h\"\n"},
          {"model/menu/B.cpp", "#include \"model/menu/B.h\"\n#include \"model/memory/A.h\"\n"}},
         {"model/memory -> model/menu: model/memory/A.h includes model/menu/B.h",
          "model/menu -> model/memory: model/menu/B.cpp includes model/memory/A.h"},
         {}},
        {"three folders over two layers, the way out left alone",
         {{"link/serial/P.cpp", "#include \"ui/radio/R.h\"\n#include \"model/radio/E.h\"\n"},
          {"ui/radio/R.h", "  # include \"cli/C.h\"\n"},
          {"cli/C.cpp", "#include \"link/serial/P.h\"\n"}},
         {"cli -> link/serial: cli/C.cpp includes link/serial/P.h",
          "link/serial -> ui/radio: link/serial/P.cpp includes ui/radio/R.h",
          "ui/radio -> cli: ui/radio/R.h includes cli/C.h"},
         {}},
        {"a tolerated pair",
         {{"link/serial/P.cpp", "#include \"link/settings/S.h\"\n"},
          {"link/settings/S.cpp", "#include \"link/serial/P.h\"\n"}},
         {},
         {}},
        {"harness code",
         {{"model/document/D.cpp", "#include \"tests/support/X.h\"\n"},
          {"sim/M.cpp", "#include <fuzz/F.h>\n"},
          {"tests/model/t.cpp", "#include \"tests/support/X.h\"\n"},
          {"fuzz/f.cpp", "#include \"sim/M.h\"\n"}},
         {},
         {"model/document/D.cpp includes tests/support/X.h", "sim/M.cpp includes fuzz/F.h"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder_);
        for (const auto& [name, text] : c.files)
            Write(name, text);
        const Findings findings = CheckFolders(folder_, {{"link/settings", "link/serial"}});
        EXPECT_EQ(findings.cycles, c.cycles);
        EXPECT_EQ(findings.harnessUses, c.harnessUses);
    }
}

}  // namespace
}  // namespace larkspur
