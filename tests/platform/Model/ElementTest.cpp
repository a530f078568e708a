/*
 * Checks how elements are created in a document, how they carry their components and parts, and
 * how they are found again by id or by type name. A probe class installs three components in its
 * constructor and records whether each was accepted. Most tests create it through the document,
 * which then holds it, while others put it on the stack to show what works without a document. The
 * last test controls which parts an element gets through scope objects that must be alive while
 * the element is constructed.
 */
#include <gtest/gtest.h>

#include "platform/Database/NdbClassMacros.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Model/Element.h"
#include "platform/Model/ElementComponentBases.h"
#include "platform/Model/IDocument.h"

namespace zarn {
namespace {

// An element that, like a family form, installs its components from its own
// constructor.
class ProbeElement : public Element {
    ZARN_NDB_CLASS(zarn::ProbeElement)
public:
    // A constructor cannot return a result, so the setters' answers are kept in flags for the
    // tests to read. The setters run after the Element base is built, so they can already rely on
    // the parts it creates.
    ProbeElement() {
        ++s_constructed;
        installedCopy = ElementImpl::SetElementCopyStrategyComponent(
            this, OwnerPtr<IElementCopyStrategyComponent>(new ElementCopyStrategyComponent()));
        installedTransformation = ElementImpl::SetElementTransformationComponent(
            this, OwnerPtr<IElementTransformationComponent>(new ElementTransformationComponent()));
        installedRegeneration = ElementImpl::SetElementRegenerationComponent(
            this, OwnerPtr<IElementRegenerationComponent>(new ElementRegenerationBehavior()));
    }
    // Shared by all tests in the process and never reset, so a test has to compare it with a value
    // taken beforehand.
    static int s_constructed;
    bool installedCopy = false;
    bool installedTransformation = false;
    bool installedRegeneration = false;
};
int ProbeElement::s_constructed = 0;

}  // namespace

ZARN_NDB_CLASS_IMPL(zarn::ProbeElement, Element, L"zarn::Element", ProbeElement,
                    L"EEEE0000 - 0000 - 4000 - 8000 - 000000000001", &detail::MakePlatformObject<ProbeElement>)

namespace {

// A class whose schema was never registered.
class UnregisteredElement : public Element {
public:
    static const char* ClassType() { return "zarn::UnregisteredElement"; }
    // The null schema is what makes this class unregistered for the creation test below.
    static NdbClassSchema* GetStaticClassSchema() { return nullptr; }
};

class ElementTest : public ::testing::Test {
protected:
    // The message manager outlives a single test, so messages left by earlier ones would spoil the
    // exact count expected further down.
    void SetUp() override { DebugMessageMgr::GetDebugMessageMgr()->ClearMessages(); }
    // GoogleTest builds a new fixture object for each test, so each one starts with its own new
    // document.
    OwnerPtr<IDocument> m_document = IDocument::Create(true);
};

TEST_F(ElementTest, CreateElementPutsAnInitialisedElementIntoTheDocument) {
    int before = ProbeElement::s_constructed;
    ProbeElement* element = DocUtil::CreateElement<ProbeElement>(m_document.get(), ElementCreationOptions::Normal,
                                                                 nullptr, UniIdentity());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(ProbeElement::s_constructed, before + 1);
    EXPECT_TRUE(element->installedCopy && element->installedTransformation && element->installedRegeneration);
    EXPECT_TRUE(element->GetElementId().IsValid());
    EXPECT_EQ(element->GetDocument(), m_document.get());
    // The lookup answers an IElement pointer, so the element is converted to that base before the
    // addresses are compared.
    EXPECT_EQ(m_document->GetElementById(element->GetElementId()), static_cast<IElement*>(element));
    EXPECT_EQ(m_document->GetElements().size(), 1u);

    ProbeElement* second = DocUtil::CreateElement<ProbeElement>(m_document.get(), ElementCreationOptions::Normal,
                                                                nullptr, UniIdentity());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetElementId(), element->GetElementId());
    // After this, element must not be used any more. The second element has to stay reachable by
    // its id, so ids cannot depend on the position in the document's list.
    EXPECT_TRUE(m_document->DeleteElement(element->GetElementId()));
    EXPECT_EQ(m_document->GetElementById(second->GetElementId()), static_cast<IElement*>(second));
    EXPECT_EQ(m_document->GetElements().size(), 1u);
}

TEST_F(ElementTest, InstalledComponentsAnswerTheirOwner) {
    ProbeElement* element = DocUtil::CreateElement<ProbeElement>(m_document.get(), ElementCreationOptions::Normal,
                                                                 nullptr, UniIdentity());
    ASSERT_NE(element, nullptr);
    // Converted once here, because the owner getters answer the IElement part of the object and
    // not a ProbeElement pointer.
    const IElement* asElement = element;
    ASSERT_NE(element->GetElementCopyStrategyComponent(), nullptr);
    ASSERT_NE(element->GetElementTransformationComponent(), nullptr);
    ASSERT_NE(element->GetElementRegenerationComponent(), nullptr);
    EXPECT_EQ(element->GetElementCopyStrategyComponent()->GetOwnerElement(), asElement);
    EXPECT_EQ(element->GetElementTransformationComponent()->GetOwnerElement(), asElement);
    EXPECT_EQ(element->GetElementRegenerationComponent()->GetOwnerElement(), asElement);

    // The downcast is valid because the constructor of ProbeElement installed exactly this type.
    // Another strategy component there would make it undefined behaviour.
    auto* copy = static_cast<ElementCopyStrategyComponent*>(element->GetElementCopyStrategyComponent());
    EXPECT_EQ(copy->GetOwnerElementId(), element->GetElementId());
    EXPECT_EQ(copy->GetDocument(), m_document.get());
    EXPECT_EQ(copy->GetClassGuid(), ElementCopyStrategyComponent::GetClassId().GetGuid());
    EXPECT_NE(copy->GetSerializationBehavior(), nullptr);
    EXPECT_NE(copy->GetCloneBehavior(), nullptr);
}

TEST_F(ElementTest, SettersRefuseMissingElementOrComponent) {
    EXPECT_FALSE(ElementImpl::SetElementRegenerationComponent(
        nullptr, OwnerPtr<IElementRegenerationComponent>(new ElementRegenerationBehavior())));
    ProbeElement element;
    // The constructor has already installed a regeneration component, so passing an empty owner
    // shows whether a refusal clears it.
    EXPECT_FALSE(ElementImpl::SetElementRegenerationComponent(&element, OwnerPtr<IElementRegenerationComponent>()));
    EXPECT_NE(element.GetElementRegenerationComponent(), nullptr) << "a refused setter keeps the installed one";
}

// An element is reachable through two base classes, each with its own virtual table. Both entry
// points have to give the same address for the same type name.
TEST_F(ElementTest, QueryObjectAnswersTheSameThroughBothTables) {
    ProbeElement* element = DocUtil::CreateElement<ProbeElement>(m_document.get(), ElementCreationOptions::Normal,
                                                                 nullptr, UniIdentity());
    ASSERT_NE(element, nullptr);
    const IElement* asElement = element;
    const NdbObject* asObject = element;
    for (const char* type : {ProbeElement::ClassType(), Element::ClassType(), NdbElement::ClassType(),
                             IElement::ClassType(), NdbObjectSchematic::ClassType()}) {
        SCOPED_TRACE(type);
        EXPECT_NE(asElement->QueryObject(type), nullptr);
        EXPECT_EQ(asElement->QueryObject(type), asObject->QueryObject(type));
    }
    // The answer is a void pointer, which the caller casts straight to the type asked for. It must
    // therefore already point at the matching part of the object: the whole element for its own
    // type, the IElement base for that one.
    EXPECT_EQ(asElement->QueryObject(ProbeElement::ClassType()), static_cast<void*>(element));
    EXPECT_EQ(asElement->QueryObject(IElement::ClassType()), static_cast<const void*>(asElement));
    EXPECT_EQ(asElement->QueryObject(nullptr), nullptr);
}

// The element here belongs to no document, so its parts have to come from construction alone. The
// shape part exists, but the shape in it stays null until something sets it.
TEST_F(ElementTest, ElementPartsExistFromConstructionOn) {
    ProbeElement element;
    ASSERT_NE(element.GetBasicInformation(), nullptr);
    ASSERT_NE(element.GetElementParameters(), nullptr);
    ASSERT_NE(element.GetElementModelShape(), nullptr);
    ASSERT_NE(element.GetElementImpl(), nullptr);
    element.GetBasicInformation()->SetName(L"probe");
    EXPECT_EQ(element.GetBasicInformation()->GetName(), L"probe");
    EXPECT_EQ(element.GetElementModelShape()->GetShape(), nullptr);
}

TEST_F(ElementTest, RegenDataIdsNameTheirElement) {
    ProbeElement* element = DocUtil::CreateElement<ProbeElement>(m_document.get(), ElementCreationOptions::Normal,
                                                                 nullptr, UniIdentity());
    ASSERT_NE(element, nullptr);
    // Both ids carry the id of their element. They must still differ, or a change of the shape
    // could not be told from a change of the parameters.
    RegenDataId shape = element->GetElementModelShape()->GetShapeRdId();
    RegenDataId parameters = element->GetElementParameters()->GetParametersRdId();
    EXPECT_EQ(shape.GetObjectId(), element->GetElementId());
    EXPECT_EQ(parameters.GetObjectId(), element->GetElementId());
    EXPECT_NE(shape, parameters);
}

TEST_F(ElementTest, CreationOfAnUnregisteredClassGivesNullWithAWarning) {
    EXPECT_EQ(DocUtil::CreateElement<UnregisteredElement>(m_document.get(), ElementCreationOptions::Normal, nullptr,
                                                          UniIdentity()),
              nullptr);
    // Exactly one message is expected, and the null-document call comes after this count, so
    // nothing it may log can affect it.
    EXPECT_EQ(DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 1u);
    EXPECT_TRUE(m_document->GetElements().empty());
    EXPECT_EQ(DocUtil::CreateElement<ProbeElement>(nullptr, ElementCreationOptions::Normal, nullptr, UniIdentity()),
              nullptr);
}

TEST_F(ElementTest, CustomizerSetterAnswersThePreviousOne) {
    ProbeElement element;
    IElementParameters* parameters = element.GetElementParameters();
    // The raw pointer is kept only to compare addresses, since ownership goes to the parameters in
    // the next statement. The second call hands the same object back in previous, which keeps it
    // alive for the comparison.
    auto* first = new IElementParametersCustomizer();
    // No customizer was set before, so the answer is an empty owner.
    EXPECT_FALSE(parameters->SetCustomizer(OwnerPtr<IElementParametersCustomizer>(first)));
    OwnerPtr<IElementParametersCustomizer> previous =
        parameters->SetCustomizer(OwnerPtr<IElementParametersCustomizer>(new IElementParametersCustomizer()));
    EXPECT_EQ(previous.get(), first);
    EXPECT_NE(parameters->GetCustomizer(), nullptr);
}

}  // namespace
}  // namespace zarn

