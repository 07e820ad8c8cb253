#pragma once
// What a compiled code text takes in memory, roughly: its text, its nodes, its
// procedures and classes with their tables of names, and what its binding
// took. The memory cap counts the code an engine keeps by it.
#include <cstdint>

namespace vbs {

struct CodeUnit;

std::int64_t codeBytes(const CodeUnit& unit);

} // namespace vbs
