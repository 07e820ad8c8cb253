#pragma once
// Expands a random-table reference ("names.Full") through the parser component
// "Rules/Brevolin.so" of the program folder. Failures, a missing component
// included, raise VbError to the caller.
#include <QString>

QString RunTableParser(const QString& text);