namespace zarn {
namespace {

TEST(ElementPartsScopeTest, ElementsMadeInAScopeLackTheLeftOutParts) {
    {
        // The first argument decides whether elements get their ElementImpl, the second whether
        // they get parameters, and a third, used further down, whether they get basic information.
        // Leaving the third out keeps that part.
        ElementPartsScope scope(true, false);
        Element light;
        EXPECT_EQ(light.GetElementParameters(), nullptr);
        EXPECT_NE(light.GetElementImpl(), nullptr);
        // The inner scope replaces the outer one instead of adding to it: parameters are back
        // although the outer scope still leaves them out.
        ElementPartsScope inner(false, true);
        Element proxy;
        EXPECT_EQ(proxy.GetElementImpl(), nullptr);
        EXPECT_NE(proxy.GetElementParameters(), nullptr);
        // Without an ElementImpl the component getter has to answer null and the setter false, and
        // neither may crash.
        EXPECT_EQ(proxy.GetElementRegenerationComponent(), nullptr);
        EXPECT_FALSE(ElementImpl::SetElementRegenerationComponent(
            &proxy, OwnerPtr<IElementRegenerationComponent>(new ElementRegenerationBehavior())));
        EXPECT_NE(proxy.GetBasicInformation(), nullptr);
        {
            ElementPartsScope unread(true, true, false);
            const Element pending;
            EXPECT_EQ(pending.GetBasicInformation(), nullptr);
            EXPECT_NE(pending.GetElementImpl(), nullptr);
            EXPECT_NE(pending.GetElementParameters(), nullptr);
        }
        Element afterwards;  // the inner scope's parts again
        EXPECT_NE(afterwards.GetBasicInformation(), nullptr);
        EXPECT_EQ(afterwards.GetElementImpl(), nullptr);
    }
    // Both scopes have ended by now, so a new element gets all its parts again.
    Element normal;
    EXPECT_NE(normal.GetElementImpl(), nullptr);
    EXPECT_NE(normal.GetElementParameters(), nullptr);
    EXPECT_NE(normal.GetBasicInformation(), nullptr);
}

}  // namespace
}  // namespace zarn
