/*
 * Keeps a pool of idle instances for each template name, in a map that is shared by all callers
 * and emptied whenever a manager is created. `SpawnObject` takes an idle instance or makes a new
 * one, and `ReleaseObject` finds the pool again through the instance's name. `_poolHolder` doubles
 * as the sign that a manager exists.
 */
#include "toolkit/pool/object_pool_manager.h"

#include <map>
#include <stdexcept>

namespace brumax {
namespace {

// Seven characters, by which an instance's name is taken to be longer than its template's.
constexpr size_t kSuffixLength = std::string_view("(Clone)").size();
constexpr size_t kInitialCapacity = 10;
// A released instance beyond this number is destroyed instead of stored. `Stock` doesn't apply the
// limit.
constexpr size_t kMaxIdle = 10000;

struct PoolObjectInfo {
  PoolObjectInfo(const Template& original, PoolType poolType)
      : original(original), poolType(poolType) {
    pool.reserve(kInitialCapacity);
  }

  // Takes from the back, so the instance released last is reused first. References to objects that
  // were destroyed while idle are dropped on the way.
  GameObject& Take() {
    while (!pool.empty()) {
      GameObject* idle = pool.back();
      pool.pop_back();
      if (idle && !idle->IsBeingDestroyed()) return *idle;
    }
    return original.Instantiate(ObjectPoolManager::GetRootTransfrom(poolType));
  }

  Template original;
  std::vector<Ref<GameObject>> pool;
  PoolType poolType;
};

// Map nodes stay where they are, so a reference from `EntryOf` survives the adding of other pools,
// though not the `clear` in `OnCreate`. `std::less<>` allows lookups by string view without
// building a string.
std::map<std::string, PoolObjectInfo, std::less<>> objectPoolDictionary;
Ref<Transform> _poolHolder, _particleSystemParent, _gameObjectSystemParent, _uiParent;

// The first call under a name fixes the template and the pool type. Later calls with that name get
// the same entry, whatever they pass, so two templates must not share a name.
PoolObjectInfo& EntryOf(const Template& original, PoolType poolType) {
  if (!_poolHolder) throw std::logic_error("This scene has no ObjectPoolManager to spawn from");
  return objectPoolDictionary.try_emplace(original.Name(), original, poolType).first->second;
}

Transform& AddHolder(const char* name, Transform& parent) {
  Transform& holder = GameObject::Create(name).transform;
  holder.SetParent(&parent);
  return holder;
}

}  // namespace

// Cuts by length without looking at the ending: "Orc(Clone)" gives "Orc", and "Orc" gives an empty
// name. The view points into the object's own name and is good only while that stays unchanged.
std::string_view GameObjectExtension::GetRawName(const GameObject& poolObject) {
  const std::string_view name = poolObject.name;
  return name.substr(0, name.size() - std::min(name.size(), kSuffixLength));
}

void ObjectPoolManager::OnCreate() {
  _poolHolder = AddHolder("Pool Holder", transform);
  _particleSystemParent = AddHolder("Particle System Parent", *_poolHolder);
  _gameObjectSystemParent = AddHolder("Game Object Parent", *_poolHolder);
  _uiParent = AddHolder("UI Parent", *_poolHolder);
  // Forgets the pools of an earlier manager, whose idle instances were kept under other holders.
  objectPoolDictionary.clear();
}

Transform* ObjectPoolManager::GetRootTransfrom(PoolType poolType) {
  if (poolType == PoolType::Particle) return _particleSystemParent;
  if (poolType == PoolType::GameObject) return _gameObjectSystemParent;
  return poolType == PoolType::UI ? _uiParent : _poolHolder;
}

GameObject& ObjectPoolManager::SpawnObject(const Template& objectPrefab, Vec3 position,
                                           Quat rotation, PoolType poolType) {
  GameObject& instance = EntryOf(objectPrefab, poolType).Take();
  if (auto* pooled = instance.GetComponent<IHasPool>()) pooled->OnGet();
  instance.SetActive(true);
  instance.transform.SetPosition(position);
  instance.transform.SetRotation(rotation);
  return instance;
}

GameObject& ObjectPoolManager::SpawnObject(const Template& original, PoolType poolType) {
  return SpawnObject(original, Vec3(), Quat(), poolType);
}

GameObject& ObjectPoolManager::SpawnObject(const Template& original, Vec3 position,
                                           PoolType poolType) {
  return SpawnObject(original, position, Quat(), poolType);
}

GameObject& ObjectPoolManager::SpawnObject(const Template& original, Vec3 position, Quat rotation,
                                           Transform& parent, PoolType poolType) {
  GameObject& instance = SpawnObject(original, position, rotation, poolType);
  instance.transform.SetParent(&parent, false);
  return instance;
}

GameObject& ObjectPoolManager::SpawnObject(const Template& original, Transform& parent,
                                           PoolType poolType) {
  return SpawnObject(original, Vec3(), Quat(), parent, poolType);
}

void ObjectPoolManager::Stock(const Template& original, PoolType poolType) {
  PoolObjectInfo& entry = EntryOf(original, poolType);
  // Uses the entry's own template and type, not the arguments, so that the new instance matches
  // the others of that name.
  GameObject& instance = entry.original.Instantiate(GetRootTransfrom(entry.poolType));
  instance.SetActive(false);
  entry.pool.emplace_back(instance);
}

bool ObjectPoolManager::IsPooled(const GameObject& object) {
  // The map outlives the manager that filled it, so a known name alone doesn't prove that this
  // scene has a pool.
  return _poolHolder && objectPoolDictionary.contains(GameObjectExtension::GetRawName(object));
}

void ObjectPoolManager::ReleaseObject(GameObject& objectToReturn) {
  const auto entry = objectPoolDictionary.find(GameObjectExtension::GetRawName(objectToReturn));
  if (entry == objectPoolDictionary.end() || !_poolHolder) {
    Log::Warning("poolObjectInfo : Trying to realse object that has not been pooled");
    return objectToReturn.SetActive(false);
  }
  auto& pool = entry->second.pool;
  // An idle instance that someone woke is still stored: it goes back to sleep, but isn't stored
  // again, or two spawns would hand it out twice.
  const bool stored =
      std::ranges::any_of(pool, [&](GameObject* idle) { return idle == &objectToReturn; });
  // Stored and asleep means it was released twice. Leaving here spares the object a second
  // `OnRelease`.
  if (stored && !objectToReturn.IsActive()) {
    return Log::Error("{} is already in its pool", objectToReturn.name);
  }
  // Otherwise it would stay under the parent that it was spawned with.
  objectToReturn.transform.SetParent(GetRootTransfrom(entry->second.poolType), false);
  if (auto* pooled = objectToReturn.GetComponent<IHasPool>()) pooled->OnRelease();
  objectToReturn.SetActive(false);
  if (stored) return;
  // Tested last, so an instance that finds the pool full has still heard `OnRelease`.
  if (pool.size() >= kMaxIdle) return Destroy(objectToReturn);
  pool.emplace_back(objectToReturn);
}

}  // namespace brumax
