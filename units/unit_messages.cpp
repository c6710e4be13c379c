/*
 * Defines the GBK texts declared in unit_messages.h; tests compare the message host's records
 * against these same arrays rather than against copies.
 */
#include "units/unit_messages.h"

namespace tevo {

const char kMeasuresReadErrorMessage[] = "度 量 衡 数 据 读 入 有 误， 只 能 使 用 缺 省 数 据！";
const char kConverterInitErrorMessage[] = "单 位 转 化 器 初 始 化 错 误,  转 化 工 具 不 能 使 用";
const char kSaveMeasuresQuestion[] = "度 量 衡 单 位 已 被 修 改， 要 保 存 新 内 容 吗？";
const char kSaveMeasuresFailedMessage[] = "度量衡数据不能保存: ";
const char kFormulaErrorPrefix[] = "算式错误: ";
const char kFormulasNotInverseMessage[] = "填入的转化算式不能作互逆运算";

}  // namespace tevo
