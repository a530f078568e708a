// The frame kind places its instances with the add-in's own entry points
// (linked in here), from the family files its reader checked.
#include "host/FrameFamilyKind.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/FamilyService/FamilyService.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/Family.h"
#include "platform/Model/IDocument.h"
#include "src/DrawingLayout/TqDrawingFrameHostApi.h"

namespace {

namespace fs = std::filesystem;

void* AddinEntryPoint(const char* name) {
    const struct {
        const char* name;
        void* entry;
    } entries[] = {
        {"TqDrawingFrameHost_CreateFrame", reinterpret_cast<void*>(&TqDrawingFrameHost_CreateFrame)},
        {"TqDrawingFrameHost_CreateFamilyInstance", reinterpret_cast<void*>(&TqDrawingFrameHost_CreateFamilyInstance)},
        {"TqDrawingFrameHost_AdjustPosition", reinterpret_cast<void*>(&TqDrawingFrameHost_AdjustPosition)},
        {"TqDrawingFrameHost_Describe", reinterpret_cast<void*>(&TqDrawingFrameHost_Describe)},
    };
    for (const auto& entry : entries)
        if (std::strcmp(name, entry.name) == 0)
            return entry.entry;
    return nullptr;
}

void WriteFamily(const fs::path& path, const wchar_t* type, double width) {
    std::wstring error;
    ASSERT_TRUE(zarn::FamilyUtils::WriteFamilyFile(
        path.wstring(), {{type, zarn::Box3d(zarn::Vector3d(-width, 0, 0), zarn::Vector3d(0, 50, 0))}}, error));
}

// The family file is a link to a family inside the scenario's folder when
// the scenario is read and checked; before the instances are placed, the
// link is swapped for one that leads out of the folder. What is placed is
// the family that was checked, and the file the new link leads to is never
// opened.
TEST(FrameFamilyKindTest, AFamilyFileLinkSwappedAfterTheCheckIsNotFollowed) {
    const fs::path root = fs::temp_directory_path() /
                          ("dorvane-frame-kind-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    const fs::path folder = root / "scenario";
    fs::create_directories(folder / "blocks");
    WriteFamily(folder / "blocks" / "inside.zfam", L"Inside", 180);
    WriteFamily(root / "outside.zfam", L"Outside", 999);
    fs::create_symlink("blocks/inside.zfam", folder / "title.zfam");

    const nlohmann::json top = {{"kind", "frame"}, {"name", "sheet"}, {"frameType", 0}, {"wideCode", 3},
                                {"lengthen", 0}, {"instances", {{{"familyFile", "title.zfam"}, {"name", "title"}}}}};
    std::unique_ptr<host::FamilyKind> kind = host::ReadFrameKind(top, {&AddinEntryPoint, folder});
    ASSERT_TRUE(kind);

    fs::remove(folder / "title.zfam");
    fs::create_symlink(root / "outside.zfam", folder / "title.zfam");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, (root / "outside.zfam").c_str(), IN_OPEN), 0);

    zarn::OwnerPtr<zarn::IDocument> document = tolv::FamilyDocumentUtils::CreateFamilyDocument(
        zarn::UniIdentity(_GUID{0x5B0E1F3A, 0x6C2D, 0x4E8B, {0x9A, 0x47, 0x3D, 0x1C, 0x0F, 0x2E, 0x8B, 0x61}},
                          L"TitleBlocks"),
        {});
    ASSERT_TRUE(document);
    std::string problem;
    ASSERT_NE(kind->CreateForm(*document, problem), nullptr) << problem;

    const zarn::IFamily* family = zarn::IFamily::GetFamilyByName(document.get(), L"title");
    ASSERT_NE(family, nullptr);
    ASSERT_EQ(family->GetInstanceTypes().size(), 1u);
    EXPECT_EQ(family->GetInstanceTypes()[0]->GetBasicInformation()->GetName(), L"Inside");
    const auto* type = dynamic_cast<const zarn::IFamilyType*>(family->GetInstanceTypes()[0]);
    ASSERT_NE(type, nullptr);
    EXPECT_DOUBLE_EQ(type->GetBox().GetMinPoint().X(), -180);
    char event[sizeof(inotify_event) + 256];
    EXPECT_LT(::read(watch, event, sizeof event), 0) << "the file the swapped link leads to was opened";
    ::close(watch);
    fs::remove_all(root);
}

}  // namespace
