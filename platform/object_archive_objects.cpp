// The object half of CArchive: class tags, the shared class/object counter,
// the no-object tag and references back to objects already read.
#include "platform/object_archive.h"

namespace tevo {
namespace {

constexpr uint16_t kNoObjectTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr uint32_t kBigClassTag = 0x80000000u;
constexpr size_t kMaxClassNameLength = 63;

}  // namespace

void CArchive::WriteClassTag(const CRuntimeClass& cls) {
  auto known = stored_classes_.find(&cls);
  if (known == stored_classes_.end()) {
    WriteWord(kNewClassTag);
    WriteWord(cls.schema);
    const std::string name = cls.className;
    WriteWord(static_cast<uint16_t>(name.size()));
    WriteBytes(name.data(), name.size());
    stored_classes_[&cls] = next_number_++;
    return;
  }
  const uint32_t number = known->second;
  if (number < kBigObjectTag) {
    WriteWord(static_cast<uint16_t>(kClassTag | number));
  } else {
    WriteWord(kBigObjectTag);
    WriteDWord(kBigClassTag | number);
  }
}

void CArchive::WriteObject(const CObject* object) {
  if (object == nullptr) {
    WriteWord(kNoObjectTag);
    return;
  }
  WriteClassTag(*object->GetRuntimeClass());
  ++next_number_;
  const_cast<CObject*>(object)->Serialize(*this);
}

bool CArchive::ReadNewClassRecord(const CRuntimeClass*& cls) {
  uint16_t schema = 0;
  uint16_t length = 0;
  std::string name;
  if (!ReadWord(schema) || !ReadWord(length)) return false;
  if (length > kMaxClassNameLength || !ReadBytes(name, length)) return Fail();
  cls = FindRuntimeClass(name);
  if (cls == nullptr || cls->schema != schema) return Fail();
  loaded_.push_back({cls, true});
  return true;
}

// Reads a tag that must name a class: a new-class record or a class
// reference. Object tags (no object, back references) leave cls null.
bool CArchive::ReadClassTag(const CRuntimeClass*& cls) {
  cls = nullptr;
  uint16_t tag = 0;
  if (!ReadWord(tag)) return false;
  if (tag == kNewClassTag) return ReadNewClassRecord(cls);
  uint32_t number = 0;
  if (tag == kBigObjectTag) {
    if (!ReadDWord(number)) return false;
  } else {
    number = (static_cast<uint32_t>(tag & kClassTag) << 16) | (tag & 0x7FFF);
  }
  const bool is_class = (number & kBigClassTag) != 0;
  number &= ~kBigClassTag;
  if (!is_class && number == 0) return true;  // no object
  if (number >= loaded_.size() || loaded_[number].isClass != is_class) return Fail();
  if (!is_class) {
    // A valid reference back to an object already read: checked, then
    // refused, since the object already has its owner.
    return Fail();
  }
  cls = loaded_[number].cls;
  return true;
}

bool CArchive::ReadObject(const CRuntimeClass& expected, std::unique_ptr<CObject>& object) {
  object.reset();
  if (!ok_ || mode_ != load) return Fail();
  RegisterRuntimeClass(expected);
  const CRuntimeClass* cls = nullptr;
  if (!ReadClassTag(cls)) return false;
  if (cls == nullptr) return true;  // the no-object tag
  if (!cls->IsDerivedFrom(&expected) || nesting_ >= kMaxObjectNesting) return Fail();
  object.reset(cls->CreateObject());
  if (!object) return Fail();
  loaded_.push_back({cls, false});
  ++nesting_;
  const bool read = object->Serialize(*this) && ok_;
  --nesting_;
  if (!read) {
    object.reset();
    return Fail();
  }
  return true;
}

}  // namespace tevo
