/*
 * Keeps a process-wide map from class names to run-time class records, seeded with the five
 * framework array classes. It also walks a class's base chain and calls its factory, which the
 * archive reader needs to check and create the classes it reads.
 */
#include "platform/object_archive_registry.h"

#include <map>
#include <new>

#include "platform/framework_double_array.h"
#include "platform/framework_object_array.h"
#include "platform/framework_string_array.h"
#include "platform/framework_word_array.h"
#include "platform/mutex.h"

namespace tevo {
namespace {

class ClassRegistry {
 public:
  // Seeding in the constructor makes the framework classes findable by name before any module
  // registers its own; the function-local static in Registry is constructed once, so no lock is
  // needed here.
  ClassRegistry() {
    for (const CRuntimeClass* cls :
         {&CObArray::RuntimeClass(), &CStringArray::RuntimeClass(), &CDWordArray::RuntimeClass(),
          &CDoubleArray::RuntimeClass(), &CFloatArray::RuntimeClass()}) {
      by_name_[cls->className] = cls;
    }
  }
  void Add(const CRuntimeClass& cls) {
    MutexLock lock(mutex_);
    // A second record with the same name replaces the first, so the last registration for a name
    // wins.
    by_name_[cls.className] = &cls;
  }
  const CRuntimeClass* Find(const std::string& name) {
    MutexLock lock(mutex_);
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
  }

 private:
  Mutex mutex_;
  std::map<std::string, const CRuntimeClass*> by_name_ GUARDED_BY(mutex_);
};

ClassRegistry& Registry() {
  static ClassRegistry registry;
  return registry;
}

// The root record has no factory and no base, so CreateObject returns null for it and an
// IsDerivedFrom walk that reaches it stops.
const CRuntimeClass kObjectClass = {"CObject", 0xFFFF, nullptr, nullptr};

}  // namespace

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // Compares record pointers, not names, along the base chain; a class counts as derived from
  // itself.
  for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->baseClass) {
    if (cls == base) return true;
  }
  return false;
}

CObject* CRuntimeClass::CreateObject() const {
  if (factory == nullptr) return nullptr;
  return factory();
}

bool CObject::Serialize(CArchive&) { return true; }

const CRuntimeClass& CObject::RuntimeClass() { return kObjectClass; }

void RegisterRuntimeClass(const CRuntimeClass& cls) { Registry().Add(cls); }

const CRuntimeClass* FindRuntimeClass(const std::string& name) { return Registry().Find(name); }

}  // namespace tevo
