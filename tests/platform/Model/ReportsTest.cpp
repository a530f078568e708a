/*
 * Exercises several small platform services: transaction errors, notifications, graphics styles,
 * the parameter definition library and parameter values. Errors, styles and the library are
 * reached through a document, and each test that needs one creates its own. Notifications and the
 * registration of built-in definitions take no document, so their effects can outlast a test and
 * are cleared or kept alive with that in mind.
 */
#include <gtest/gtest.h>

#include "platform/Model/GraphicsStyle.h"
#include "platform/Model/IDocument.h"
#include "platform/Model/Parameter.h"
#include "platform/Model/Transaction.h"

namespace zarn {
namespace {

TEST(TransactionErrorTest, PostedErrorsCanBeReadBack) {
    OwnerPtr<IDocument> document = IDocument::Create(true);
    OwnerPtr<ITransactionError> error = ITransactionError::CreateGeneralError(TransactionErrorType(3), L"bad");
    ASSERT_TRUE(error);
    EXPECT_TRUE(UserTransactionUtils::PostTransactionError(document.get(), std::move(error)));
    auto errors = document->GetTransactionErrors();
    // Guards the errors[0] accesses below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(static_cast<int>(errors[0]->GetType()), 3);
    EXPECT_EQ(errors[0]->GetText(), L"bad");

    // A null document and an empty error are both refused with false, and the final count of 1
    // shows that neither left an entry behind.
    EXPECT_FALSE(UserTransactionUtils::PostTransactionError(
        nullptr, ITransactionError::CreateGeneralError(TransactionErrorType::General, L"lost")));
    EXPECT_FALSE(UserTransactionUtils::PostTransactionError(document.get(), OwnerPtr<ITransactionError>()));
    EXPECT_EQ(document->GetTransactionErrors().size(), 1u);
}

TEST(NotificationTest, PostedNotificationsCanBeReadBack) {
    // Notifications belong to no document, so ones posted earlier in the process could still be
    // there; without this call the count of 1 would depend on test order.
    NotificationUtils::ClearNotifications();
    NotificationUtils::PostNotification(NotificationTypes(1), L"shown");
    auto notifications = NotificationUtils::GetNotifications();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(static_cast<int>(notifications[0].type), 1);
    EXPECT_EQ(notifications[0].text, L"shown");
    EXPECT_TRUE(notifications[0].details.empty());
    NotificationUtils::ClearNotifications();
    EXPECT_TRUE(NotificationUtils::GetNotifications().empty());
}

TEST(GraphicsStyleTest, EachCategoryHasOneStableStyle) {
    OwnerPtr<IDocument> document = IDocument::Create(true);
    UniIdentity stairs(_GUID{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}}, L"Stairs");
    UniIdentity ramps(_GUID{2, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}}, L"Ramps");
    ElementId first = GraphicsSettingsElement::CategoryIdToGStyleId(document.get(), stairs, CollaborationScope(0), L"");
    EXPECT_TRUE(first.IsValid());
    // Asking again with the same arguments must give the existing style's id, not create a second
    // style.
    EXPECT_EQ(GraphicsSettingsElement::CategoryIdToGStyleId(document.get(), stairs, CollaborationScope(0), L""), first);
    ElementId other = GraphicsSettingsElement::CategoryIdToGStyleId(document.get(), ramps, CollaborationScope(0), L"");
    EXPECT_NE(other, first);
    EXPECT_NE(QueryAs<GraphicsStyle>(document->GetElementById(first)), nullptr);
    // Without a document there is nowhere to keep a style, and the answer is the invalid id.
    EXPECT_EQ(GraphicsSettingsElement::CategoryIdToGStyleId(nullptr, stairs, CollaborationScope(0), L""),
              ElementId::InvalidID);
}

TEST(GraphicsStyleTest, StyleTakesACopyOfItsData) {
    OwnerPtr<IDocument> document = IDocument::Create(true);
    IGraphicsStyle* style = IGraphicsStyle::Create(document.get(), ElementCreationOptions(0));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(IGraphicsStyle::Create(nullptr, ElementCreationOptions(0)), nullptr);
    OwnerPtr<IGraphicsStyleData> data = IGraphicsStyleData::Create();
    data->SetColor1(Color::Black);
    data->SetWidth1(0.35);
    data->SetColor2(Color::Black);
    data->SetWidth2(1.4);
    style->SetStyleData(*data);
    // Destroys the source before the values are read back, so the checks below hold only if the
    // style stored its own copy.
    data.reset();
    EXPECT_EQ(style->GetStyleData().GetWidth1(), 0.35);
    EXPECT_EQ(style->GetStyleData().GetWidth2(), 1.4);
    EXPECT_EQ(style->GetStyleData().GetColor2(), Color::Black);
    EXPECT_EQ(document->GetElementById(style->GetElementId()), static_cast<IElement*>(style));
}

TEST(ParameterDefinitionLibraryTest, FindsRegisteredDefinitionsByIdentity) {
    EXPECT_EQ(IParameterDefinitionLibrary::Get(nullptr), nullptr);
    OwnerPtr<IDocument> document = IDocument::Create(true);
    IParameterDefinitionLibrary* library = IParameterDefinitionLibrary::Get(document.get());
    ASSERT_NE(library, nullptr);
    // Static because the registration receives a raw pointer and the library may be asked for it
    // after this test ends. It also keeps a repeated run from registering the definition twice,
    // and it must come before the registration that uses it.
    static OwnerPtr<IParameterDefinition> definition = IParameterDefinition::CreateParameterDefinition(
        UniIdentity(_GUID{0xABCD, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}}, L"Probe"), L"probe", L"", L"",
        ParameterStorageType::Double, ParameterUnitType::Length, ParameterDisplayType::Length);
    static BuiltInParameterDefinitionInitializer registration(definition.get());
    // The library was obtained before the registration above, yet it must find the new definition.
    int id = library->FindIdByIdentity(definition->GetIdentity());
    // Valid ids are positive: an unknown identity gives -1, and id 0 has no definition.
    ASSERT_GT(id, 0);
    EXPECT_EQ(library->GetDefinition(id), definition.get());
    EXPECT_EQ(library->FindIdByIdentity(UniIdentity(_GUID{0xDEAD, 0, 0, {}}, L"Nobody")), -1);
    EXPECT_EQ(library->GetDefinition(0), nullptr);
}

TEST(ParameterTest, ValuesOfEachKind) {
    Parameter parameter(5, nullptr);
    EXPECT_EQ(parameter.GetDefinitionId(), 5);
    EXPECT_EQ(parameter.GetDouble(), 0.0);
    EXPECT_EQ(parameter.GetCustomData(), nullptr);
    parameter.SetDouble(200);
    parameter.SetInt(12);
    // The integer and the double are held apart: storing 12 as the integer leaves the 200 in
    // place.
    EXPECT_EQ(parameter.GetDouble(), 200.0);
    EXPECT_EQ(parameter.GetInt(), 12);
}

}  // namespace
}  // namespace zarn
