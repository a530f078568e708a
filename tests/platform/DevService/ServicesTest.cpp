#include <gtest/gtest.h>

#include "platform/DevService/AssertHelper.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/FilePath.h"
#include "platform/DevService/TranslatorManager.h"
#include "platform/DevService/UniqueString.h"

namespace {

TEST(UniqueString, EqualTextGivesTheSameStablePointer) {
    const zarn::UniqueString* a = zarn::UniqueString::Find("tq::StairFamilyForm", true);
    std::string built = std::string("tq::") + "StairFamilyForm";
    const zarn::UniqueString* b = zarn::UniqueString::Find(built, true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->GetChars(), b->GetChars());
    EXPECT_STREQ(a->GetChars(), "tq::StairFamilyForm");
    EXPECT_NE(a, zarn::UniqueString::Find("tq::RampFamilyForm", true));
    EXPECT_EQ(zarn::UniqueString::Find("never interned here", false), nullptr);
}

TEST(DebugMessageMgr, RecordsWarningsUntilCleared) {
    auto* mgr = zarn::DebugMessageMgr::GetDebugMessageMgr();
    mgr->ClearMessages();
    mgr->ShowDebugWarn("Unit", 12, "tq::A::F", L"无效的图幅代号", L"tq", L"today");
    mgr->ShowDebugWarn("Unit", 13, "tq::A::G", L"无效的图幅代号", L"tq", L"today");
    EXPECT_EQ(mgr->GetMessageCount(), 2u);
    EXPECT_EQ(mgr->CountMessages(L"无效的图幅代号"), 2u);
    EXPECT_EQ(mgr->CountMessages(L"无效的图幅代号", "tq::A::G"), 1u);
    EXPECT_EQ(mgr->GetMessages()[0].line, 12);
    mgr->ClearMessages();
    EXPECT_EQ(mgr->GetMessageCount(), 0u);
}

TEST(TranslatorManager, IdentityByDefaultAndTableWhenInstalled) {
    auto* translator = zarn::TranslatorManager::Get();
    EXPECT_EQ(translator->Translate(L"Dorvane", L"楼梯参数不合法"), L"楼梯参数不合法");
    translator->SetTable({{{L"Dorvane", L"楼梯参数不合法"}, L"Invalid stair parameters"}});
    EXPECT_EQ(translator->Translate(L"Dorvane", L"楼梯参数不合法"), L"Invalid stair parameters");
    EXPECT_EQ(translator->Translate(L"Other", L"楼梯参数不合法"), L"楼梯参数不合法");
    translator->SetTranslator(nullptr);
    EXPECT_EQ(translator->Translate(L"Dorvane", L"楼梯参数不合法"), L"楼梯参数不合法");
}

TEST(AssertHelper, RecordsAndNeverAborts) {
    auto* helper = zarn::AssertHelper::GetInstance();
    helper->Clear();
    helper->Assert(L"name mismatch", L"file.cpp", 7);
    zarn::DumpAssertToLog("logged", "file.cpp", 8, "F");
    auto records = helper->GetRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, L"name mismatch");
    EXPECT_FALSE(records[0].logged);
    EXPECT_TRUE(records[1].logged);
    EXPECT_TRUE(zarn::IsAssertEnabled());
}

TEST(FilePath, NameAndFullPath) {
    EXPECT_EQ(zarn::FilePath(L"/tmp/frames/A3 frame.fam").GetFileNameWithoutExtension(), L"A3 frame");
    EXPECT_EQ(zarn::FilePath(L"").GetFileNameWithoutExtension(), L"");
    EXPECT_EQ(zarn::FilePath(L"").GetFullPath(), L"");
    EXPECT_EQ(zarn::FilePath(L"/a/b/../c.txt").GetFullPath(), L"/a/c.txt");
}

}  // namespace
