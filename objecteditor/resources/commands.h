// The commands of the menus, the keyboard and the tool bar. From 800 up they are help contexts too.
#pragma once

namespace objecteditor {

enum CommandId : int {
  kNoCommand = 0,

  kPageUp = 200,
  kPageDown,
  kPageRight,
  kPageLeft,
  kLineLeft,
  kLineUp,
  kLineRight,
  kLineDown,
  kEnter,
  kEscape,
  kHelpKey,
  kHelpMode,

  kExit = 800,
  kHelpIndex = 901,
  kHelpUsing,
  kHelpKeyboard,
  kHelpToolBar,
  kHelpMenus,
  kAbout = 999,

  kEditSymbol = 1000,
  kEditTemplate,
  kEditComponent,
  kSave,
  kSaveAs,
  kExitToo,
  kUndo,
  kClearAll,
  kClearGraphics,

  kMoveMode = 1009,
  kSingleCopyMode,
  kMultipleCopyMode,
  kArrayCopyMode,
  kDeleteMode,
  kRotateMode,
  kObjectEditMode,
  kChangeColorMode,
  kChangeStyleMode,
  kChangeWidthMode,

  kRedraw = 1019,
  kViewEntirePage,
  kSetZoomScale,
  kZoomToWindow,
  kZoomToPrevious,
  kRubberBandPan,
  kPreferences,
  // These keys are reserved, and do nothing.
  kKeypadPlus = 1028,
  kKeypadMinus,
  kAltDelete = 1031,

  kDrawPoint = 1033,
  kDrawLine,
  kDrawMultiLine,
  kDrawCircle,
  kDrawCircle3Point,
  kDrawFilledCircle,
  kDrawFilledCircle3Point,
  kDrawArc,
  kDrawArc3Point,
  kDrawTriangle,
  kDrawFilledTriangle,
  kDrawRectangle,
  kDrawFilledRectangle,
  kDrawPolygon,
  kDrawFilledPolygon,
  kDrawRegularPolygon,
  kDrawFilledRegularPolygon,
  kInsertSymbol,
  kDrawText,

  kFirstLineStyle = 1052,
  kLastLineStyle = 1056,
  kFirstLineWidth = 1057,
  kLastLineWidth = 1070,
  kColor = 1071,
  kTextNormal = 1072,
  kTextBold,
  kTextItalic,
  kTextItalicBold,
  kFirstJustification = 1076,
  kLastJustification = 1080,

  kCascade = 1081,
  kTile,
  kArrangeIcons,
  kCloseAll,
  kMoveInsertionPoint,
  kSetDeMorgan,
  kSetExternalReference,
  kMakeParamsVisible,
  kAddPin,
  kListPins,
  kClose,
  kSetBoundingBox,
  kForceAllToSnap,
  kSnapObjectMode = 1094,

  // Pop-ups that are greyed, or opened on their own.
  kTemplatePopUp = 2000,
  kLineStylePopUp,
  kLineWidthPopUp,
  kTextStylePopUp,
};

struct CommandRange {
  int first;
  int last;
  constexpr bool Holds(int id) const { return first <= id && id <= last; }
};

inline constexpr CommandRange kCommandsWithHelp{kExit, kSnapObjectMode};
inline constexpr CommandRange kLineStyles{kFirstLineStyle, kLastLineStyle};
inline constexpr CommandRange kLineWidths{kFirstLineWidth, kLastLineWidth};
inline constexpr CommandRange kTextStyles{kTextNormal, kTextItalicBold};
inline constexpr CommandRange kJustifications{kFirstJustification, kLastJustification};

}  // namespace objecteditor
