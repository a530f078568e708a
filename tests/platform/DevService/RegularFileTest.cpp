#include "platform/DevService/RegularFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A path resolved once and then read with the links refused is read only
// while no link stands anywhere on it: a link put on the way since, as the
// file or as a folder, is refused instead of followed.
TEST(RegularFile, AResolvedPathIsReadOnlyWhileNoLinkStandsOnIt) {
    const fs::path root = fs::canonical(fs::temp_directory_path()) /
                          ("dorvane-regular-file-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    fs::create_directories(root / "real");
    std::ofstream(root / "real" / "file.txt") << "inside";
    fs::create_symlink("real/file.txt", root / "link.txt");
    fs::create_symlink("real", root / "folder");
    const struct {
        fs::path path;
        zarn::RegularFileStatus followed;
        zarn::RegularFileStatus refused;
    } cases[] = {
        {root / "real" / "file.txt", zarn::RegularFileStatus::Read, zarn::RegularFileStatus::Read},
        {root / "link.txt", zarn::RegularFileStatus::Read, zarn::RegularFileStatus::CannotOpen},
        {root / "folder" / "file.txt", zarn::RegularFileStatus::Read, zarn::RegularFileStatus::CannotOpen},
        {root / "real" / ".." / "real" / "file.txt", zarn::RegularFileStatus::Read,
         zarn::RegularFileStatus::CannotOpen},
        {fs::relative(root / "real" / "file.txt"), zarn::RegularFileStatus::Read, zarn::RegularFileStatus::CannotOpen},
        {root / "real", zarn::RegularFileStatus::NotRegular, zarn::RegularFileStatus::NotRegular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string bytes;
        EXPECT_EQ(zarn::ReadRegularFile(c.path.string(), 64, bytes, zarn::LinkRule::Follow), c.followed);
        EXPECT_EQ(zarn::ReadRegularFile(c.path.string(), 64, bytes, zarn::LinkRule::Refuse), c.refused);
        EXPECT_EQ(bytes, c.refused == zarn::RegularFileStatus::Read ? "inside" : "");
    }
    fs::remove_all(root);
}

}  // namespace
