#pragma once
// A family document for drawing frames (family manager in a title-block
// category, no family parameters), frames made through CreateFrame, and
// family files written into a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/TranslatorManager.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/GraphicsNode/IGraphicsLine.h"
#include "platform/Model/Family.h"
#include "src/DrawingLayout/TqDrawingFrameFamily.h"

namespace frametest {

using tq::DrawingFrameFamily;
using tq::DrawingLayoutFrameType;
using tq::DrawingWideCodeType;
using tq::DrawingWideLengthenType;

inline const zarn::UniIdentity& TitleBlocksCategory() {
    static const zarn::UniIdentity category(_GUID{0x7B1E, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 11}}, L"TitleBlocks");
    return category;
}

inline void ExpectPoint(const zarn::Vector3d& actual, double x, double y, double z = 0.0) {
    EXPECT_NEAR(actual.X(), x, 1e-9);
    EXPECT_NEAR(actual.Y(), y, 1e-9);
    EXPECT_NEAR(actual.Z(), z, 1e-9);
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Messages()->ClearMessages();
        m_document = tolv::FamilyDocumentUtils::CreateFamilyDocument(TitleBlocksCategory(), {});
        ASSERT_TRUE(m_document);
        m_manager = tolv::FamFamilyManager::GetFamilyManagerFW(m_document.get());
        ASSERT_NE(m_manager, nullptr);
    }
    void TearDown() override {
        zarn::TranslatorManager::Get()->SetTranslator(nullptr);
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir);
    }

    static zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }
    static std::size_t Warnings(const std::wstring& message, const std::string& function = std::string()) {
        return Messages()->CountMessages(message, function);
    }

    tq::DrawingFrameFamily* MakeFrame(tq::DrawingLayoutFrameType type, tq::DrawingWideCodeType code,
                                      tq::DrawingWideLengthenType lengthen = tq::DrawingWideLengthenType::LengthenNone) {
        return tq::DrawingFrameFamily::CreateFrame(m_document.get(), TitleBlocksCategory(),
                                                   tq::DrawingLayoutFrameData(type, code, lengthen));
    }
    tq::DrawingFrameFamily* RegeneratedFrame(tq::DrawingLayoutFrameType type, tq::DrawingWideCodeType code) {
        tq::DrawingFrameFamily* frame = MakeFrame(type, code);
        m_document->Regenerate();
        return frame;
    }

    // A family file with one type per box, named T0, T1, ... in the scratch folder.
    std::wstring WriteFamily(const std::string& fileName, const std::vector<zarn::Box3d>& boxes) {
        if (m_dir.empty()) {
            m_dir = std::filesystem::temp_directory_path() /
                    ("dorvane-frame-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(m_dir);
        }
        std::vector<zarn::FamilyTypeDescription> types;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            types.push_back({L"T" + std::to_wstring(i), boxes[i]});
        const std::filesystem::path path = m_dir / fileName;
        std::filesystem::create_directories(path.parent_path());
        std::wstring error;
        EXPECT_TRUE(zarn::FamilyUtils::WriteFamilyFile(path.wstring(), types, error));
        return path.wstring();
    }

    zarn::OwnerPtr<zarn::IDocument> m_document;
    tolv::FamFamilyManager* m_manager = nullptr;
    std::filesystem::path m_dir;
};

}  // namespace frametest
