/*
 * Parses JSON while counting values and nesting depth, and stops at the first event past a bound.
 * The parser sends each event to BoundedDocumentBuilder, which counts it and only then lets the
 * library's builder add it to the document. The first failure leaves a status and a message, which
 * ParseBoundedJson hands back after discarding the partial document.
 */
#include "platform/DevService/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace zarn {

namespace {

using Json = nlohmann::json;

// The library's own document builder (the one json::parse uses), behind a
// count of depth and values that stops the parser at the first value past a
// bound: a SAX handler that answers false ends the parse there.
class BoundedDocumentBuilder {
public:
    // The false turns off the library builder's exceptions, so a syntax error ends in a false
    // return and not a throw. The builder writes straight into document, which must outlive it.
    BoundedDocumentBuilder(Json& document, const JsonBounds& bounds) : m_builder(document, false), m_bounds(bounds) {}

    JsonParseStatus Status() const { return m_status; }
    const std::string& Error() const { return m_error; }

    bool null() { return CountValue() && m_builder.null(); }
    bool boolean(bool value) { return CountValue() && m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return CountValue() && m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return CountValue() && m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return CountValue() && m_builder.number_float(value, text);
    }
    bool string(Json::string_t& value) { return CountValue() && m_builder.string(value); }
    bool binary(Json::binary_t& value) { return CountValue() && m_builder.binary(value); }
    // Keys pass uncounted: {"a": 1} is two values, the object and the number.
    bool key(Json::string_t& value) { return m_builder.key(value); }
    bool start_object(std::size_t elements) { return Enter() && m_builder.start_object(elements); }
    bool end_object() { return Leave() && m_builder.end_object(); }
    bool start_array(std::size_t elements) { return Enter() && m_builder.start_array(elements); }
    bool end_array() { return Leave() && m_builder.end_array(); }
    // Also reached for a number too large for a double, such as 1e999, which therefore counts as
    // NotJson. A refusal by a bound does not come through here, so its status is not overwritten.
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& failure) {
        m_status = JsonParseStatus::NotJson;
        m_error = failure.what();
        return m_builder.parse_error(position, lastToken, failure);
    }

private:
    bool Refuse(JsonParseStatus status, std::string error) {
        m_status = status;
        m_error = std::move(error);
        return false;
    }
    bool CountValue() {
        // Counting comes before the comparison, so exactly maxValues values pass. With a bound of
        // 3, [1,2] passes as one list and two numbers, while [1,2,3] stops at the 3.
        if (++m_values > m_bounds.maxValues)
            return Refuse(JsonParseStatus::TooManyValues,
                          "more than " + std::to_string(m_bounds.maxValues) + " values");
        return true;
    }
    bool Enter() {
        // A list or object is itself a value and is counted first, so one that breaks both bounds
        // is reported as TooManyValues.
        if (!CountValue())
            return false;
        // With a bound of 2, [[1]] passes and [[[1]]] stops at the third bracket.
        if (++m_depth > m_bounds.maxDepth)
            return Refuse(JsonParseStatus::TooDeep,
                          "nested deeper than " + std::to_string(m_bounds.maxDepth) + " lists and objects");
        return true;
    }
    bool Leave() {
        // Runs only for a list or object that Enter accepted, so the unsigned depth cannot drop
        // below zero. Siblings do not add up: [[],[]] is 2 deep.
        --m_depth;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    const JsonBounds m_bounds;
    std::size_t m_depth = 0;
    std::size_t m_values = 0;
    JsonParseStatus m_status = JsonParseStatus::Parsed;
    std::string m_error;
};

}  // namespace

JsonParseStatus ParseBoundedJson(const std::string& text, const JsonBounds& bounds, Json& document,
                                 std::string& error) {
    document = nullptr;
    BoundedDocumentBuilder builder(document, bounds);
    const bool parsed = Json::sax_parse(text, &builder);
    if (parsed && builder.Status() == JsonParseStatus::Parsed)
        return JsonParseStatus::Parsed;
    // A stopped parse leaves the part built so far in document; callers are promised null.
    document = nullptr;
    // Covers a parse that failed without any handler setting a status, so that a failure is never
    // answered as Parsed.
    if (builder.Status() == JsonParseStatus::Parsed) {
        error = "cannot be parsed";
        return JsonParseStatus::NotJson;
    }
    error = builder.Error();
    return builder.Status();
}

}  // namespace zarn
