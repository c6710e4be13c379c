// Fixed texts of the windowed program (GBK narrow literals).
#pragma once

namespace tevo::res {

// Caption of every message box.
inline constexpr char kApplicationTitle[] = "Tevo";
// Caption of the main window.
inline constexpr char kMainCaption[] = "Mirusa";
// The document strings of resource 2, separated by line breaks.
inline constexpr char kDocumentStrings[] = "Tevo\nTevo\nTevo Document\n\n\nTevo.Document\nTevo Document";

inline constexpr char kFindFace[] = "查 找";
inline constexpr char kShowFace[] = "显 示";
inline constexpr char kScanProgress[] = "已搜索%d%%...";
// The note above the suggestions for a query that found nothing (short
// enough for one line of the headword list; the query box shows the query).
inline constexpr char kSuggestionNote[] = "没有找到，您要找的是不是：";
inline constexpr char kAllFilesFilter[] = "All Files (*.*)|*";
// Titles of the document commands' file dialogs.
inline constexpr char kOpenDocumentTitle[] = "打开";
// Titles of the user dictionary editor's file dialogs.
inline constexpr char kImportEntriesTitle[] = "引入词条";
inline constexpr char kExportEntriesTitle[] = "引出词条";
// Added to the editor's caption after an entry is stored.
inline constexpr char kEntryAddedNote[] = " - 已加入: ";
// What an export did: the count written, or the file it could not write.
inline constexpr char kExportDoneFormat[] = "引出了%d个词条";
inline constexpr char kExportFailedPrefix[] = "没有引出词条，不能写文件: ";

inline constexpr char kAboutBoxText[] =
    "Mirusa 农业英汉-汉英词典\r\n"
    "Tevo 1.0\r\n"
    "\r\n"
    "收录普通农业学与常用词汇两部词典, 并可建立自定义词库。"
    "输入英文或中文词语, 按回车键查找; 可选词尾查询或模糊查询。\r\n"
    "\r\n"
    "An English-Chinese / Chinese-English dictionary of agricultural terms.";

// Status line note when pasted text holds characters GBK has no code for.
inline constexpr char kPasteNotGbk[] = "未粘贴: 含有无法显示的字符";

inline constexpr char kHelpMissing[] = "找不到帮助文件: %s";

}  // namespace tevo::res
