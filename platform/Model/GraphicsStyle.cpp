/*
 * Keeps the colours and line widths of a graphics style in a private value class that callers
 * reach through its interface. A style element starts with default data, and setting its data
 * stores a clone, so later changes to the caller's object do not reach it. Category lookups are
 * passed on to the document.
 */
#include "platform/Model/GraphicsStyle.h"

#include "platform/DevService/UniqueString.h"
#include "platform/Model/IDocument.h"

namespace zarn {

ZARN_NDB_CLASS_IMPL(zarn::GraphicsStyle, ElementDefaultImpl<IGraphicsStyle>, L"zarn::NdbElement", GraphicsStyle,
                    L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C21", &detail::MakePlatformObject<GraphicsStyle>)

namespace {
class GraphicsStyleData : public IGraphicsStyleData {
public:
    OwnerPtr<IGraphicsStyleData> Clone() const override {
        return OwnerPtr<IGraphicsStyleData>(new GraphicsStyleData(*this));
    }
    void SetColor1(const Color& color) override { m_color1 = color; }
    void SetWidth1(double width) override { m_width1 = width; }
    void SetColor2(const Color& color) override { m_color2 = color; }
    void SetWidth2(double width) override { m_width2 = width; }
    const Color& GetColor1() const override { return m_color1; }
    double GetWidth1() const override { return m_width1; }
    const Color& GetColor2() const override { return m_color2; }
    double GetWidth2() const override { return m_width2; }

private:
    Color m_color1 = Color::Black;
    double m_width1 = 0.0;
    Color m_color2 = Color::Black;
    double m_width2 = 0.0;
};
}  // namespace

OwnerPtr<IGraphicsStyleData> IGraphicsStyleData::Create() { return OwnerPtr<IGraphicsStyleData>(new GraphicsStyleData()); }

const char* IGraphicsStyle::ClassType() {
    // Looked up once and kept, so each call answers the same pointer, which matters where class
    // types are compared by address.
    static const char* const type = UniqueString::Find("zarn::IGraphicsStyle", true)->GetChars();
    return type;
}

// GetStyleData dereferences m_data without a test, so the data must exist from construction on.
GraphicsStyle::GraphicsStyle() : m_data(IGraphicsStyleData::Create()) {}

IGraphicsStyle* IGraphicsStyle::Create(IDocument* document, ElementCreationOptions options) {
    return DocUtil::CreateElement<GraphicsStyle>(document, options, OwnerPtr<IExternalObject>(), UniIdentity());
}

// Scope and subcategory name are ignored, so all subcategories of a category get one style.
ElementId GraphicsSettingsElement::CategoryIdToGStyleId(IDocument* document, const UniIdentity& category,
                                                        CollaborationScope /*scope*/,
                                                        const std::wstring& /*subCategoryName*/) {
    return document ? document->GetCategoryStyleId(category) : ElementId::InvalidID;
}

}  // namespace zarn
