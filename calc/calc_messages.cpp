/*
 * Holds one message text per calculator error code, looked up by code, plus the fixed texts of the
 * numeric guards and logarithm checks.
 */
#include "calc/calc_messages.h"

namespace tevo {
namespace {

// Rows must stay in CalcErrorCode order, since the code is the index.
const std::string kMessages[] = {
    "函数名错误",
    "计算器在运行过程中遇到不可解释错误，请记录出错算式并与软件供应商联系以取得相关的技术支持",
    "参数错误",
    "操作符前缺操作数",
    "两个操作数间缺少合法的操作符",
    "操作符后缺操作数",
    "数字中带有其他字符",
    "正负号错误",
    "小数点错误",
    "括号匹配错误",
    "内部错误（未知的运算符）",
    "无效的空括号",
    "用户自定义函数好象发生无穷嵌套调用，运算不能正常进行",
    "没有足够的内存用于计算，可能是用户自定义函数有无穷嵌套调用",
};
const std::string kNoMessage;

}  // namespace

const char* const kOverflowMessage = "运算过程中产生了很大的数，发生溢出";
const char* const kUnderflowMessage = "运算过程中产生了很小的数，发生溢出";
const char* const kNegativeLogMessage = "'log'的参数为负，计算结果无效";
const char* const kNegativeLog10Message = "'log10'的参数为负，计算结果无效";

const std::string& CalcErrorMessage(uint16_t code) {
  // The count follows the array, so kNoError (0xFFFF) and any code past the last row return the
  // static empty text.
  constexpr uint16_t kCount = sizeof kMessages / sizeof kMessages[0];
  return code < kCount ? kMessages[code] : kNoMessage;
}

}  // namespace tevo
