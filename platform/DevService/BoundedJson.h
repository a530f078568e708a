#pragma once
// Parsing JSON text that a user hands us within bounds that the parser
// applies as it goes. A document nested too deeply or holding too many values
// is refused as soon as the parser reaches the bound, so refusing it costs no
// more than the bytes read so far: parsed whole first, a file of 64 MiB of
// "[" becomes 64 million nested lists (some 5 GB) before anything could look
// at it.
#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace zarn {

struct JsonBounds {
    // Lists and objects inside one another; a document that is one flat list
    // is 1 deep.
    std::size_t maxDepth = 0;
    // Values of every kind, lists and objects among them (keys are not
    // values).
    std::size_t maxValues = 0;
};

enum class JsonParseStatus {
    Parsed,
    NotJson,        // a syntax error, or text that is not UTF-8
    TooDeep,        // lists and objects nested deeper than maxDepth
    TooManyValues,  // more than maxValues values
};

// Parses `text` into `document`, which is null unless the answer is Parsed.
// For any other answer `error` says why, as a reader of the file would want
// it: "nested deeper than 16 lists and objects", "more than 50000 values", or
// the parser's message with the line and column.
JsonParseStatus ParseBoundedJson(const std::string& text, const JsonBounds& bounds, nlohmann::json& document,
                                 std::string& error);

}  // namespace zarn
