// Demonstrations of the tween library, for `playtest --scene`. No menu leads to them.
#pragma once

namespace brumax {

class GameObject;

void BuildBookSample(GameObject& root);
void BuildCardSample(GameObject& root);
void BuildSequencerSample(GameObject& root);
void BuildBenchSample(GameObject& root);
void BuildShakeSample(GameObject& root);
void BuildPanelsSample(GameObject& root);

}  // namespace brumax
