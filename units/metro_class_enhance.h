// CMetroClassEnhance: one unit category of the converter ("长度", "面积", ...)
// with its main unit (index 0) and further units.
//
// A linear category gives every unit a factor: the number of that unit that
// make one main unit (factor 0 is 1.0). A non-linear category gives every
// unit two calculator formulas in x instead: into the main unit and out of
// it. Whether a category is linear is fixed when it is made.
//
// Invariants, kept by every operation and checked when a category is read:
// unitCount >= 1 names; a linear category has unitCount factors and no
// formulas; a non-linear one unitCount formulas in each array and no
// factors. Operations that would break them (an index out of range, a
// linear operation on a non-linear category) return false and change
// nothing. Every change sets `modified`; Serialize clears it.
//
// The category list (CMetroArrayEnhance) owns its categories. Archived as
// "CMetroClassEnhance", schema 100: WORD unitCount, the name in a 256-byte
// zero-padded field, the unit names (CStringArray), WORD nonLinear, then
// the factors (CDoubleArray) or both formula arrays (CStringArray).
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework_double_array.h"
#include "platform/framework_string_array.h"

namespace tevo {

class CMetroClassEnhance : public CObject {
 public:
  // One entry of a built-in category's table.
  struct DefaultUnit {
    const char* name;
    double factor;
  };

  static constexpr size_t kNameFieldBytes = 256;
  static constexpr size_t kMaxNameBytes = kNameFieldBytes - 1;
  static constexpr int kMaxUnits = 0xFFFF;

  CMetroClassEnhance() = default;
  // A category without units; the caller adds the main unit next.
  explicit CMetroClassEnhance(const std::string& name, bool nonLinear = false);
  // A built-in linear category: its units in table order, the first the
  // main unit (factor 1.0 whatever the table says). Not modified.
  CMetroClassEnhance(const std::string& name, int unitCount, const DefaultUnit* units);

  const std::string& GetName() const { return categoryName_; }
  // Names longer than 255 bytes are cut there, before a whole character.
  void SetName(const std::string& name);
  int GetUnitCount() const { return unitCount_; }
  bool IsNonLinear() const { return nonLinear_ != 0; }
  bool IsModified() const { return modified_ != 0; }

  // Out-of-range indexes read as "" and 0.0.
  const std::string& GetUnitName(int index) const { return unitNames_.GetAt(index); }
  double GetFactor(int index) const { return factors_.GetAt(index); }
  // False when index is not a unit (or the category is linear).
  bool GetFormulas(int index, std::string& toMain, std::string& fromMain) const;

  bool AddLinearUnit(const std::string& name, double factor);
  bool AddNonLinearUnit(const std::string& name, const std::string& toMain, const std::string& fromMain);
  // Unit 0 keeps the factor 1.0 whatever factor is given.
  bool SetLinearUnit(int index, const std::string& name, double factor);
  bool SetNonLinearUnit(int index, const std::string& name, const std::string& toMain, const std::string& fromMain);
  bool RenameUnit(int index, const std::string& name);
  // Refuses the main unit (index 0) and indexes that are not units.
  bool DeleteUnit(int index);

  // Converts valueText (a calculator expression) given in unit fromUnit
  // into every unit; one result line per unit in `results`. False, after
  // the calculator's message, when the value or a formula fails (the lines
  // made before a failing from-main formula stay); false without a message
  // when fromUnit is not a unit. Defined in metro_conversion.cpp.
  bool Convert(int fromUnit, const std::string& valueText, CStringArray& results) const;
  // One result line: value in unit `unit`, about `digits` significant
  // digits, the unit's name. At most kMaxResultBytes bytes.
  void FormatResult(std::string& text, double value, int digits, int unit) const;
  static constexpr size_t kMaxResultBytes = 127;

  // Loading fails (false, archive marked failed) when the category breaks
  // an invariant above; the caller then discards it.
  bool Serialize(CArchive& archive) override;
  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }
  static const CRuntimeClass& RuntimeClass();

 private:
  bool IsUnit(int index) const { return index >= 0 && index < unitCount_; }
  bool CanAddUnit() const { return unitCount_ < kMaxUnits; }
  bool IsConsistent() const;
  void Store(CArchive& archive) const;
  bool Load(CArchive& archive);

  uint16_t unitCount_ = 0;
  std::string categoryName_;
  CStringArray unitNames_;
  CDoubleArray factors_;
  uint32_t modified_ = 0;
  uint16_t nonLinear_ = 0;
  CStringArray toMainFormulas_;
  CStringArray fromMainFormulas_;
};

}  // namespace tevo
