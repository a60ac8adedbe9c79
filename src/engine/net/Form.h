#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bellhop {

/// The fields of a posted form or of an address's query, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// The text with every byte but letters, digits and "-._~" written as "%XX".
std::string PercentEncode(std::string_view text);

/// "name=value&name=value", percent-encoded.
std::string EncodeForm(const Form& form);

/// The fields of an encoded form by name. A "%" that two hex digits do not follow stands for itself.
std::map<std::string, std::string> DecodeForm(std::string_view text);

}  // namespace bellhop
