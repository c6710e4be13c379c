// Numbers of the program's windows, controls and commands. Handlers are
// bound to these numbers, so they stay the same everywhere the program
// refers to a window or a command.
#pragma once

namespace tevo::res {

// Resource and window numbers.
constexpr int kMainResource = 2;
constexpr int kFormDialog = 102;
constexpr int kAboutDialog = 104;
constexpr int kInitDialog = 132;
constexpr int kUserDictionaryDialog = 121;
constexpr int kPictureField = 120;
constexpr int kPictureSeedling = 131;
constexpr int kTimerId = 101;

// Controls of the lookup form.
constexpr int kQueryBox = 1025;
constexpr int kFindButton = 1013;
constexpr int kSuffixCheck = 1095;
constexpr int kFuzzyCheck = 1181;
constexpr int kHeadwordList = 1008;
constexpr int kStatusLine = 1059;
constexpr int kMoreButton = 1009;
constexpr int kHeadwordField = 1058;
constexpr int kResultPane = 1010;
constexpr int kDictionarySelector = 1085;

// Controls of the about box and the initialisation dialog.
constexpr int kOkButton = 1;
constexpr int kAboutText = 1026;
constexpr int kInitMessage = 1032;
constexpr int kInitProgress = 1184;
constexpr int kInitAbort = 1185;

// Controls of the user dictionary editor.
constexpr int kCancelButton = 2;
constexpr int kChineseEdit = 1096;
constexpr int kEnglishEdit = 1097;
constexpr int kExport = 1099;
constexpr int kImportAppend = 1100;
constexpr int kImportReplace = 1101;

// Commands.
constexpr int kCmdGeneralDictionary = 32776;
constexpr int kCmdCommonDictionary = 32783;
constexpr int kCmdUserDictionary = 32779;
constexpr int kCmdExit = 57665;
constexpr int kCmdCopy = 57634;
constexpr int kCmdPaste = 57637;
constexpr int kCmdClearHistory = 32791;
constexpr int kCmdConverter = 32782;
constexpr int kCmdMaintainUserDictionary = 32786;
constexpr int kCmdOutputFont = 32772;
constexpr int kCmdBackgroundColor = 32775;
constexpr int kCmdAutoShowResult = 32790;
constexpr int kCmdHelpIndex = 57666;
constexpr int kCmdAbout = 57664;
constexpr int kCmdHelp = 57670;
constexpr int kCmdNewDocument = 57600;
constexpr int kCmdOpenDocument = 57601;
constexpr int kCmdSaveDocument = 57603;
constexpr int kCmdCut = 57635;
constexpr int kCmdUndo = 57643;
constexpr int kCmdContextHelp = 57669;
constexpr int kCmdNextPane = 57680;
constexpr int kCmdPreviousPane = 57681;

}  // namespace tevo::res
