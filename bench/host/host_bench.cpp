// The cost of a script calling a host member, and of the host running a small
// procedure. Run: build with -DQUORVANE_BENCH=ON, then bench/host/bench_host.
#include "core/creature.h"
#include "platform/vbscript/engine.h"
#include "platform/vbscript/host_class.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr int CallsPerRun = 1000;

class Counter : public vbs::HostObject {
public:
    Counter() : HostObject(counterClass()) {}
    long total = 0;

    static const vbs::HostClass& counterClass()
    {
        static const vbs::HostClass cls = vbs::HostClass("Counter").method("Add",
            {{"Value", vbs::ParamType::Integer}},
            vbs::on<Counter>([](Counter& c, vbs::HostArgs& a) { c.total += a.integer(0); }));
        return cls;
    }
};

const QString loops = QStringLiteral(
    "Sub Calls(n)\n  Dim i\n  For i = 1 To n\n    C.Add 1\n  Next\nEnd Sub\n"
    "Sub Reads(n)\n  Dim i, x\n  For i = 1 To n\n    x = NPC.NPCHP\n  Next\nEnd Sub\n"
    "Sub Baseline(n)\n  Dim i, x\n  For i = 1 To n\n    x = 1\n  Next\nEnd Sub\n"
    "Function Add(a, b)\n  Add = a + b\nEnd Function\n");

// Runs one procedure of CallsPerRun loop passes per benchmark iteration.
void runLoop(benchmark::State& state, const char* procedure)
{
    vbs::Engine engine;
    engine.setTimeout(vbs::Engine::NoTimeout);
    auto counter = vb::make<Counter>();
    engine.addObject(QStringLiteral("C"), counter);
    auto record = clsCreature::create();
    record->NPCHP = QStringLiteral("27 (5d8+5)");
    engine.addObject(QStringLiteral("NPC"), vb::ObjectRef(record.get()));
    engine.addCode(loops);
    const vb::Variant n{vb::Long(CallsPerRun)};
    const QString name = QString::fromLatin1(procedure);
    for (auto _ : state) {
        vb::Variant arg = n;
        engine.run(name, std::vector<vb::Variant*>{&arg});
    }
    state.SetItemsProcessed(state.iterations() * CallsPerRun);
    if (counter->total != (std::strcmp(procedure, "Calls") == 0 ? state.iterations() * CallsPerRun : 0))
        state.SkipWithError("the loop did not run");
}

// One host method call (Integer argument) per loop pass.
void HostMethodCall(benchmark::State& state) { runLoop(state, "Calls"); }
// One stat-block property read per loop pass.
void CreaturePropertyGet(benchmark::State& state) { runLoop(state, "Reads"); }
// The loop alone, to subtract.
void LoopBaseline(benchmark::State& state) { runLoop(state, "Baseline"); }

// One Run of a two-argument function from the host.
void RunSmallProcedure(benchmark::State& state)
{
    vbs::Engine engine;
    engine.addCode(loops);
    const QString add = QStringLiteral("Add");
    for (auto _ : state) {
        vb::Variant a(vb::Long(2)), b(vb::Long(3));
        benchmark::DoNotOptimize(engine.run(add, std::vector<vb::Variant*>{&a, &b}));
    }
}

} // namespace

BENCHMARK(HostMethodCall);
BENCHMARK(CreaturePropertyGet);
BENCHMARK(LoopBaseline);
BENCHMARK(RunSmallProcedure);
