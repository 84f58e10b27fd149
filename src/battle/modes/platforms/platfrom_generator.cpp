/*
 * Lays a row of chunks along x and keeps it going ahead of the player. Once the player is far
 * enough past the oldest chunk, `ScanPosition` adds one at the front and hides the oldest, so the
 * number shown stays the same. Hidden chunks are kept for reuse.
 */
#include "battle/modes/platforms/platfrom_generator.h"

#include <algorithm>

#include "battle/layers.h"
#include "engine/core/random.h"

namespace brumax {

Chunk& Chunk::ShowChunk() {
  gameObject.SetActive(true);
  return *this;
}

Chunk& Chunk::HideChunk() {
  gameObject.SetActive(false);
  return *this;
}

void Chunk::OnEnable() {
  // Brings back children that were switched off during the chunk's last use.
  for (Transform* child : std::vector(transform.Children())) child->gameObject.SetActive(true);
}

void PlatfromGenerator::OnFirstFrame() {
  chunkSpawnZ = float(firstChunkSpawnPosition);
  for (int i = 0; i < chunkOnScreen; ++i) SpawnNewChunk();
}

void PlatfromGenerator::SpawnNewChunk() {
  Chunk& chunk = TakeChunk(Random::Pick(chunkPrefab), {chunkSpawnZ, yPosition, 0});
  // Holds an x position, whatever its name. From 0, a chunk 20 long puts the next at 20.
  chunkSpawnZ += chunk.chunkLenght;
  activeChunks.emplace_back(chunk.ShowChunk());
}

Chunk& PlatfromGenerator::TakeChunk(const TemplateOf<Chunk>& prefab, Vec3 place) {
  const std::string name = prefab.Name() + "(Clone)";
  for (Chunk* chunk : chunkPool) {
    // Reused chunks stay in the pool, so those on show must be skipped.
    if (chunk->gameObject.IsActive() || chunk->gameObject.name != name) continue;
    chunk->transform.SetPosition(place);
    return *chunk;
  }
  return prefab.Instantiate(place, Quat(), &transform);
}

void PlatfromGenerator::ScanPosition() {
  // A swap of monsters leaves the old one inactive.
  if (!playerTransform || !playerTransform->gameObject.IsActiveInHierarchy()) {
    GameObject* player = GameObject::FindWithTag(tags::kPlayer);
    if (!player) return;
    playerTransform = player->transform;
  }
  if (activeChunks.empty()) return;
  const Chunk& oldest = *activeChunks.front();
  const float end = oldest.transform.Position().x + oldest.chunkLenght;
  // With the oldest at 0, 20 long, and a distance of 10, the swap comes at 30.
  if (playerTransform->Position().x < end + despawnDistance) return;
  // Spawning first keeps the oldest, still active, from being picked as the new one.
  SpawnNewChunk();
  DeleteLastChunk();
}

void PlatfromGenerator::DeleteLastChunk() {
  Chunk* oldest = &activeChunks.front()->HideChunk();
  activeChunks.pop_front();
  // A chunk that has been reused is already listed.
  if (std::ranges::count(chunkPool, oldest, &Ref<Chunk>::Get) == 0) chunkPool.emplace_back(oldest);
}

}  // namespace brumax
