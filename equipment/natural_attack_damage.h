#pragma once
// Damage dice of natural attacks by creature size ("fine" .. "colossal", any
// case); the empty text for any other word.
#include <QString>

QString GetSlam(const QString& size);
QString GetBite(const QString& size);
QString GetClaw(const QString& size);
