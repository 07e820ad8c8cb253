#include "generation/option_panel/box_number.h"

std::optional<vb::Integer> BoxNumber(const QString& text)
{
    const std::optional<double> number = vb::parseNumber(text);
    if (!number)
        return std::nullopt;
    return vb::toInteger(*number);
}
