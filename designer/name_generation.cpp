#include "designer/name_generation.h"

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/npc_record.h"
#include "core/random_source.h"
#include "core/text_helpers.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <QFileInfo>
#include <QStringList>
#include <array>
#include <cmath>

namespace {

enum Section { FirstStart, FirstMiddle, FirstEnd, LastStart, LastMiddle, LastEnd, SectionCount, Ignored };

Section sectionOf(const QString& header)
{
    static const std::array<QString, SectionCount> headers = {
        QStringLiteral("[startstav]"), QStringLiteral("[mittstav]"), QStringLiteral("[slutstav]"),
        QStringLiteral("[startlast]"), QStringLiteral("[midlast]"),  QStringLiteral("[endlast]"),
    };
    for (int i = 0; i < SectionCount; ++i) {
        if (header == headers[i])
            return static_cast<Section>(i);
    }
    return Ignored;
}

bool isHeader(const QString& line)
{
    return sectionOf(line) != Ignored || line == QLatin1String("[stop]") || line == QLatin1String("[sex]");
}

using Syllables = std::array<QStringList, SectionCount>;

Syllables readSyllables(const QString& path)
{
    Syllables lists;
    Section current = Ignored;
    for (const QString& raw : SplitLines(ReadWholeFile(path))) {
        const QString line = vb::Trim(raw);
        if (line.isEmpty())
            continue;
        if (isHeader(line))
            current = sectionOf(line);
        else if (current != Ignored)
            lists[current] << line;
    }
    for (QStringList& list : lists) {
        if (list.isEmpty())
            list << QString();
    }
    return lists;
}

int below(int count)
{
    return static_cast<int>(std::floor(randomness::source().next() * count));
}

// The index is a fraction of the last index rounded half to even, so the
// first and last entries come up half as often as those between them.
QString draw(const QStringList& list)
{
    const double at = randomness::source().next() * static_cast<double>(list.size() - 1);
    return list[static_cast<int>(vb::roundHalfEven(at))];
}

} // namespace

QString NameGeneration()
{
    const QString path = paths::confined(paths::inInstall(QStringLiteral("Rules")), CurrentNPC.NameRuleFile);
    if (!QFileInfo(path).isFile())
        throw vb::VbError(53, QStringLiteral("File not found: %1").arg(CurrentNPC.NameRuleFile));
    const Syllables lists = readSyllables(path);

    QString first = draw(lists[FirstStart]);
    const int firstMiddles = below(4);
    if (firstMiddles == 1 || firstMiddles == 2)
        first += draw(lists[FirstMiddle]);
    else if (firstMiddles == 3) {
        first += draw(lists[FirstMiddle]);
        first += draw(lists[FirstMiddle]);
    }
    first += draw(lists[FirstEnd]);

    QString last = draw(lists[LastStart]);
    const int lastMiddles = below(5);
    if (lastMiddles == 1)
        last += draw(lists[LastMiddle]);
    else if (lastMiddles == 3) {
        last += draw(lists[LastMiddle]);
        last += draw(lists[LastMiddle]);
    }
    last += draw(lists[LastEnd]);

    return first + QStringLiteral("//") + last;
}
