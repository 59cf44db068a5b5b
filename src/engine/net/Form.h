#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace brixo {

/// The fields of a form or a query, in the order they are sent.
using FormFields = OrderedMap<std::string, std::string>;

/// As our servers expect a form value: lower-case %xx for a blank and for every byte except letters, digits and
/// "()*-._~".
std::string formEscape(std::string_view text);
/// "a=1&b=x%20y".
std::string encodeForm(const FormFields& fields);
FormFields decodeForm(std::string_view text);

} // namespace brixo
