#pragma once

#include <concepts>
#include <ostream>
#include <string>

// Names each case of a parameterised table after its label, so that ctest lists the case
// by what it checks.
inline constexpr auto ByLabel = [](const auto& info) { return std::string(info.param.label); };

// GoogleTest finds a case's printer only in the case's own namespace, and prints a case
// without one as its raw bytes, pointers and all, which change from run to run. Every test
// file keeps its tables in the unnamed namespace, so the printer is there too.
namespace {

// A case of a table: a struct whose label names it. Said without a requires expression,
// whose layout Debian 12's and 13's clang-format disagree on.
template <class Case>
concept Labelled = std::constructible_from<std::string, decltype(Case::label)>;

// A case of a table by its label, in the name ctest lists and in a failure's message.
template <Labelled Case> void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

} // namespace
