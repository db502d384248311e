#pragma once
// Which model file draws a unit where a screen has no picture of it: the loading screen, the bestiary and the
// new-enemy alert ask here, so that they all show the same figure.

#include <string>
#include <string_view>

namespace Quillmoor {

/// The model that the first object of a unit's template to name one draws (its body), "models/units/spidey.json";
/// empty when the template does not exist or names none.
std::string UnitPortraitModel(std::string_view unitTemplate);

} // namespace Quillmoor
