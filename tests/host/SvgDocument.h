/*
 * Parses SVG text with expat and keeps a flat list of its elements for tests to query. ParseSvg
 * registers three callbacks that share a ParseState: a start tag appends an element, text goes to
 * the innermost open one, and an end tag closes it. SvgDocument::All then picks elements by name
 * and class.
 */
#pragma once
// Reads an SVG text with a real XML parser (expat) and keeps its elements,
// so that a test can say both "it is well-formed XML" and what it draws.
#include <expat.h>

#include <map>
#include <string>
#include <vector>

namespace svgtest {

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  // character data directly inside
};

struct SvgDocument {
    bool wellFormed = false;
    std::string error;  // the parser's message and line when not well-formed
    std::vector<Element> elements;  // in document order
    std::string root;

    // An empty cls matches with or without a class. The attribute is compared whole, so "a" does
    // not find class="a b". The pointers lead into elements and last only while this document
    // lives and that list is unchanged.
    std::vector<const Element*> All(const std::string& name, const std::string& cls = std::string()) const {
        std::vector<const Element*> found;
        for (const Element& element : elements) {
            auto it = element.attributes.find("class");
            if (element.name == name && (cls.empty() || (it != element.attributes.end() && it->second == cls)))
                found.push_back(&element);
        }
        return found;
    }
};

namespace detail {
struct ParseState {
    SvgDocument* document;
    // Indices of the elements still open, innermost last. Pointers would dangle when the vector
    // grows.
    std::vector<std::size_t> open;
};
inline void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* state = static_cast<ParseState*>(data);
    Element element;
    element.name = name;
    // Expat passes names and values alternately, ended by a null pointer.
    for (int i = 0; attributes[i]; i += 2)
        element.attributes[attributes[i]] = attributes[i + 1];
    if (state->document->elements.empty())
        state->document->root = name;
    state->open.push_back(state->document->elements.size());
    state->document->elements.push_back(element);
}
inline void OnEnd(void* data, const XML_Char*) { static_cast<ParseState*>(data)->open.pop_back(); }
// Expat may deliver one run of text in several calls, without a terminating zero, hence the append
// with a length.
inline void OnText(void* data, const XML_Char* text, int length) {
    auto* state = static_cast<ParseState*>(data);
    if (!state->open.empty())
        state->document->elements[state->open.back()].text.append(text, static_cast<std::size_t>(length));
}
}  // namespace detail

inline SvgDocument ParseSvg(const std::string& text) {
    SvgDocument document;
    detail::ParseState state{&document, {}};
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(parser, &detail::OnStart, &detail::OnEnd);
    XML_SetCharacterDataHandler(parser, &detail::OnText);
    document.wellFormed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    // The error and line are read from the parser, so this has to come before it is freed.
    if (!document.wellFormed)
        document.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                         std::to_string(XML_GetCurrentLineNumber(parser));
    XML_ParserFree(parser);
    return document;
}

}  // namespace svgtest
