#include "model/document/ChannelFile.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "model/document/Document.h"

namespace larkspur {

namespace {

namespace fs = std::filesystem;

// A name beside the target that no file has yet, so the old file stays whole until the new one is.
fs::path FreshTempPathBeside(const fs::path& target)
{
    std::random_device seed;
    std::mt19937 random(seed());
    std::error_code ec;
    fs::path temp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target;
        temp += ".tmp" + std::to_string(random() % 1000000);
        if (!fs::exists(fs::symlink_status(temp, ec)))
            break;
    }
    return temp;
}

bool WriteWhole(const Document& doc, const fs::path& temp)
{
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    WriteChannelFile(doc, out);
    out.close();
    return !out.fail();
}

}  // namespace

bool SaveChannelFile(const Document& doc, const std::string& path)
{
    std::error_code ec;
    fs::path target = path;
    // Saving through a link replaces the file it points to, not the link.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    if (path.empty())
        return false;

    const fs::path temp = FreshTempPathBeside(target);
    bool saved = WriteWhole(doc, temp);
    if (saved) {
        const fs::file_status old = fs::status(target, ec);
        if (fs::is_regular_file(old))
            fs::permissions(temp, old.permissions(), ec);
        fs::rename(temp, target, ec);
        saved = !ec;
    }
    if (!saved)
        fs::remove(temp, ec);
    return saved;
}

}  // namespace larkspur
