// An endless road: chunks are laid end to end ahead of the monster, and reused once left behind.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template.h"

namespace brumax {

// Runs from its object's origin along +x. Each time it is shown, all its children are back.
class Chunk : public Component {
 public:
  float chunkLenght = 0;

  Chunk& ShowChunk();
  Chunk& HideChunk();

 private:
  void OnEnable() override;
};

class PlatfromGenerator : public Component {
 public:
  float yPosition = 0;
  int firstChunkSpawnPosition = -10;
  int chunkOnScreen = 5;
  // How far past a chunk's end the monster has to be for it to go.
  float despawnDistance = 5;
  std::vector<TemplateOf<Chunk>> chunkPrefab;

  void SpawnNewChunk();
  void ScanPosition();
  void DeleteLastChunk();

  // Oldest first.
  const std::deque<Ref<Chunk>>& ActiveChunks() const { return activeChunks; }
  const std::vector<Ref<Chunk>>& ChunkPool() const { return chunkPool; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override { ScanPosition(); }
  Chunk& TakeChunk(const TemplateOf<Chunk>& prefab, Vec3 place);

  // The x at which the next chunk goes.
  float chunkSpawnZ = 0;
  std::deque<Ref<Chunk>> activeChunks;
  std::vector<Ref<Chunk>> chunkPool;
  Ref<Transform> playerTransform;
};

}  // namespace brumax
