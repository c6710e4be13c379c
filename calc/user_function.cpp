/*
 * Gives the function-table entry and the table their class records for the object archive, and
 * reads or writes an entry's fields in a fixed order: parameter count, name, body, then the
 * parameter-name array object. Names and bodies pass through WORD-length-prefixed text helpers
 * that apply the same kMaxTextLength limit when writing and when reading, so anything written can
 * be read back.
 */
#include "calc/user_function.h"

#include <new>

#include "platform/object_archive.h"

namespace tevo {
namespace {

// The factories return null rather than throw when allocation fails; each class record pairs one
// of them with its class name, schema 100 and the record of its base class.
CObject* CreateFunctionDefine() { return new (std::nothrow) CFunctionDefine; }
CObject* CreateFunctionTable() { return new (std::nothrow) CFDArray; }
const CRuntimeClass kFunctionDefineClass = {"CFunctionDefine", 100, CreateFunctionDefine, &CObject::RuntimeClass()};
const CRuntimeClass kFunctionTableClass = {"CFDArray", 100, CreateFunctionTable, &CObArray::RuntimeClass()};

// WORD length, then the bytes; the reader holds at most 1023 bytes.
bool WriteShortText(CArchive& archive, const std::string& text) {
  if (text.size() > CFunctionDefine::kMaxTextLength) return archive.Fail();
  archive.WriteWord(static_cast<uint16_t>(text.size()));
  archive.WriteBytes(text.data(), text.size());
  return true;
}

bool ReadShortText(CArchive& archive, std::string& text) {
  uint16_t length = 0;
  if (!archive.ReadWord(length)) return false;
  // The length is checked before ReadBytes, so a damaged length field never makes it take more
  // than 1023 bytes.
  if (length > CFunctionDefine::kMaxTextLength) return archive.Fail();
  return archive.ReadBytes(text, length);
}

}  // namespace

const CRuntimeClass& CFunctionDefine::RuntimeClass() { return kFunctionDefineClass; }
const CRuntimeClass& CFDArray::RuntimeClass() { return kFunctionTableClass; }

CFunctionDefine::CFunctionDefine(const std::string& name, uint16_t paramCount, const std::string* body,
                                 const CStringArray* params)
    : name_(name), paramCount_(paramCount) {
  if (body != nullptr) body_ = *body;
  if (params != nullptr) {
    params_ = std::make_unique<CStringArray>();
    params_->Copy(*params);
    // The array's size overrides the count passed in: three names give paramCount_ 3 even when 0
    // was passed.
    paramCount_ = static_cast<uint16_t>(params_->GetSize());
  }
}

bool CFunctionDefine::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteWord(paramCount_);
    if (!WriteShortText(archive, name_) || !WriteShortText(archive, body_)) return false;
    archive.WriteObject(params_.get());
    return true;
  }
  // The old array is dropped first, so a failed read leaves none from before; the && chain stops
  // at the first field that fails to read.
  params_.reset();
  return archive.ReadWord(paramCount_) && ReadShortText(archive, name_) && ReadShortText(archive, body_) &&
         archive.ReadObjectAs(params_);
}

}  // namespace tevo
