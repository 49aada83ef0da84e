// Lets the desktop layer use the kit's names unqualified.
#pragma once

namespace kit {}

namespace desktop {
using namespace kit;
}  // namespace desktop
