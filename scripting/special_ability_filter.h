#pragma once
// The Designer's restriction test for special attacks and qualities: while
// CurrentNPC.NoSQAllowed is set (it governs both tests) only abilities whose
// description holds a listed type or whose name is a listed option pass.
#include <QString>

bool CheckSA_Allowed(const QString& name, const QString& description);
bool CheckSQ_Allowed(const QString& name, const QString& description);
