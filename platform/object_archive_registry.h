// CObject and CRuntimeClass: the run-time class information that the object
// archive needs to write a class tag for an object and, when reading, to
// create an empty object of a class named in the archive.
//
// Every serialisable class exposes one static CRuntimeClass (its name, its
// schema number, a factory and its base class) and returns it from
// GetRuntimeClass(). The registry maps class names to these records; it is
// process-wide, guarded by a mutex, and holds pointers to records with static
// lifetime only. The framework classes of platform/ are always registered;
// other modules register theirs (the archive reader also registers the class
// it is asked to read, so an expected class is always known by name).
#pragma once

#include <cstdint>
#include <string>

namespace tevo {

class CArchive;
class CObject;

struct CRuntimeClass {
  const char* className;
  uint16_t schema;
  // Creates an empty object of the class; null for a class that the archive
  // reader must never create (abstract bases, the calculator).
  CObject* (*factory)();
  const CRuntimeClass* baseClass;

  bool IsDerivedFrom(const CRuntimeClass* base) const;
  // Null when the class has no factory or memory runs out.
  CObject* CreateObject() const;
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const { return &RuntimeClass(); }
  // Writes or reads the object's body. Reading returns false when the bytes
  // are damaged; the archive is then marked failed. Nothing to do by default.
  virtual bool Serialize(CArchive& archive);

  bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
  static const CRuntimeClass& RuntimeClass();
};

// Adds a class to the registry (again is harmless). The record must live for
// the rest of the process.
void RegisterRuntimeClass(const CRuntimeClass& cls);
// The registered class of exactly that name, or null.
const CRuntimeClass* FindRuntimeClass(const std::string& name);

}  // namespace tevo
