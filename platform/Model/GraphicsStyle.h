#pragma once
// Graphics styles: style elements with their data (two colour and line-width
// settings), and the style that draws each category.
#include <string>

#include "platform/Foundation/Color.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/Element.h"
#include "platform/Model/ModelTypes.h"

namespace zarn {

class IDocument;

class IGraphicsStyleData {
public:
    static OwnerPtr<IGraphicsStyleData> Create();
    virtual ~IGraphicsStyleData() = default;
    virtual OwnerPtr<IGraphicsStyleData> Clone() const = 0;

    // The first setting draws projected lines, the second cut lines.
    virtual void SetColor1(const Color& color) = 0;
    virtual void SetWidth1(double width) = 0;
    virtual void SetColor2(const Color& color) = 0;
    virtual void SetWidth2(double width) = 0;
    virtual const Color& GetColor1() const = 0;
    virtual double GetWidth1() const = 0;
    virtual const Color& GetColor2() const = 0;
    virtual double GetWidth2() const = 0;
};

class IGraphicsStyle : public IElement {
public:
    static const char* ClassType();
    // A new style element in the document; null for a null document.
    static IGraphicsStyle* Create(IDocument* document, ElementCreationOptions options);
    virtual void SetStyleData(const IGraphicsStyleData& data) = 0;
    virtual const IGraphicsStyleData& GetStyleData() const = 0;
};

class GraphicsStyle : public ElementDefaultImpl<IGraphicsStyle> {
    ZARN_NDB_CLASS(zarn::GraphicsStyle)
public:
    GraphicsStyle();
    void SetStyleData(const IGraphicsStyleData& data) override { m_data = data.Clone(); }
    const IGraphicsStyleData& GetStyleData() const override { return *m_data; }

private:
    OwnerPtr<IGraphicsStyleData> m_data;
};

class GraphicsSettingsElement {
public:
    // The style that draws the category in the document, made on the first
    // request; the invalid id for a null document.
    static ElementId CategoryIdToGStyleId(IDocument* document, const UniIdentity& category, CollaborationScope scope,
                                          const std::wstring& subCategoryName);
};

}  // namespace zarn
