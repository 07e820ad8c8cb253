#include "platform/vbscript/code_size.h"

#include "platform/vbscript/ast.h"

#include <algorithm>

namespace vbs {

namespace {

// A node with its allocation and its share of names and argument lists.
constexpr std::int64_t NodeBytes = 160;
// A name kept in a list entry, with its allocation.
constexpr std::int64_t NameBytes = 64;
// A table of names takes a block of entries however few it holds, and then
// about this much for each.
constexpr std::int64_t TableBytes = 2048;
constexpr std::int64_t TableEntryBytes = 112;

template <class Table>
std::int64_t tableBytes(const Table& table)
{
    return table.isEmpty() ? 0 : std::max<std::int64_t>(TableBytes, table.size() * TableEntryBytes);
}

std::int64_t procedureBytes(const Procedure& p)
{
    return std::int64_t(sizeof(Procedure)) + std::int64_t(p.params.size()) * (sizeof(ParamDecl) + NameBytes)
        + tableBytes(p.localIndex) + tableBytes(p.localConsts) + std::int64_t(p.consts.size() * sizeof(Stmt*));
}

std::int64_t classBytes(const ClassDef& c)
{
    std::int64_t bytes = std::int64_t(sizeof(ClassDef)) + std::int64_t(c.fields.size()) * (sizeof(ClassField) + NameBytes)
        + std::int64_t(c.members.size()) * (sizeof(ClassMember) + NameBytes) + tableBytes(c.memberIndex);
    for (const auto& p : c.procedures)
        bytes += procedureBytes(*p);
    return bytes;
}

std::int64_t linkBytes(const EngineLinks& l)
{
    return std::int64_t(l.lookups.size()) * (sizeof(EngineLinks::Lookup) + NameBytes)
        + std::int64_t(l.globals.size()) * (sizeof(EngineLinks::Global) + 2 * NameBytes)
        + std::int64_t(l.linked.size() * sizeof(GlobalVar*) + l.globalRefs.size() * sizeof(l.globalRefs[0])
                       + l.members.size() * sizeof(Expr*) + l.procedureGlobals.size() * sizeof(int)
                       + l.classGlobals.size() * sizeof(int) + l.declared.size() * sizeof(EngineLinks::Declared));
}

} // namespace

std::int64_t codeBytes(const CodeUnit& unit)
{
    std::int64_t bytes = std::int64_t(sizeof(CodeUnit)) + unit.source.capacity() * std::int64_t(sizeof(QChar))
        + std::int64_t(unit.lineStarts.size() * sizeof(qsizetype)) + unit.nodes * NodeBytes + linkBytes(unit.links);
    if (unit.topLevel)
        bytes += procedureBytes(*unit.topLevel);
    for (const auto& p : unit.procedures)
        bytes += procedureBytes(*p);
    for (const auto& c : unit.classes)
        bytes += classBytes(*c);
    return bytes;
}

} // namespace vbs
