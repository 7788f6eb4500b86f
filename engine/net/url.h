#pragma once
#include <string>
#include <string_view>

namespace engine {

// Percent-encodes text as one URL path segment: everything but letters, digits, '-', '_' and '~' is escaped
// ('.' too, so "." and ".." stay plain names), so no input can add a segment or leave the path.
std::string EncodePathSegment(std::string_view text);

}  // namespace engine
