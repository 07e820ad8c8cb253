#pragma once
// The option panel's handlers go on past a step that fails, as the rule data
// may leave a list without the row a step selects.
#include "platform/vb/vb_error.h"

#include <exception>

template <class Step>
bool passOver(const Step& step)
{
    try {
        step();
        return true;
    } catch (const vb::VbError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}
