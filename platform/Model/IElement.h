#pragma once
// The element interface and the parts every element carries: basic
// information (category, name), element parameters, model shape and the
// element implementation that holds the components.
#include <string>
#include <vector>

#include "platform/Database/IObject.h"
#include "platform/Foundation/ElementId.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Math/Matrix4d.h"
#include "platform/Model/ModelTypes.h"
#include "platform/Model/UniIdentity.h"

namespace zarn {

class IDocument;
class ElementImpl;
class IGraphicsElementShape;
class IElementTransformationComponent;
class IElementRegenerationComponent;
class IElementCopyStrategyComponent;

class IElementBasicInformation {
public:
    virtual ~IElementBasicInformation() = default;
    virtual const UniIdentity& GetCategory() const = 0;
    virtual void SetCategory(const UniIdentity& category) = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
};

// Adjusts how an element's parameters behave; owned by the element parameters.
class IElementParametersCustomizer {
public:
    virtual ~IElementParametersCustomizer() = default;
};

class IElementParameters {
public:
    virtual ~IElementParameters() = default;
    // Takes the customiser over and answers the one it replaces (may be empty).
    virtual OwnerPtr<IElementParametersCustomizer> SetCustomizer(OwnerPtr<IElementParametersCustomizer> customizer) = 0;
    virtual const IElementParametersCustomizer* GetCustomizer() const = 0;
    // Regeneration data of the element's parameters: a calculator that reads
    // them reports this as an input.
    virtual RegenDataId GetParametersRdId() const = 0;
};

class IElementModelShape {
public:
    virtual ~IElementModelShape() = default;
    // The output of the element's graphics calculator.
    virtual RegenDataId GetShapeRdId() const = 0;
    // Replaces the graphics shape; the previous one is destroyed.
    virtual void SetShape(OwnerPtr<IGraphicsElementShape> shape) = 0;
    // The current graphics shape, null before the first one is set.
    virtual const IGraphicsElementShape* GetShape() const = 0;
    virtual IGraphicsElementShape* GetShape() = 0;
};

class IElementParentReporter {
public:
    virtual ~IElementParentReporter() = default;
    virtual void ReportParent(const ElementId& parentId) = 0;
    // An element this one refers to without depending on it as a parent.
    virtual void ReportReference(const ElementId& referenceId) = 0;
};

// Collects what an element reports.
class ElementParentReporter : public IElementParentReporter {
public:
    void ReportParent(const ElementId& parentId) override { m_parents.push_back(parentId); }
    void ReportReference(const ElementId& referenceId) override { m_references.push_back(referenceId); }
    const std::vector<ElementId>& GetParents() const { return m_parents; }
    const std::vector<ElementId>& GetReferences() const { return m_references; }

private:
    std::vector<ElementId> m_parents;
    std::vector<ElementId> m_references;
};

// Something outside the database that an element is created for; only passed
// through element creation.
class IExternalObject {
public:
    virtual ~IExternalObject() = default;
};

class IElement : public IObject {
public:
    static const char* ClassType();
    ~IElement() override = default;

    virtual IDocument* GetDocument() const = 0;
    virtual ElementId GetElementId() const = 0;
    virtual const IElementBasicInformation* GetBasicInformation() const = 0;
    virtual IElementBasicInformation* GetBasicInformation() = 0;
    virtual const ElementImpl* GetElementImpl() const = 0;
    virtual ElementImpl* GetElementImpl() = 0;
    virtual const IElementParameters* GetElementParameters() const = 0;
    virtual IElementParameters* GetElementParameters() = 0;
    virtual const IElementModelShape* GetElementModelShape() const = 0;
    virtual IElementModelShape* GetElementModelShape() = 0;
    virtual const IElementTransformationComponent* GetElementTransformationComponent() const = 0;
    virtual IElementTransformationComponent* GetElementTransformationComponent() = 0;
    virtual const IElementRegenerationComponent* GetElementRegenerationComponent() const = 0;
    virtual IElementRegenerationComponent* GetElementRegenerationComponent() = 0;
    virtual const IElementCopyStrategyComponent* GetElementCopyStrategyComponent() const = 0;
    virtual IElementCopyStrategyComponent* GetElementCopyStrategyComponent() = 0;
    // The elements this one depends on. The base reports nothing.
    virtual void ReportParents(IElementParentReporter& reporter) const = 0;
};

}  // namespace zarn
