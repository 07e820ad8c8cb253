#include "generation/option_panel/box_number.h"

std::optional<vb::Integer> BoxNumber(const QString& text)
{
    const std::optional<double> number = vb::parseNumber(text);
    if (!number)
        return std::nullopt;
    return vb::toInteger(*number);
}

std::optional<vb::Integer> FittingBoxNumber(const QString& text)
{
    const std::optional<double> number = vb::parseNumber(text);
    if (!number || vb::roundHalfEven(*number) < -32768 || vb::roundHalfEven(*number) > 32767)
        return std::nullopt;
    return vb::toInteger(*number);
}
