#pragma once
// Expands a random-table reference ("names.Full") through the parser component
// "Rules/Brevolin.so" of the program folder, or through the program's own
// parser when that component is not there. Failures raise VbError to the caller.
#include <QString>

QString RunTableParser(const QString& text);
