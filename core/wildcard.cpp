#include "core/wildcard.h"

namespace wildcard {

bool matches(const QString& text, const QString& pattern, Qt::CaseSensitivity cs)
{
    const QString t = cs == Qt::CaseInsensitive ? text.toLower() : text;
    const QString p = cs == Qt::CaseInsensitive ? pattern.toLower() : pattern;
    // Greedy scan that backtracks to the last "*" on a mismatch.
    qsizetype ti = 0, pi = 0, starP = -1, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && (p[pi] == u'?' || (p[pi] != u'*' && p[pi] == t[ti]))) {
            ++ti;
            ++pi;
        } else if (pi < p.size() && p[pi] == u'*') {
            starP = pi++;
            starT = ti;
        } else if (starP >= 0) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == u'*')
        ++pi;
    return pi == p.size();
}

} // namespace wildcard
