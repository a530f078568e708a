#pragma once
// Element bases. An element is a database object (NdbElement, its primary
// table) that also implements an element interface (IElement or one derived
// from it). Its implementation, parameters, basic information and model shape
// exist from the base constructor on, so a derived constructor can install
// components at once.
#include <memory>
#include <string>

#include "platform/Database/NdbClassMacros.h"
#include "platform/Database/NdbObject.h"
#include "platform/Model/ElementComponents.h"
#include "platform/Model/IElement.h"

namespace zarn {

class NdbElement : public NdbObjectSchematic {
    ZARN_NDB_CLASS(zarn::NdbElement)
public:
    // Called by the document when it takes the element in.
    virtual void AttachToDocument(IDocument* document, ElementId id) = 0;
};

// Owns the components of one element. Installing a component makes the
// element its owner.
class ElementImpl {
public:
    ElementImpl();
    ~ElementImpl();
    ElementImpl(const ElementImpl&) = delete;
    ElementImpl& operator=(const ElementImpl&) = delete;

    // Each setter installs the component on element's implementation and sets
    // element as its owner; false (and the component destroyed) for a null
    // element, an element without implementation or an empty component.
    static bool SetElementCopyStrategyComponent(IElement* element, OwnerPtr<IElementCopyStrategyComponent> component);
    static bool SetElementTransformationComponent(IElement* element,
                                                  OwnerPtr<IElementTransformationComponent> component);
    static bool SetElementRegenerationComponent(IElement* element, OwnerPtr<IElementRegenerationComponent> component);

    const IElementCopyStrategyComponent* GetCopyStrategyComponent() const { return m_copyStrategy.get(); }
    IElementCopyStrategyComponent* GetCopyStrategyComponent() { return m_copyStrategy.get(); }
    const IElementTransformationComponent* GetTransformationComponent() const { return m_transformation.get(); }
    IElementTransformationComponent* GetTransformationComponent() { return m_transformation.get(); }
    const IElementRegenerationComponent* GetRegenerationComponent() const { return m_regeneration.get(); }
    IElementRegenerationComponent* GetRegenerationComponent() { return m_regeneration.get(); }

private:
    template <class Component>
    static bool Install(IElement* element, OwnerPtr<Component> component, OwnerPtr<Component> ElementImpl::*slot);

    OwnerPtr<IElementCopyStrategyComponent> m_copyStrategy;
    OwnerPtr<IElementTransformationComponent> m_transformation;
    OwnerPtr<IElementRegenerationComponent> m_regeneration;
};

class ElementBasicInformation : public IElementBasicInformation {
public:
    const UniIdentity& GetCategory() const override { return m_category; }
    void SetCategory(const UniIdentity& category) override { m_category = category; }
    const std::wstring& GetName() const override { return m_name; }
    void SetName(const std::wstring& name) override { m_name = name; }

private:
    UniIdentity m_category;
    std::wstring m_name;
};

class ElementParameters : public IElementParameters {
public:
    explicit ElementParameters(const IElement* owner) : m_owner(owner) {}
    OwnerPtr<IElementParametersCustomizer> SetCustomizer(OwnerPtr<IElementParametersCustomizer> customizer) override;
    const IElementParametersCustomizer* GetCustomizer() const override { return m_customizer.get(); }
    RegenDataId GetParametersRdId() const override;

private:
    const IElement* m_owner;
    OwnerPtr<IElementParametersCustomizer> m_customizer;
};

class ElementModelShape : public IElementModelShape {
public:
    explicit ElementModelShape(const IElement* owner) : m_owner(owner) {}
    RegenDataId GetShapeRdId() const override;
    void SetShape(OwnerPtr<IGraphicsElementShape> shape) override { m_shape = std::move(shape); }
    const IGraphicsElementShape* GetShape() const override { return m_shape.get(); }
    IGraphicsElementShape* GetShape() override { return m_shape.get(); }

private:
    const IElement* m_owner;
    OwnerPtr<IGraphicsElementShape> m_shape;
};

// Everything an element carries, kept apart from the template below so that
// the template stays a thin forwarding layer.
struct ElementCore {
    explicit ElementCore(const IElement* owner);
    ~ElementCore();

