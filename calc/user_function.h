// CFunctionDefine and CFDArray: the entries of the calculator's function
// table and the table itself, as they are stored in an object archive.
//
// A CFunctionDefine ("CFunctionDefine", schema 100) is a name, a body
// formula, an owned list of parameter names (none for the built-ins) and the
// number of arguments a call must pass. A CFDArray ("CFDArray", schema 100)
// owns its definitions; reading one refuses any element that is not a
// CFunctionDefine.
//
// Archived body of a definition: WORD paramCount, WORD name length + name,
// WORD body length + body, then the parameter names as a CStringArray
// object or the no-object tag. Names and bodies hold at most 1023 bytes:
// reading refuses longer ones, and writing refuses them too (marking the
// archive failed) rather than produce an archive that cannot be read back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/framework_object_array.h"
#include "platform/framework_string_array.h"

namespace tevo {

class CFunctionDefine : public CObject {
 public:
  static constexpr size_t kMaxTextLength = 1023;

  CFunctionDefine() = default;
  // With parameter names given, paramCount becomes their number and the
  // given count is ignored; without them the count is taken as given.
  CFunctionDefine(const std::string& name, uint16_t paramCount, const std::string* body = nullptr,
                  const CStringArray* params = nullptr);

  const std::string& name() const { return name_; }
  const std::string& body() const { return body_; }
  // Null for the built-ins and for entries stored without parameter names.
  const CStringArray* params() const { return params_.get(); }
  uint16_t paramCount() const { return paramCount_; }

  bool Serialize(CArchive& archive) override;
  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }
  static const CRuntimeClass& RuntimeClass();

 private:
  std::string name_;
  std::string body_;
  std::unique_ptr<CStringArray> params_;
  uint16_t paramCount_ = 0;
};

class CFDArray : public CObArray {
 public:
  // Null when the index is out of range.
  const CFunctionDefine* GetDefinition(int index) const {
    return static_cast<const CFunctionDefine*>(GetAt(index));
  }

  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }
  static const CRuntimeClass& RuntimeClass();

 protected:
  const CRuntimeClass& ElementClass() const override { return CFunctionDefine::RuntimeClass(); }
};

}  // namespace tevo
