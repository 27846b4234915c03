#pragma once

// Slow to compile: include it in .cpp files only.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/real.h"

namespace qp {

using Json = nlohmann::json;

// Players edit and damage their files, so nothing here throws, whatever the text or the shape of a value.

// As much of a document as reads: every value that was whole before the text went wrong, or before it went deeper, held
// more values, or held a longer number, string or key than any file of ours. Only a whole document is `whole`.
struct JsonRead {
    Json value;
    bool whole = false;
};
// Which members of an object a reader keeps, by their key and the depth of the object (the members of the document
// itself lie at 1), where only some are wanted of a document that may hold thousands. Of those that it leaves out, an
// object keeps its first, so that one can still tell an object that holds others from one that does not. The document
// is read to its end and is as whole as it would be without.
using JsonSkim = bool (*)(std::size_t depth, std::string_view key);
JsonRead readJson(std::string_view text, JsonSkim skim = nullptr);
// Nothing if the text is not JSON, or goes deeper, holds more values, or holds a longer number, string or key than any
// file of ours.
std::optional<Json> parseJson(std::string_view text);
std::string encodeJson(const Json& value);

// Null if there is no such member or element, so that look-ups can be chained.
const Json& member(const Json& object, std::string_view key);
const Json& element(const Json& array, size_t index);

// Nothing if the value is of another type. True and false count as 1 and 0, and a number above 0.5 as true.
std::optional<Real> asNumber(const Json& value);
std::optional<bool> asFlag(const Json& value);
std::optional<std::string> asText(const Json& value);

// Lets a Real be assigned to a Json. Whole numbers are written without a fraction.
void to_json(Json& json, Real number);

}  // namespace qp
