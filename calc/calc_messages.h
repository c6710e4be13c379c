// The calculator's fixed message texts (GBK): one per error code, and the
// texts of the numeric guards and the logarithm checks.
#pragma once

#include <cstdint>
#include <string>

namespace tevo {

constexpr uint16_t kNoError = 0xFFFF;

enum CalcErrorCode : uint16_t {
  kErrorFunctionName = 0,
  kErrorUnexplained = 1,
  kErrorArguments = 2,
  kErrorMissingLeftOperand = 3,
  kErrorMissingOperator = 4,
  kErrorMissingRightOperand = 5,
  kErrorBadNumber = 6,
  kErrorSign = 7,
  kErrorDecimalPoint = 8,
  kErrorParentheses = 9,
  kErrorUnknownOperator = 10,
  kErrorEmptyParentheses = 11,
  kErrorEndlessNesting = 12,
  kErrorOutOfMemory = 13,
};

// The message of an error code; an empty text for codes outside 0..13.
const std::string& CalcErrorMessage(uint16_t code);

extern const char* const kOverflowMessage;
extern const char* const kUnderflowMessage;
extern const char* const kNegativeLogMessage;
extern const char* const kNegativeLog10Message;

}  // namespace tevo
