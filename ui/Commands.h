#pragma once

// Command numbers of menu, accelerators and tool bar 128: the standard commands keep the numbers
// the program has always used for them (57600 and up), next to its own (32773 and up).
namespace command
{

inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileMruFirst = 57616; // the recent files 57616 to 57619
inline constexpr int kRecentFileCount = 4;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
inline constexpr int kViewToolBar = 59392;
inline constexpr int kViewStatusBar = 59393;

inline constexpr int kSetAllToFive = 32773;
inline constexpr int kManual = 32774;
inline constexpr int kEinbringpflicht = 32775;
inline constexpr int kBelegpflicht = 32776;
inline constexpr int kLeistungsnachweise = 32777;
inline constexpr int kAbiturpruefung = 32778;
inline constexpr int kGesamtqualifikation = 32779;
inline constexpr int kReset = 32785;
inline constexpr int kSimplifiedEntry = 32786;
inline constexpr int kBestChoice = 32787;
inline constexpr int kExamTargets = 32788;
inline constexpr int kZoomIn = 32789;
inline constexpr int kZoomOut = 32790;
inline constexpr int kZoomToFit = 32791;
inline constexpr int kYearOverview = 32792;

// Status-bar indicators.
inline constexpr int kIndicatorCaps = 59137;
inline constexpr int kIndicatorNum = 59138;
inline constexpr int kIndicatorScroll = 59139;

} // namespace command
