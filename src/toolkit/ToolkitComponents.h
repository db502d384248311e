#pragma once
// Makes the toolkit's components known to templates by name.

namespace HobrenfelLab {

void RegisterToolkitComponents();

}
