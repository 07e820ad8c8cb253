#pragma once
// The equipment engine's error policy: a failing statement is abandoned, its
// target keeps its value, and the run goes on.
#include "platform/vb/vb_error.h"

#include <optional>
#include <type_traits>

// Runs the statement; false when it failed.
template <class Statement>
bool guarded(Statement&& statement)
{
    try {
        statement();
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}

// The statement's value, or nothing when it failed.
template <class Statement>
auto answer(Statement&& statement) -> std::optional<std::invoke_result_t<Statement>>
{
    try {
        return statement();
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}
