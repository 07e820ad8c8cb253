#pragma once
// Opening a rule file of the rules folder for the field reader, and reading
// its number fields.
#include "platform/vb/vb_rules.h"
#include "startup/rule_tables/field_reader.h"

#include <QString>

// The text of a rule file (install folder + rules folder + name); raises
// VbError 53 "File not found" when it is missing, VbError 75 saying why when
// it cannot be read (a FIFO or other special file, a file past the size limit).
QString ReadRuleFile(const QString& fileName);

// A number field as a 16-bit whole number; 0 when the conversion fails.
vb::Integer WholeNumberOrZero(const QString& text);
