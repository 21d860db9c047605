// SPDX-License-Identifier: MIT
// What drawing the pictures for a device pixel ratio other than 1 costs the start: the skin, the
// banner, a glyph and the notification area's icon, each at the scales that matter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>

#include "ui/BannerPicture.h"
#include "ui/ClockWindow.h"
#include "ui/GlyphPictures.h"
#include "ui/IconPicture.h"
#include "ui/SkinPicture.h"

namespace {

double Ratio(const benchmark::State& State) {
  return State.range(0) / 100.0;
}

void BM_Skin(benchmark::State& state) {
  const QImage stretched = ui::StretchedSkin();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ui::SkinAtRatio(stretched, Ratio(state), ui::ColourKey).constBits());
  }
}
void BM_Banner(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ui::DrawBanner(Ratio(state)).constBits());
}
void BM_OkGlyph(benchmark::State& state) {
  for (auto _ : state) {
    const auto glyph =
        ui::DrawGlyph(QStringLiteral("ok_glyph.bmp"), ui::GlyphLook::Normal, Ratio(state));
    benchmark::DoNotOptimize(glyph->constBits());
  }
}
void BM_TrayIcon(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ui::DrawIcon(qRound(22 * Ratio(state))).constBits());
  }
}

// The ratio in hundredths.
void AtEveryScale(benchmark::internal::Benchmark* Bench) {
  Bench->Arg(125)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Skin)->Apply(AtEveryScale);
BENCHMARK(BM_Banner)->Apply(AtEveryScale);
BENCHMARK(BM_OkGlyph)->Apply(AtEveryScale);
BENCHMARK(BM_TrayIcon)->Apply(AtEveryScale);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
