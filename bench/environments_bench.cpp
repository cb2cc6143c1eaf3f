// How long each environment takes to model and bake, with its recipes side by side as the renderer runs them.
#include <benchmark/benchmark.h>

#include <atomic>

#include "base/worker_pool.h"
#include "content/environments/baked_place.h"
#include "content/environments/places/places.h"

namespace Content {
namespace {

void Bake(benchmark::State& state, Place (*describe)()) {
    Base::WorkerPool pool;
    std::atomic<std::size_t> triangles = 0;
    for ([[maybe_unused]] auto round : state) {
        // Made inside the timed loop, so that describing the place counts too and each round bakes
        // a new one.
        BakedPlace baked(describe());
        Base::TaskGroup recipes(pool);
        for (const Sheet& sheet : baked.place.sheets) recipes.Start([&baked, &sheet] { baked.Paint(sheet); });
        // Back to zero, so that the counter tells the triangles of one round and not the sum of
        // them all.
        triangles = 0;
        for (const Finish finish : FINISHES) {
            if (finish == Finish::Unseen) continue;
            for (const Zone zone : ZONES) {
                // finish and zone are copied, since the loops may have moved on before the task
                // runs; triangles is shared, and so atomic. Three indices make a triangle: 36 of
                // them add 12.
                recipes.Start(
                    [&, finish, zone] { triangles += baked.MeshOf(finish, zone).indices.size() / 3; });
            }
        }
        // The tasks hold references to baked, which ends with the round, so they must be over by
        // here.
        recipes.Wait();
    }
    state.counters["prop_triangles"] = static_cast<double>(triangles);
}

void OnAllCores(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_CAPTURE(Bake, TeaRoom, TeaRoom)->Apply(OnAllCores);
BENCHMARK_CAPTURE(Bake, BambooGarden, BambooGarden)->Apply(OnAllCores);
BENCHMARK_CAPTURE(Bake, LakePavilion, LakePavilion)->Apply(OnAllCores);
BENCHMARK_CAPTURE(Bake, SnowTerrace, SnowTerrace)->Apply(OnAllCores);

}  // namespace
}  // namespace Content
