#include "toolkit/tween/samples/zestor_sequencer_ex.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "toolkit/tween/zestor.h"

namespace brumax::Tamsel::Zestor::Samples {
namespace {

constexpr float kTintSeconds = 0.2f, kRestSeconds = 1;

Color RandomColor() {
  const float hue = Random::Range(0.f, 6.f), saturation = Random::Value(), value = Random::Value();
  const auto channel = [&](float offset) {
    const float sector = std::fmod(offset + hue, 6.f);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace

void ZestorSequencerEx::DoSequencer() {
  const Ref<GameObject> walker = testPrefab.Instantiate(path.at(0)->Position());
  Material& material = Ref(walker->GetComponent<Renderer>())->material;
  const auto sequencer = Zestor::GetZestorSequencer();
  for (size_t i = 1; i < path.size(); ++i) {
    sequencer->Append(Zestor::ZestyMove(walker->transform, path[i]->Position(), duration));
    sequencer->Append(Zestor::ZestyColour(material, RandomColor(), kTintSeconds));
    sequencer->Delay(kRestSeconds);
  }
  sequencer->AppendCallback([walker] { Destroy(*walker); });
  sequencer->Run();
  sequencer->SetOnComplected([sample = Ref(this)] {
    sample->DoSequencer();
    Log::Info("Complected");
  });
}

void ZestorSequencerEx::OnFrame() {
  if (Input::WentDown(Control("<Keyboard>/space"))) DoSequencer();
}

}  // namespace brumax::Tamsel::Zestor::Samples
