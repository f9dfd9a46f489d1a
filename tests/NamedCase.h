// SPDX-License-Identifier: GPL-3.0-or-later
// A row of a table of cases that prints as its name, so that a failure
// names the case it is about.
#pragma once

#include <ostream>

namespace brovantik::testkit {

struct TNamedCase {
    const char* Name;
};

inline std::ostream& operator<<(std::ostream& os, const TNamedCase& c) { return os << c.Name; }

}  // namespace brovantik::testkit
