/*
 * Checks five small services through their public calls: interned strings, the debug message list,
 * text translation, assert records and file paths. The message list, the translator and the assert
 * helper are reached through getters that hand out shared objects, so their tests clear old
 * records or put the default back. File names are taken from bytes to wide text and back, and the
 * result must equal the starting bytes.
 */
#include <gtest/gtest.h>

#include "platform/DevService/AssertHelper.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/FilePath.h"
#include "platform/DevService/TranslatorManager.h"
#include "platform/DevService/UniqueString.h"

namespace {

TEST(UniqueString, EqualTextGivesTheSameStablePointer) {
    // The second argument true adds the text when it is not there yet; with false the call only
    // looks it up.
    const zarn::UniqueString* a = zarn::UniqueString::Find("tq::StairFamilyForm", true);
    // Built at run time, so its characters sit in another buffer than the literal above. Equal
    // pointers can then come only from comparing the text.
    std::string built = std::string("tq::") + "StairFamilyForm";
    const zarn::UniqueString* b = zarn::UniqueString::Find(built, true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->GetChars(), b->GetChars());
    EXPECT_STREQ(a->GetChars(), "tq::StairFamilyForm");
    EXPECT_NE(a, zarn::UniqueString::Find("tq::RampFamilyForm", true));
    // A lookup with false gives null for text that was not interned before.
    EXPECT_EQ(zarn::UniqueString::Find("never interned here", false), nullptr);
}

TEST(DebugMessageMgr, RecordsWarningsUntilCleared) {
    auto* mgr = zarn::DebugMessageMgr::GetDebugMessageMgr();
    // Records left by earlier code in the same process would shift the counts and the index 0 read
    // below.
    mgr->ClearMessages();
    mgr->ShowDebugWarn("Unit", 12, "tq::A::F", L"无效的图幅代号", L"tq", L"today");
    // Same text as the first warning but another function, so counting by text gives 2 and by text
    // plus function gives 1.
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
    // The key is the pair of context and source text. The same text under Other therefore finds no
    // entry and comes back untranslated.
    translator->SetTable({{{L"Dorvane", L"楼梯参数不合法"}, L"Invalid stair parameters"}});
    EXPECT_EQ(translator->Translate(L"Dorvane", L"楼梯参数不合法"), L"Invalid stair parameters");
    EXPECT_EQ(translator->Translate(L"Other", L"楼梯参数不合法"), L"楼梯参数不合法");
    // A null translator brings the identity behaviour back, which also leaves the shared manager
    // without this test's table.
    translator->SetTranslator(nullptr);
    EXPECT_EQ(translator->Translate(L"Dorvane", L"楼梯参数不合法"), L"楼梯参数不合法");
}

TEST(AssertHelper, RecordsAndNeverAborts) {
    auto* helper = zarn::AssertHelper::GetInstance();
    helper->Clear();
    helper->Assert(L"name mismatch", L"file.cpp", 7);
    // Goes into the same list as Assert, after it, and differs there by the logged mark.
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
    // An empty path stays empty and is not turned into the current folder.
    EXPECT_EQ(zarn::FilePath(L"").GetFullPath(), L"");
    EXPECT_EQ(zarn::FilePath(L"/a/b/../c.txt").GetFullPath(), L"/a/c.txt");
}

// A Linux name is bytes, and need not be UTF-8: every name goes through the
// wide text and back unchanged, UTF-8 reads as its characters, and a message
// shows the other bytes escaped.
TEST(FilePath, NamesPassThroughAsTheirBytes) {
    const struct {
        std::string bytes;
        std::string printed;
    } cases[] = {
        {"/work/caf\xe9/title-block.zfam", "/work/caf\\xE9/title-block.zfam"},  // Latin-1
        {u8"/楼梯/é/标题栏.zfam", u8"/楼梯/é/标题栏.zfam"},
        {"\xff\xfe", "\\xFF\\xFE"},
        {"\xc0\xaf", "\\xC0\\xAF"},                       // an overlong '/'
        {"\xed\xb2\x80", "\\xED\\xB2\\x80"},               // U+DC80 written out, which UTF-8 may not hold
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},       // past U+10FFFF
        {"a\xe6\xa5", "a\\xE6\\xA5"},                      // cut short
        {"\xe6\xa5\xbc\x80", u8"楼\\x80"},                  // a stray continuation byte after a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zarn::FilePath::Printable(c.bytes));
        const std::wstring wide = zarn::FilePath::FromFileSystem(c.bytes);
        EXPECT_EQ(zarn::FilePath::ToFileSystem(wide), c.bytes);
        EXPECT_EQ(zarn::FilePath(wide).GetPath().native(), c.bytes);
        EXPECT_EQ(zarn::FilePath::Printable(c.bytes), c.printed);
    }
    std::string everyByte;
    // Starts at 1 because a Linux name cannot hold a zero byte. In rising order no lead byte is
    // followed by a continuation byte, so none of the bytes from 0x80 up forms a valid character.
    for (int byte = 1; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    EXPECT_EQ(zarn::FilePath::ToFileSystem(zarn::FilePath::FromFileSystem(everyByte)), everyByte);

    EXPECT_EQ(zarn::FilePath::FromFileSystem(u8"楼梯/é"), L"楼梯/é");
    // The byte E9 stands before a slash and before a dot, so it is not UTF-8 in either place.
    // Cutting off the extension and building the full path must both carry it through.
    const zarn::FilePath latin1(zarn::FilePath::FromFileSystem("/work/caf\xe9/caf\xe9.zfam"));
    EXPECT_EQ(zarn::FilePath::ToFileSystem(latin1.GetFileNameWithoutExtension()), "caf\xe9");
    EXPECT_EQ(zarn::FilePath::ToFileSystem(latin1.GetFullPath()), "/work/caf\xe9/caf\xe9.zfam");
    EXPECT_EQ(latin1.GetPrintablePath(), "/work/caf\\xE9/caf\\xE9.zfam");
}

}  // namespace