    IDocument* document = nullptr;
    ElementId id;
    std::unique_ptr<ElementBasicInformation> basicInformation;  // null for an element made without it
    std::unique_ptr<ElementImpl> impl;              // null for an element made without one
    std::unique_ptr<ElementParameters> parameters;  // null for an element made without them
    ElementModelShape modelShape;
};

// Elements constructed on this thread while a scope lives are made without
// the parts it leaves out: annotation-like light elements have no parameters,
// proxies of foreign elements have no implementation to hold components, and
// elements still being read from an archive have no basic information yet.
class ElementPartsScope {
public:
    ElementPartsScope(bool withImplementation, bool withParameters, bool withBasicInformation = true);
    ~ElementPartsScope();
    ElementPartsScope(const ElementPartsScope&) = delete;
    ElementPartsScope& operator=(const ElementPartsScope&) = delete;

private:
    bool m_previousImplementation;
    bool m_previousParameters;
    bool m_previousBasicInformation;
};

namespace detail {
// QueryObject of an element: its primary address for NdbElement's types, the
// interface's address for IElement.
void* QueryElement(const NdbElement* object, const IElement* element, const char* classType);
}  // namespace detail

template <class Interface>
class ElementDefaultImpl : public NdbElement, public Interface {
public:
    ElementDefaultImpl() : m_core(static_cast<const IElement*>(this)) {}
    ~ElementDefaultImpl() override = default;

    void* QueryObject(const char* classType) const override {
        return detail::QueryElement(this, static_cast<const IElement*>(this), classType);
    }

    IDocument* GetDocument() const override { return m_core.document; }
    ElementId GetElementId() const override { return m_core.id; }
    const IElementBasicInformation* GetBasicInformation() const override { return m_core.basicInformation.get(); }
    IElementBasicInformation* GetBasicInformation() override { return m_core.basicInformation.get(); }
    const ElementImpl* GetElementImpl() const override { return m_core.impl.get(); }
    ElementImpl* GetElementImpl() override { return m_core.impl.get(); }
    const IElementParameters* GetElementParameters() const override { return m_core.parameters.get(); }
    IElementParameters* GetElementParameters() override { return m_core.parameters.get(); }
    const IElementModelShape* GetElementModelShape() const override { return &m_core.modelShape; }
    IElementModelShape* GetElementModelShape() override { return &m_core.modelShape; }
    const IElementTransformationComponent* GetElementTransformationComponent() const override {
        return m_core.impl ? m_core.impl->GetTransformationComponent() : nullptr;
    }
    IElementTransformationComponent* GetElementTransformationComponent() override {
        return m_core.impl ? m_core.impl->GetTransformationComponent() : nullptr;
    }
    const IElementRegenerationComponent* GetElementRegenerationComponent() const override {
        return m_core.impl ? m_core.impl->GetRegenerationComponent() : nullptr;
    }
    IElementRegenerationComponent* GetElementRegenerationComponent() override {
        return m_core.impl ? m_core.impl->GetRegenerationComponent() : nullptr;
    }
    const IElementCopyStrategyComponent* GetElementCopyStrategyComponent() const override {
        return m_core.impl ? m_core.impl->GetCopyStrategyComponent() : nullptr;
    }
    IElementCopyStrategyComponent* GetElementCopyStrategyComponent() override {
        return m_core.impl ? m_core.impl->GetCopyStrategyComponent() : nullptr;
    }
    void ReportParents(IElementParentReporter& /*reporter*/) const override {}

    void AttachToDocument(IDocument* document, ElementId id) override {
        m_core.document = document;
        m_core.id = id;
    }

private:
    ElementCore m_core;
};

class Element : public ElementDefaultImpl<IElement> {
    ZARN_NDB_CLASS(zarn::Element)
public:
    // The GUID that classifies the element (a form sets its class id's).
    void SetClassificationUid(const _GUID& uid) { m_classificationUid = uid; }
    void SetClassificationUid(const ClassId& classId) { m_classificationUid = classId.GetGuid(); }
    const _GUID& GetClassificationUid() const { return m_classificationUid; }

private:
    _GUID m_classificationUid{};
};

}  // namespace zarn
