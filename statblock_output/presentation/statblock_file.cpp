#include "statblock_output/presentation/statblock_file.h"

#include "core/message_box.h"
#include "core/files/paths.h"
#include "core/files/real_path.h"
#include "core/files/save_lock.h"
#include "core/files/text_file.h"
#include "platform/forms/common_dialog.h"
#include "platform/richtext/rtf_tables.h"
#include "platform/richtext/rtf_tokens.h"
#include "platform/vb/vb_error.h"
#include "startup/chooser/start_state.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/presentation/main_window_access.h"
#include "statblock_output/presentation/npc_list.h"

#include <QFileInfo>
#include <limits>

namespace {

const QString FileLineEnd = QStringLiteral("\r\n");
constexpr int SaveLockWaitMs = 10000;

QString withoutLineBreakAtEnd(QString text)
{
    text = vb::Trim(text);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

// Characters past ASCII as RTF escapes, so the file is plain ASCII.
QString asciiOnly(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += c.unicode() < 0x80 ? QString(c) : rtf::escapeText(QString(c));
    return out;
}

// The block's fonts and colours in the file's tables; returns the maps from
// the block's numbers to the file's.
void joinTables(rtf::HeaderTables& file, const rtf::HeaderTables& block, QHash<int, int>& fonts, QHash<int, int>& colours)
{
    for (auto it = block.fonts.begin(); it != block.fonts.end(); ++it) {
        int number = file.fonts.key(it.value(), -1);
        if (number < 0) {
            number = file.fonts.isEmpty() ? 0 : file.fonts.lastKey() + 1;
            file.fonts.insert(number, it.value());
        }
        fonts.insert(it.key(), number);
    }
    if (file.colours.empty())
        file.colours.push_back(QColor());
    for (std::size_t i = 1; i < block.colours.size(); ++i) {
        std::size_t at = 1;
        while (at < file.colours.size() && file.colours[at] != block.colours[i])
            ++at;
        if (at == file.colours.size())
            file.colours.push_back(block.colours[i]);
        colours.insert(int(i), int(at));
    }
}

QString withTables(const QString& text, const rtf::HeaderTables& tables)
{
    QString out = text;
    if (tables.colourTableStart >= 0)
        out.replace(tables.colourTableStart, tables.colourTableEnd - tables.colourTableStart,
                    rtf::colourTableText(tables.colours));
    if (tables.fontTableStart >= 0)
        out.replace(tables.fontTableStart, tables.fontTableEnd - tables.fontTableStart,
                    rtf::fontTableText(tables.fonts) + (tables.colourTableStart >= 0 ? QString() : FileLineEnd + rtf::colourTableText(tables.colours)));
    return out;
}

} // namespace

QString MergeStatBlock(const QString& fileText, const QString& block)
{
    if (!rtf::looksLikeRtf(fileText))
        throw vb::VbError(75, QStringLiteral("The file is not a rich-text file"));
    QString old = withoutLineBreakAtEnd(fileText);
    // The document's closing brace goes, whatever stands before it.
    if (old.endsWith(u'}'))
        old.chop(1);
    old.replace(QStringLiteral("\\par }"), QStringLiteral("\\par "));
    rtf::HeaderTables fileTables = rtf::readHeader(old);
    const rtf::HeaderTables blockTables = rtf::readHeader(block);
    QHash<int, int> fonts;
    QHash<int, int> colours;
    joinTables(fileTables, blockTables, fonts, colours);
    QString body = rtf::renumber(block.mid(blockTables.bodyStart), fonts, colours);
    body.replace(QStringLiteral("\\viewkind4\\uc1\\pard\\tx0\\lang1033\\fs17"), QStringLiteral("\\par"));
    return asciiOnly(withTables(old, fileTables)) + FileLineEnd + asciiOnly(body) + FileLineEnd;
}

void SaveStatBlockFile(const QString& path, const QString& block)
{
    // Held from reading the file to replacing it, so a block another instance
    // saves meanwhile is not lost. A lock file that cannot be made at all (a
    // read-only folder) leaves the write to report the problem.
    const SaveLock lock(path, SaveLockWaitMs);
    if (lock.state() == SaveLock::State::Busy)
        throw vb::VbError(75, QStringLiteral("Cannot write %1: another program is saving to it").arg(path));
    QString text = block + FileLineEnd;
    QString why;
    if (QFileInfo(path).isFile()) {
        const std::optional<QString> old = textfile::read(path, &why, std::numeric_limits<qint64>::max());
        if (!old)
            throw vb::VbError(75, QStringLiteral("Cannot read %1: it %2").arg(path, why));
        try {
            text = MergeStatBlock(*old, block);
        } catch (const vb::VbError& e) {
            throw vb::VbError(e.number(), QStringLiteral("%1 is not a rich-text file; the stat block was not added").arg(path));
        }
    }
    if (!textfile::write(path, text, &why, textfile::Reach::Checked))
        throw vb::VbError(75, QStringLiteral("Cannot write %1 (%2); the file is left as it was").arg(path, why));
}

namespace {

QString answer(const std::function<QString()>& slot) { return slot ? slot() : QString(); }

// Saving adds to a file that exists: the user is told so and may step back.
bool addToExistingFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString question = QStringLiteral("%1 already exists. Do you want to add this stat block to the end of it?")
                                 .arg(QFileInfo(path).fileName());
    return msgbox::show(question, msgbox::YesNo | msgbox::Question, QStringLiteral("Save Stat Block")) != msgbox::No;
}

// The file to save to, where its name really leads; empty when the user cancels.
QString chosenPath()
{
    const QString name = answer(statBlockOutputNeighbours().DesignerSaveFileName);
    if (!name.isEmpty())
        return paths::confinedReal(paths::inInstall(QStringLiteral("StatBlocks")), name);
    forms::CDLG dialog;
    QString fileName;
    QString fileTitle;
    QString filter = QStringLiteral("Save Stat Blocks|*.rtf");
    long filterIndex = 1;
    long flags = 0;
    if (!dialog.VBGetSaveFileName(fileName, fileTitle, false, filter, filterIndex,
                                  paths::inInstall(QStringLiteral("\\Statblocks\\")), QStringLiteral("Save File"),
                                  QString(), &mainWindow(), flags))
        return QString();
    // The file's own name counts, not a folder's name on the way to it.
    if (!QFileInfo(fileName).fileName().contains(QLatin1String(".rtf")))
        fileName += QStringLiteral(".rtf");
    const QString real = paths::realPath(fileName);
    if (real.isEmpty())
        throw vb::VbError(75, QStringLiteral("Path/File access error: '%1'").arg(fileName));
    return addToExistingFile(real) ? real : QString();
}

} // namespace

void mnuSaveStatBlock_Click()
{
    const bool listed = !NPCList.empty() && !NPCList.back().Text2.isEmpty();
    if (!listed && answer(statBlockOutputNeighbours().DesignerRTFBlock).isEmpty())
        return;
    try {
        const QString path = chosenPath();
        if (!path.isEmpty())
            SaveStatBlockFile(path, ShownBlockAsRtf());
    } catch (const vb::VbError& e) {
        msgbox::show(e.description(), msgbox::Exclamation, QStringLiteral("Save Stat Block"));
    }
}
