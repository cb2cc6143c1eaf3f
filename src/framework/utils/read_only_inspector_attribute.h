#pragma once

namespace TolkCommon::PropertyAttributes {

// Marks a field that a property view may show but not edit. It changes nothing at run time.
template <class Field>
using ReadOnlyInspectorAttribute = Field;

}  // namespace TolkCommon::PropertyAttributes
