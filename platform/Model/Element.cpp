/*
 * Supplies what elements share: type queries, component slots, regeneration ids and the choice of
 * parts a new element gets. ElementCore builds its optional parts according to per-thread
 * switches, which an ElementPartsScope changes for its own lifetime, so the scope has to be open
 * before the element is constructed. Components are installed afterwards through the ElementImpl
 * setters, which fail for an element built without an implementation.
 */
#include "platform/Model/Element.h"

#include "platform/DevService/UniqueString.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/IDocument.h"

namespace zarn {

ZARN_NDB_CLASS_IMPL(zarn::NdbElement, NdbObjectSchematic, L"zarn::NdbObjectSchematic", NdbElement,
                    L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C01", nullptr)
ZARN_NDB_CLASS_IMPL(zarn::Element, ElementDefaultImpl<IElement>, L"zarn::NdbElement", Element,
                    L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C02", &detail::MakePlatformObject<Element>)

const char* IElement::ClassType() {
    static const char* const type = UniqueString::Find("zarn::IElement", true)->GetChars();
    return type;
}

namespace detail {
void* QueryElement(const NdbElement* object, const IElement* element, const char* classType) {
    if (!classType)
        return nullptr;
    // The result travels as void*, so it has to be the IElement address itself; the NdbElement
    // part of the same object can lie at another address.
    if (classType == IElement::ClassType())
        return const_cast<IElement*>(element);
    // The qualified name switches off virtual dispatch, so an override of QueryObject that
    // forwards here is not entered again.
    return object->NdbElement::QueryObject(classType);
}
}  // namespace detail

ElementImpl::ElementImpl() = default;
ElementImpl::~ElementImpl() = default;

// The member pointer selects the slot, so one body serves the three kinds of component. On false
// the slot keeps what it had, and the component passed in is destroyed.
template <class Component>
bool ElementImpl::Install(IElement* element, OwnerPtr<Component> component, OwnerPtr<Component> ElementImpl::*slot) {
    ElementImpl* impl = element ? element->GetElementImpl() : nullptr;
    if (!impl || !component)
        return false;
    // Set before the move, while the local pointer still holds the component.
    component->SetOwnerElement(element);
    impl->*slot = std::move(component);
    return true;
}

bool ElementImpl::SetElementCopyStrategyComponent(IElement* element,
                                                  OwnerPtr<IElementCopyStrategyComponent> component) {
    return Install(element, std::move(component), &ElementImpl::m_copyStrategy);
}

bool ElementImpl::SetElementTransformationComponent(IElement* element,
                                                    OwnerPtr<IElementTransformationComponent> component) {
    return Install(element, std::move(component), &ElementImpl::m_transformation);
}

bool ElementImpl::SetElementRegenerationComponent(IElement* element,
                                                  OwnerPtr<IElementRegenerationComponent> component) {
    return Install(element, std::move(component), &ElementImpl::m_regeneration);
}

OwnerPtr<IElementParametersCustomizer> ElementParameters::SetCustomizer(
    OwnerPtr<IElementParametersCustomizer> customizer) {
    // The earlier customizer goes back to the caller, who can restore it later; an empty argument
    // removes the present one.
    OwnerPtr<IElementParametersCustomizer> previous = std::move(m_customizer);
    m_customizer = std::move(customizer);
    return previous;
}

RegenDataId ElementParameters::GetParametersRdId() const {
    // Built from the owner's id at each call, because an element gets its id when it is attached
    // to a document, after its parts are constructed.
    return RegenDataId(m_owner->GetElementId(), RegenDataId::Parameters);
}

RegenDataId ElementModelShape::GetShapeRdId() const {
    return RegenDataId(m_owner->GetElementId(), RegenDataId::GraphicsShape);
}

namespace {
struct ElementParts {
    bool withImplementation = true;
    bool withParameters = true;
    bool withBasicInformation = true;
};
// One set per thread, so a scope does not affect elements built on other threads.
thread_local ElementParts t_parts;
}  // namespace

// The switches are read once, here. A part switched off stays null for callers to test, while
// modelShape is built in any case.
ElementCore::ElementCore(const IElement* owner)
    : basicInformation(t_parts.withBasicInformation ? std::make_unique<ElementBasicInformation>() : nullptr),
      impl(t_parts.withImplementation ? std::make_unique<ElementImpl>() : nullptr),
      parameters(t_parts.withParameters ? std::make_unique<ElementParameters>(owner) : nullptr),
      modelShape(owner) {}
ElementCore::~ElementCore() = default;

// Saves the present switches before changing them, so scopes can nest: when an inner scope with
// parameters ends inside an outer one without, new elements are again built without.
ElementPartsScope::ElementPartsScope(bool withImplementation, bool withParameters, bool withBasicInformation)
    : m_previousImplementation(t_parts.withImplementation),
      m_previousParameters(t_parts.withParameters),
      m_previousBasicInformation(t_parts.withBasicInformation) {
    t_parts.withImplementation = withImplementation;
    t_parts.withParameters = withParameters;
    t_parts.withBasicInformation = withBasicInformation;
}

// Scopes have to end in the reverse order of their creation, as local variables do, or an outdated
// setting would be restored.
ElementPartsScope::~ElementPartsScope() {
    t_parts.withImplementation = m_previousImplementation;
    t_parts.withParameters = m_previousParameters;
    t_parts.withBasicInformation = m_previousBasicInformation;
}

}  // namespace zarn
